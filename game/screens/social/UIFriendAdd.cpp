/*
 * Runs the window for finding and inviting friends, which also serves for asking friends for help
 * or items. m_kind decides nearly everything: which controls show, which friends are listed and
 * what each row offers. The constructor loads the controls and builds the list once; afterwards a
 * change of tab or a search result goes through resetDPList, which sets visibility and refills the
 * rows from the friend manager. The search tab also depends on the platform's keyboard and its
 * edit step, which have to be reset when the tab or window is left.
 */
#include "game/screens/social/UIFriendAdd.h"

#include "game/app/kakao/QmKakaoMain.h"
#include "game/app/platform/MobileZamImpl.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/data/items/CollectDataManager.h"
#include "game/screens/social/PopupInviteReward.h"
#include "game/screens/social/PopupLinkPlatformAlert.h"
#include "game/screens/social/SocialWidgets.h"
#include "game/screens/social/UIFriendAddReward.h"
#include "game/screens/social/UIFriendList.h"
#include "game/ui/UITabControl.h"
#include "game/ui/VerticalLists.h"

namespace {

using State = GAME_POPUP_STATE;

constexpr int kInvitationsPerDay = 30;
constexpr int kSearchTab = 1;
constexpr int kAlertNobodyFound = 2;

constexpr int kListWidth = 700, kListHeight = 264;
// The first 12 rows get their sprites as they are added; those after them are added without.
constexpr int kColumns = 2, kRowsInView = 8, kRowsBuiltAtOnce = 12;
constexpr Point kListClipCorner{5, 14};  // pixels
constexpr Point kListPosition{15, 15}, kSearchListPosition{15, 5};
constexpr float kColumnStep = 310;
struct RowSpacing {
    float top, step;
};
constexpr RowSpacing kInviteRows{177, 77}, kOtherRows{180, 80};

// The day's lines stand on the window's cream frame above the list.
constexpr TextStyle kLineText{12, color::kDarkBrown, kAnchorBottomLeft};
constexpr Point kHeadlinePosition{8.5, 280}, kDescriptionPosition{8.5, 303}, kHintPosition{321, 211.5};
constexpr Point kLoginPicturePosition{10.75, 18.75}, kLoginButtonPosition{244.5, 25};

// The day's limit less the invitations already sent: after 12 of them, 18 are left.
int invitationsLeft() { return kInvitationsPerDay - playerRecord().getMsgTodayKakaoFriends(); }

std::string descriptionOf(tTabItem kind) {
    if (kind == tTabItem::CatSearchHelp) return "ネコを助けてくれる人を選びます。";
    // The text of the current collecting event is preferred; the general line stands in when no
    // event has the player's collect id.
    const CollectData* event = CollectDataManager::getInstance()->getItemByID(playerRecord().m_collectId);
    return event ? event->notice : "友達を選んでください。クーポンは相手と自分どちらももらえます。";
}

// Nothing for a friend who does not belong on that list.
std::optional<FriendAddBoxKind> boxKindOf(const tFriendInfo& info, tTabItem kind) {
    const bool isRequest = kind == tTabItem::CollectRequest;
    // Decided before the relation is looked at, so on this list everybody gets the same box.
    if (kind == tTabItem::CatSearchHelp) return FriendAddBoxKind::Add;
    if (info.nRelation == FriendRelation::MessengerOnly) return FriendAddBoxKind::Invite;
    if (info.nRelation == FriendRelation::MessengerPlayer)
        return isRequest ? FriendAddBoxKind::Request : FriendAddBoxKind::Add;
    // A game friend is wanted only where items are requested. On the other lists the function
    // falls through to nothing, and addMessengerRow then makes no row.
    if (info.nRelation == FriendRelation::GameFriend && isRequest) return FriendAddBoxKind::Request;
    return std::nullopt;
}

}  // namespace

UIFriendAdd* UIFriendAdd::open(tTabItem kind) {
    auto* window = openScreen<UIFriendAdd>(State::FriendAdd, zorder::kPanel, Entrance::FromRight, kind);
    // Relies on the order of tTabItem: Invite and Search, the two kinds with tabs, may switch,
    // while for kinds after Search the tabs stay disabled.
    window->setLockTap(kind <= tTabItem::Search);
    return window;
}

UIFriendAdd::UIFriendAdd(tTabItem kind) : m_kind(kind), m_tabs(makeRef<UITabControl>()) {
    hideHudForWindow();
    takePanelTouches();
    load("UI_Resources/Xml/friend_add.xml");
    // Selects the last tab. With both tabs present that is 1, the search tab; the kinds after
    // Search add only the first tab and get 0.
    m_tabs->initTab(m_tabs->size() - 1);
    addLabels();
    if (socialRecord().getGuestMode()) addPlatformLogin();
    // The list must exist before resetDPList, which positions and fills it.
    InitScrollView();
    resetDPList();
    startPolling();
    // A window opened for Invite starts on the search tab as well; the invitations show once the
    // player changes tab.
    if (kind <= tTabItem::Search) showSearchTab();
}

void UIFriendAdd::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "img_bg" || (id == "tab_2_1" && m_kind <= tTabItem::Search)) addSprite(*resource);
    if (id == "text_box") m_textBox = addSprite(*resource);
    if (id == "btn_bonus") m_bonus = addButton(*resource, &UIFriendAdd::onBtnBonus);
    if (id == "btn_find") m_find = addButton(*resource, &UIFriendAdd::onBtnSendFind);
    if (id == "btn_keyboard") m_keyboard = addButton(*resource, &UIFriendAdd::onBtnkeyboard);
    if (id == "btn_close") {
        m_close = addButton(*resource, &UIFriendAdd::onBtnClose);
        m_close->setMinTouchSize(kWindowCloseTouchSize);
    }
    // createControl runs during the load, so m_tabs is already made in the constructor's
    // initialiser list.
    if (id == "tab_1" || (id == "tab_2_2" && m_kind <= tTabItem::Search))
        m_tabs->addTab(createSpriteTabButton(id), this, &UIFriendAdd::onSelectTab);
}

void UIFriendAdd::addLabels() {
    m_inviteLabels = make<Node>();
    addChild(m_inviteLabels);
    Point next = kHeadlinePosition;
    // Sets each piece of text where the one before it ended, so the headline stays joined whatever
    // the width of its words. The last piece is kept, since its number changes.
    const auto append = [&](const std::string& text) {
        Label* label = addLabel(m_inviteLabels, text, kLineText, next);
        next.x = label->boundingBox().right();
        return label;
    };
    append("每日邀請好友取得額外禮品!");
    append("今日邀請好友可獲得的禮品數");
    m_invitationsLeft = append(format(" %d", invitationsLeft()));
    setShown(m_hint = addLabel(this, "輸入暱稱尋找朋友吧！", {20, kWhite, kAnchorBottom}, kHintPosition), false);
    m_description = addLabel(this, descriptionOf(m_kind), kLineText, kDescriptionPosition);
}

void UIFriendAdd::addPlatformLogin() {
    m_loginPicture = addImage(this, std::string(kFriendImages) + "facebook", kLoginPicturePosition, kAnchorBottomLeft,
                              zorder::kIcon);
    m_login = cUIButton::createButton(std::string(kFriendImages) + "facebook_btn");
    m_login->setAnchorPoint(kAnchorBottomLeft);
    m_login->setPosition(kLoginButtonPosition);
    m_login->setCallback([] { QmKakaoMain::sharedQmKakaoMain()->kakaoLogIn(); });
    addChild(m_login, zorder::kIcon);
}

void UIFriendAdd::InitScrollView() {
    m_list = make<cUITextScroll>(kListWidth, kListHeight);
    m_list->initScroll(kOtherRows.step, kRowsInView, 0, kColumns);
    m_list->SetVisitPosition(kListClipCorner.x, kListClipCorner.y);
    addChild(m_list);
}

// Brings the window in line with m_kind. Set m_kind before calling this, as both tab handlers do.
void UIFriendAdd::resetDPList() {
    const bool isSearch = m_kind == tTabItem::Search;
    for (Node* node : std::initializer_list<Node*>{m_inviteLabels, m_bonus}) setShown(node, m_kind == tTabItem::Invite);
    for (Node* node : std::initializer_list<Node*>{m_find, m_keyboard, m_textBox}) setShown(node, isSearch);
    for (Node* node : std::initializer_list<Node*>{m_loginPicture, m_login})
        setShown(node, !isSearch && socialRecord().getGuestMode());
    setShown(m_description, m_kind > tTabItem::Search);
    m_list->setPosition(isSearch ? kSearchListPosition : kListPosition);
    setDPList();
}

void UIFriendAdd::setDPList() {
    cFriendManager& manager = friends();
    manager.SortNotFaFriendList();
    // Search results get rows of their own type and skip the relation filter that the other kinds
    // go through.
    if (m_kind == tTabItem::Search) {
        m_list->resizeScroll(static_cast<int>(manager.searchResults().size()));
        for (const auto& found : manager.searchResults()) addRow(make<UIFriendFindDp>(*found));
        return;
    }
    // Room for both lists, which is an upper limit: Invite leaves out the first one, and the
    // relation checks can drop single friends.
    m_list->resizeScroll(static_cast<int>(manager.notAdded().size() + manager.nonGameFriends().size()));
    if (m_kind != tTabItem::Invite) {
        manager.SortNotAddFriendList();
        for (tFriendInfo* info : manager.notAdded()) {
            if (info->nSocialRelation != SocialRelation::None) addMessengerRow(info);
        }
    }
    // That list also collects the recommended players of earlier replies, whom no message can reach.
    for (tFriendInfo* info : manager.nonGameFriends()) {
        if (info->nRelation <= FriendRelation::MessengerPlayer) addMessengerRow(info);
    }
}

void UIFriendAdd::addMessengerRow(tFriendInfo* info) {
    if (const auto box = boxKindOf(*info, m_kind)) addRow(make<UIFriendAddDP>(info, *box, m_kind));
}

void UIFriendAdd::addRow(cUIScrollitem* row) {
    // The place follows from the number of rows already in the list, filling left to right. Index
    // 5 in the ordinary spacing is column 1 of row 2, so x is 310 and y is 180 - 160 = 20.
    const int index = m_list->getItemCount();
    const RowSpacing rows = m_kind == tTabItem::Invite ? kInviteRows : kOtherRows;
    row->setPosition({kColumnStep * static_cast<float>(index % kColumns),
                      rows.top - rows.step * static_cast<float>(index / kColumns)});
    if (index < kRowsBuiltAtOnce) row->loadSprite();
    m_list->addItem(row);
}

void UIFriendAdd::onSelectDP(UIFriendAddDP* row) {
    m_selectedRow = row;
    // The member number goes into the player record too, where code without access to this window
    // can read it.
    playerRecord().m_selectedMemberNo = row->record().strMemberNo;
}

// True lets the tabs be used, despite the name. The value is remembered so that setControlEnable
// cannot switch on tabs that the window's kind keeps off.
void UIFriendAdd::setLockTap(bool enabled) {
    m_tabsEnabled = enabled;
    m_tabs->setEnable(enabled);
}

void UIFriendAdd::setControlEnable(bool enabled) {
    m_list->setEnable(enabled);
    m_tabs->setEnable(enabled && m_tabsEnabled);
}

void UIFriendAdd::loopCheckTouched(float) {
    const State state = ZamUtility::getGamePopupState();
    // While the account notice is up it alone is polled, and the window's own buttons wait.
    if (state == State::Confirm && m_linkNotice) return m_linkNotice->poll();
    // The bonus button is also polled while its tooltip is open, so that a second tap can close
    // it. The other buttons answer only in the window's own state.
    if (pollButtonsIn(state == State::FriendBonus ? state : State::FriendAdd, {m_bonus})) return;
    if (pollButtonsIn(State::FriendAdd, {m_find, m_keyboard, m_login, m_close})) return;
    // Called for its effect on the tabs; the result is not used.
    if (state == State::FriendAdd) m_tabs->isSelected();
}

void UIFriendAdd::onSelectTab() {
    playEffect(Sound::Tap);
    m_tabs->getCurrentTab() == kSearchTab ? showSearchTab() : showInviteTab();
}

void UIFriendAdd::showInviteTab() {
    setShown(m_hint, false);
    m_kind = tTabItem::Invite;
    resetDPList();
    platform().CloseKeyBoard();
    // Needed for coming back: showSearchTab returns at once while the step still says that a
    // friend is being searched for.
    platform().setEditStep(eEDIT_STEP_NONE);
}

void UIFriendAdd::showSearchTab() {
    // The search is already running, so tapping its tab again neither reopens the keyboard nor
    // rebuilds the rows.
    if (platform().getEditStep() == eEDIT_STEP_FIND_FRIEND) return;
    // Over the last search's rows the hint would hide them.
    setShown(m_hint, friends().searchResults().empty());
    m_kind = tTabItem::Search;
    onBtnkeyboard();
    resetDPList();
}

void UIFriendAdd::onBtnkeyboard() {
    platform().setEditStep(eEDIT_STEP_FIND_FRIEND);
    platform().OpenKeyBoardFindFriend();
}

void UIFriendAdd::onBtnSendFind() {
    playEffect(Sound::Tap);
    platform().SendSearchNickname();
}

// Takes the outcome of a search rather than a tap. The rows are rebuilt either way, so a failed
// search does not leave the window showing an outdated list.
void UIFriendAdd::onBtnFind(bool isFound) {
    platform().velora()->HideKeyBoard();
    resetDPList();
    isFound ? setShown(m_hint, false) : ClearMessage(kAlertNobodyFound);
}

void UIFriendAdd::ClearMessage(int kind) {
    constexpr const char* kPrompt = "ニックネームを入力して友達を見つけよう！";
    static const std::map<int, const char*> kHints{{0, kPrompt},
                                                   {1, "２文字以上の入力で友達を検索できます。"},
                                                   {kAlertNobodyFound, "該暱稱不存在，請重新輸入。"},
                                                   {4, kPrompt}};
    // A kind without a text, such as 3, keeps the wording that the hint had, but the hint is still
    // shown.
    if (kHints.contains(kind)) setText(m_hint, kHints.at(kind));
    setShown(m_hint, true);
}

void UIFriendAdd::resetAddFriendCount() { setText(m_invitationsLeft, format("%d個", invitationsLeft())); }

void UIFriendAdd::setViewAddRewardPopup(int kind, int id, int amount) {
    openScreen<PopupInviteReward>(State::CatSearchReward, zorder::kPopup, Entrance::None, TYPE_INVITE_REWARD{kind}, id,
                                  amount);
}

void UIFriendAdd::onBtnBonus() {
    playEffect(Sound::Tap);
    // The exchange sets the flag and gives its former value: if it was clear the tooltip opens
    // below, and if it was set the tap closes the open tooltip instead.
    if (std::exchange(m_bonusBubble, true)) {
        if (auto* tooltip = ZamUtility::findScreen<UIFriendAddReward>(State::FriendBonus)) tooltip->onBtnClose();
        return;
    }
    // Keeps the list and the tabs from reacting behind the tooltip.
    setControlEnable(false);
    UIFriendAddReward::open(UIFriendAddReward::Host::FriendAdd);
}

void UIFriendAdd::LinkSocialPlatformPopup(const std::string& nickname, const std::string&, int level) {
    setm_netState(false);
    // Removes an earlier notice first, so that there is one at most and m_linkNotice points to it.
    discard(m_linkNotice);
    m_linkNotice = LinkNotice::addTo(this, LinkNotice::Language::Japanese, nickname, level,
                                     &UIFriendAdd::onSocialPlatformConfirm, &UIFriendAdd::onSocialPlatformCancel);
}

void UIFriendAdd::onSocialPlatformConfirm() {
    discard(m_linkNotice);
    LinkNotice::switchToEarlierAccount();
    // Without this the state would stay at the notice's, in which the window's own buttons are not
    // polled.
    ZamUtility::setGamePopupState(State::FriendAdd);
}

void UIFriendAdd::onSocialPlatformCancel() {
    discard(m_linkNotice);
    // Declining clears the social data, whereas confirming switches to the earlier account.
    QmKakaoMain::sharedQmKakaoMain()->clearSocialData();
    ZamUtility::setGamePopupState(State::FriendAdd);
}

void UIFriendAdd::onBtnClose() {
    playEffect(Sound::Close);
    BackToGamePlay();
}

// Also closes the friend list if it is open, so leaving this window leaves both.
void UIFriendAdd::BackToGamePlay() {
    friends().DelFriendNotFaFriend();
    ZamBaseLayer::BackToGamePlay();
    platform().CloseKeyBoard();
    platform().setEditStep(eEDIT_STEP_NONE);  // or the next window would not open its search
    if (UIFriendList* list = friendListWindow()) list->BackToGamePlay();
    gameHud()->setFriendListShown(false);
    closeTo(m_stateBelow);
    restoreMainMenuTouches();
    // The constructor hid the HUD. It comes back only if play or a visit lies below; over another
    // window it stays hidden.
    if (isPlayState(m_stateBelow) || m_stateBelow == State::Visiting) showHudAfterWindow();
}

/*
 * Runs the friend window: a tabbed, two-row list of friend cards with buttons for the profile,
 * rewards, sorting, codes and adding friends. Choosing another tab empties the list, then refills
 * it from the friend manager, asks the server for requests, or leaves for the ranking screen. The
 * reward tooltip, the sort menu and the profile request lock the controls through
 * setControlEnable, and their end has to unlock them. loopCheckTouched polls the buttons by popup
 * state, and closing passes through the HUD, which calls back into BackToGamePlay.
 */
#include "game/screens/social/UIFriendList.h"

#include "game/data/player/ZamRuleData.h"
#include "game/screens/social/PopupFriendCode.h"
#include "game/screens/social/QmPopupProfile.h"
#include "game/screens/social/SocialWidgets.h"
#include "game/screens/social/UIFriendAdd.h"
#include "game/screens/social/UIFriendAddReward.h"
#include "game/screens/social/UIFriendListDP.h"
#include "game/screens/social/UIFriendSortMenu.h"
#include "game/screens/social/cUIFriendRanking.h"
#include "game/ui/UITabControl.h"
#include "game/ui/cUICustomScroll.h"

namespace {

using State = GAME_POPUP_STATE;

constexpr Rect kListArea{90, 0, 530, 220};
constexpr Point kListPosition{155, 11};
constexpr float kListClipLeft = 190;  // pixels
constexpr int kColumnsInView = 3;
constexpr int kRows = 2;
constexpr Point kFirstCard{-62, 90};
constexpr float kRowStep = 92;
/// The favourites and the requests stand this much lower.
constexpr float kOtherTabsDrop = 2;

constexpr Point kInvitationsPosition{6.5, 197.5};
constexpr TextStyle kInvitationsText{12, {78, 69, 51}, kAnchorLeft};
constexpr Point kNicknamePosition{35.5, 8.5};
constexpr float kNicknameWidth = 62;
constexpr float kPulseSeconds = 0.6f;
constexpr float kPulseScale = 1.2f;

bool showsInvitations() { return ZamRuleData::sharedData()->getisshowfriendinvite(); }

UIFriendSortMenu* sortMenu() { return ZamUtility::findScreen<UIFriendSortMenu>(State::FriendEdit); }

// A recommended player is tested first, so the card stays Recommended even when bFavorite is set.
FriendBox_TYPE cardKindOf(const tFriendInfo& info) {
    if (info.nRelation == FriendRelation::Recommended) return FriendBox_TYPE::Recommended;
    return info.bFavorite ? FriendBox_TYPE::Favorite : FriendBox_TYPE::Normal;
}

}  // namespace

UIFriendList::UIFriendList() : m_tabs(makeRef<UITabControl>()) {
    takePanelTouches();
    // If the layout fails to load, no list is made and polling does not start.
    if (!load("UI_Resources/Xml/friend.xml")) return;
    m_tabs->initTab(0);
    if (showsInvitations()) {
        addLabel(this, format("邀請碼尚可兌換獎勵次數 %d次", playerRecord().getfriendinvitationcnt()), kInvitationsText,
                 kInvitationsPosition);
    }
    m_list = cUICustomScroll::addTo(this, kListArea, kColumnsInView, kRows);
    m_list->setPosition(kListPosition);
    m_list->SetVisitPosition(kListClipLeft, 0);
    m_list->setRowFromTheLeft(true);
    resetDPList();
    startPolling();
}

void UIFriendList::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "img_bg") addOwnPhoto(*resource);
    if (id == "btn_profile") addProfileButton(*resource);
    if (id == "bbs_alarm") addGuestBookAlarm(*resource);
    if (id == "sp_sort_menu") m_sortMenuPosition = resource->position;
    if (id == "btn_x") m_close = addButton(*resource, &UIFriendList::onBtnClose);
    if (id == "btn_rewards") m_rewards = addButton(*resource, &UIFriendList::onBtnBonus);
    if (id == "btn_sort") m_sort = addButton(*resource, &UIFriendList::onFriendEdit);
    if (id == "dp_add") m_add = addButton(*resource, &UIFriendList::onBtnAddFriend);
    if (id == "btn_info") m_info = addButton(*resource, &UIFriendList::onBtnInfo);
    if (id == "btn_code") setShown(m_code = addButton(*resource, &UIFriendList::onBtnCode), false);
    if (id == "bbl_info") setShown(m_help = addSprite(*resource, zorder::kLabel), false);
    if (resource->indexIn("tab_%d") >= 0) m_tabs->addTab(createSpriteTabButton(id), this, &UIFriendList::onSelectTab);
}

void UIFriendList::addOwnPhoto(const UIResource& frame) {
    const std::string id = socialRecord().getSocialID();
    // Adds the player's own picture path under their id if neither lookup knows it; addFramedPhoto
    // below gets the id but not the path.
    if (!friends().GetFriendInfoByMemberNo(id) && !friends().GetNotFriendInfoByMemberNo(id))
        friends().AddNotFriend(id, socialRecord().getSocialPicPath());
    m_photo = addFramedPhoto(*this, frame, id);
}

void UIFriendList::addProfileButton(const UIResource& resource) {
    m_profile = addButton(resource, &UIFriendList::onBtnProfile);
    shrinkToWidth(
        addLabel(m_profile, socialRecord().getServerNickName(), {10, kWhite, kAnchorBottom}, kNicknamePosition),
        kNicknameWidth);
    addLevelDigits(m_profile, playerRecord().getM_level());
}

void UIFriendList::addGuestBookAlarm(const UIResource& resource) {
    m_guestBookAlarm = addSprite(resource);
    if (!m_guestBookAlarm) return;
    // The pulse scales around the anchor, so it has to be the centre for the icon to stay in
    // place.
    ZamUtility::setCenterAnchorPoint(m_guestBookAlarm);
    m_guestBookAlarm->setVisible(socialRecord().getNewGuestBook());
    m_guestBookAlarm->runAction(
        act::forever(act::sequence({act::scaleTo(kPulseSeconds, kPulseScale), act::scaleTo(kPulseSeconds, 1)})));
}

// The sort order counts only on the All tab. For requests the pointers are borrowed from the
// friend manager, so the result must not be kept beyond a change to its list. The ranking tab, and
// All with no friends, give an empty list.
cFriendManager::FriendList UIFriendList::friendsOnTab(FriendSort sortKind) const {
    if (m_tab == Tab::Favorites) return friends().favorites();
    if (m_tab == Tab::All && friends().GetFaFriendCount() > 0) return friends().GetAllFriendInfoSortedList(sortKind);
    cFriendManager::FriendList senders;
    if (m_tab != Tab::Requests) return senders;
    for (const auto& sender : friends().requests()) senders.push_back(sender.get());
    return senders;
}

void UIFriendList::setDPList(FriendSort sortKind) {
    const cFriendManager::FriendList shown = friendsOnTab(sortKind);
    m_list->resizeScroll(static_cast<int>(shown.size()));
    for (const tFriendInfo* info : shown) {
        const int index = m_list->getItemCount();
        // Cards fill a column from top to bottom before the next one starts. With five cards
        // already in the list, index 5 gives column 2 and row 1, so the card stands 92 below
        // kFirstCard on the All tab and 94 below it on the others.
        const float drop = kRowStep * static_cast<float>(index % kRows) + (m_tab == Tab::All ? 0 : kOtherTabsDrop);
        auto* card = make<UIFriendListDP>(*info, cardKindOf(*info));
        card->initDPBox(kFirstCard + Point(UIFriendListDP::kColumnStep * (index / kRows), -drop));
        card->loadSprite();
        // Carries delete mode over to the rebuilt cards, which would otherwise come up without it.
        card->setFriendDpEdit(m_deleting && m_tab == Tab::All);
        card->setCommand(this, &UIFriendList::onSelectDP);
        m_list->addItem(card);
    }
}

void UIFriendList::onAddedFriends(bool hasAny) {
    if (hasAny) resetDPList();
}

void UIFriendList::setControlEnable(bool enabled) {
    m_list->setEnable(enabled);
    m_list->setItemEnable(enabled);
    m_tabs->setEnable(enabled);
}

void UIFriendList::loopCheckTouched(float) {
    const State state = ZamUtility::getGamePopupState();
    const bool isUncovered = isPlayState(state) || state == State::Visiting;
    const auto pollIf = [](bool listens, std::initializer_list<ZamSpriteTouch*> buttons) {
        if (!listens) unselectButtons(buttons);
        return pollButtons(buttons);
    };
    // A group that reports true ends the pass, so the groups after it and the tabs are not polled.
    if (pollIf(isUncovered || isOneOf(state, {State::FriendBonus, State::FriendEdit}), {m_close, m_info})) return;
    if (pollIf(isUncovered || state == State::FriendBonus, {m_rewards})) return;
    if (pollIf(isUncovered || state == State::FriendEdit, {m_sort})) return;
    if (pollIf(isUncovered, {m_add, m_profile, m_code})) return;
    // This runs on each pass that gets here, so the list's own flag is included; otherwise a lock
    // from setControlEnable would be undone by the next poll.
    m_tabs->setEnable(isUncovered && m_list->getEnable());
    if (isUncovered) m_tabs->isSelected();
}

void UIFriendList::onSelectTab() {
    const int index = m_tabs->getCurrentTab();
    // An index past Ranking falls back to All.
    const Tab tab = index <= static_cast<int>(Tab::Ranking) ? Tab{index} : Tab::All;
    if (std::exchange(m_tab, tab) == tab) return;
    // Emptied at once so that the old tab's cards do not stand under the new tab while the server
    // answers.
    m_list->resizeScroll(0);
    setShown(m_sort, tab == Tab::All);
    setShown(m_code, tab == Tab::Requests && showsInvitations());
    if (tab == Tab::Requests) return ZamSendDataSocial::callGetAddedFriends();
    if (tab != Tab::Ranking) return resetDPList();
    gameHud()->BackToGameFromFriendList(false);
    openScreen<cUIFriendRanking>(State::FriendRanking, zorder::kPanel, Entrance::FromRight);
}

void UIFriendList::onSelectDP(UIFriendListDP* card) {
    const State state = ZamUtility::getGamePopupState();
    // Cards react only while no popup state covers the window, in play or on a visit.
    if (isPlayState(state) || state == State::Visiting) card->onBtnMainBox();
}

void UIFriendList::onBtnProfile() {
    // The flag holds off further requests until endProfileWait clears it and unlocks the controls.
    if (std::exchange(m_awaitsProfile, true)) return;
    playEffect(Sound::Tap);
    setControlEnable(false);
    ZamSendDataSocial::callGetUserProfile(socialRecord().getSocialID(), ProfilePurpose::OwnFromFriendWindow);
}

void UIFriendList::onBtnProfile_Callback(ProfileOf whose) {
    setShown(m_help, false);  // it would stick out from behind the profile
    QmPopupProfile::open(whose == ProfileOf::Player ? PROFILE_TYPE::Own : PROFILE_TYPE::Stranger);
}

void UIFriendList::endProfileWait() {
    m_awaitsProfile = false;
    setControlEnable(true);
}

void UIFriendList::resetMyProfilePic(Texture* photo) { replacePhoto(m_photo, photo); }

void UIFriendList::setVisibleNewIcon(bool visible) {
    // Stored as well as shown, because addGuestBookAlarm reads it when the window is next built.
    socialRecord().setNewGuestBook(visible);
    if (m_guestBookAlarm) m_guestBookAlarm->stopAllActions();
    setShown(m_guestBookAlarm, visible);
}

void UIFriendList::onBtnAddFriend() {
    // This window's override is passed over here, and with it the detour through the HUD and the
    // close sound.
    ZamBaseLayer::BackToGamePlay();
    leaveScreen();
    UIFriendAdd::open(tTabItem::Invite);
    playEffect(Sound::Tap);
}

void UIFriendList::onBtnBonus() {
    // A second press closes the tooltip, whose BackToGamePlay clears m_bonusBubble and unlocks the
    // controls.
    if (m_bonusBubble) return closeTooltips();
    playEffect(Sound::Tap);
    m_bonusBubble = true;
    setControlEnable(false);
    UIFriendAddReward::open(UIFriendAddReward::Host::FriendList);
}

void UIFriendList::onBtnCode() { openScreen<PopupFriendCode>(State::FriendCode, zorder::kPopup, Entrance::None); }

void UIFriendList::onBtnInfo() { setShown(m_help, m_help && !m_help->isVisible()); }

void UIFriendList::onFriendEdit() {
    if (m_tab != Tab::All || m_list->isMoving()) return;
    // The order decides what a press does: it closes an open menu, else ends delete mode, else
    // opens the menu.
    if (sortMenu()) return closeTooltips();
    if (m_deleting) return setFriendEdit(false);
    playEffect(Sound::Tap);
    setControlEnable(false);
    openScreen<UIFriendSortMenu>(State::FriendEdit, zorder::kPanel, Entrance::None)->setPosition(m_sortMenuPosition);
}

void UIFriendList::onFriendEdit_Sort(FriendSort sortKind) {
    // Delete mode ends first, since setDPList reads m_deleting for the new cards.
    setFriendEdit(false);
    setDPList(sortKind);
}

void UIFriendList::onFriendEdit_Delete() { setFriendEdit(true); }

void UIFriendList::setFriendEdit(bool deleting) {
    playEffect(Sound::Tap);
    m_deleting = deleting;
    if (m_sort)
        m_sort->setBtnSprite(std::string(kFriendImages) + (deleting ? "btn_friend_list_1.png" : "btn_friend_list.png"));
    // Updates the cards already in the list; later ones get the mode from setDPList.
    for (const auto& card : m_list->getItems<UIFriendListDP>()) card->setFriendDpEdit(deleting);
}

void UIFriendList::closeTooltips() {
    if (sortMenu()) sortMenu()->onBtnClose();
    if (auto* tooltip = ZamUtility::findScreen<UIFriendAddReward>(State::FriendBonus)) tooltip->onBtnClose();
}

void UIFriendList::onBtnClose() {
    BackToGamePlay();
    restoreMainMenuTouches();
}

// The HUD does the closing, and calls this again on the way.
void UIFriendList::BackToGamePlay() {
    // Tooltips go first, because closing the reward tooltip still looks this window up to unlock
    // it.
    closeTooltips();
    // The second call gets past this line only once the HUD no longer reports the list as shown;
    // otherwise the two would call each other without end.
    if (gameHud()->isFriendListShown()) return gameHud()->BackToGameFromFriendList(true);
    playEffect(Sound::Close);
    ZamBaseLayer::BackToGamePlay();
}

/*
 * Builds the rows of the add-friend window and carries out the action each offers. UIFriendAddDP
 * points at a shared friend record and decides at construction whether its action is open; loading
 * then makes an active and a disabled button, and showLook shows one of them. A press either sends
 * a friend request at once or locks the window and goes through a confirmation popup to the
 * message screen. UIFriendFindDp shows a search result from its own copy and can send one friend
 * request.
 */
#include "game/screens/social/UIFriendAddDP.h"

#include "game/data/items/CollectDataManager.h"
#include "game/screens/social/PopupKakaoMsg.h"
#include "game/screens/social/SocialWidgets.h"
#include "game/screens/social/UIFriendAdd.h"
#include "game/ui/PopupClever.h"

namespace {

using State = GAME_POPUP_STATE;

constexpr TextStyle kNicknameText{12, {77, 97, 125}, kAnchorLeft};
constexpr Point kNicknamePosition{85.5, 39.5};
constexpr float kNicknameWidth = 110;
constexpr Point kFoundNamePosition{72.5, 32};

constexpr Color kHelpColor{107, 46, 0}, kRequestColor{76, 46, 45}, kDisabledColor{150, 150, 150};
constexpr Point kRequestTitlePosition{42, 24}, kRequestIconPosition{12.5, 16.5}, kPresentPosition{51, 8};

// The ids of a row's two buttons.
struct Looks {
    const char* active;
    const char* disabled;
};

// The list's kind is tested before the box, so a request or help row looks the same whichever box
// it has. For Invite with an Add box and a game friend it gives add_nor_already and
// add_nor_enable.
Looks looksOf(tTabItem kind, FriendAddBoxKind box, FriendRelation relation) {
    if (kind == tTabItem::CollectRequest) return {"addFriend_btn", "btn_unable_c"};
    if (kind == tTabItem::CatSearchHelp) return {"addFriend_btn", "btn_unable"};
    if (box == FriendAddBoxKind::Invite) return {"addKakao_btn", "btn_unable"};
    return {relation == FriendRelation::GameFriend ? "add_nor_already" : "add_nor_able", "add_nor_enable"};
}

}  // namespace

// m_active comes last because startsActive reads the three members before it; moving it up in the
// class would make it read them unset.
UIFriendAddDP::UIFriendAddDP(tFriendInfo* info, FriendAddBoxKind box, tTabItem kind)
    : m_info(info), m_box(box), m_kind(kind), m_active(startsActive()) {
    startPolling();
}

bool UIFriendAddDP::startsActive() const {
    if (m_info->bMessageBlocked) return false;
    // The whole date, not only its day of the month: a request a month ago would otherwise block today's.
    if (m_kind == tTabItem::CollectRequest) return !m_info->bBlock && !isServerToday(m_info->strLastMessage);
    // Outside item requests, an Add row starts active even when bBlock is set; an Invite row needs
    // bInvitable and no block.
    return m_box != FriendAddBoxKind::Invite || (m_info->bInvitable && !m_info->bBlock);
}

void UIFriendAddDP::loadSprite() {
    if (!beginLoading()) return;
    load("UI_Resources/Xml/friend_add_list.xml");
    shrinkToWidth(
        addLabel(this, replaceAll(m_info->strSocialNickName, "\u0e38", "?"), kNicknameText, kNicknamePosition),
        kNicknameWidth);
    // Both buttons must exist by now, which is why this follows load.
    showLook();
}

void UIFriendAddDP::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    const Looks looks = looksOf(m_kind, m_box, m_info->nRelation);
    if (id == "img_mainbox") addSprite(*resource);
    if (id == "pic_profile") addFramedPhoto(*this, *resource, m_info->strMemberNo);
    if (id == looks.active) m_button = addActionButton(*resource, true);
    if (id == looks.disabled) m_disabledLook = addActionButton(*resource, false);
}

cUIButton* UIFriendAddDP::addActionButton(const UIResource& resource, bool isActiveLook) {
    // Both looks share one callback, so a press on the disabled one gets there too and stops at
    // the m_active test.
    cUIButton* button = addButton(resource, &UIFriendAddDP::onBtnAddFriend);
    if (m_kind == tTabItem::CatSearchHelp) button->setLableString("手伝って～", isActiveLook ? 12 : 10, kHelpColor);
    if (m_kind == tTabItem::CollectRequest) dressRequestButton(*button, isActiveLook ? kRequestColor : kDisabledColor);
    return button;
}

void UIFriendAddDP::dressRequestButton(cUIButton& button, Color color) const {
    const CollectData* event = CollectDataManager::getInstance()->getItemByID(playerRecord().m_collectId);
    // Without an item for the player's m_collectId the button keeps its picture but gets no title,
    // amount or icon.
    if (!event) return;
    addLabel(&button, event->listButton, {14, color, kAnchorBottom}, kRequestTitlePosition);
    addLabel(&button, m_box == FriendAddBoxKind::Invite ? "10つ進呈" : "1つ進呈", {12, color, kAnchorBottom},
             kPresentPosition);
    constexpr float kIconWidth = 18;
    button.addChild(make<DownloadedIcon>("/Icon_Resources/Image_Collection", format("icon_%d.png", event->id),
                                         kRequestIconPosition, [](Sprite& icon) { shrinkToWidth(&icon, kIconWidth); }));
}

void UIFriendAddDP::showLook() {
    setShown(m_button, m_active);
    setShown(m_disabledLook, !m_active);
}

void UIFriendAddDP::setTextureBtn(bool wasMessaged) {
    m_active = false;
    // Written to the shared record, so an invitation row built from it later starts disabled too.
    if (wasMessaged) m_info->bInvitable = false;
    showLook();
}

void UIFriendAddDP::loopCheckTouched(float) { pollButtonsIn(State::FriendAdd, {m_button.get(), m_disabledLook.get()}); }

void UIFriendAddDP::onBtnAddFriend() {
    UIFriendAdd* window = friendAddWindow();
    if (!m_active || !window) return;
    window->onSelectDP(this);
    // Only an Add row on the invite tab goes on to the direct friend request below; everything
    // else needs a confirmation first.
    if (m_kind != tTabItem::Invite || m_box != FriendAddBoxKind::Add) {
        window->setControlEnable(false);
        return askToSendMessage();
    }
    // The exchange marks the record before anything is sent, so a second press, or a record that
    // already was a game friend, sends nothing.
    if (std::exchange(m_info->nRelation, FriendRelation::GameFriend) == FriendRelation::GameFriend) return;
    ZamSendDataSocial::callAddFriend(m_info->strMemberNo);
    setTextureBtn(false);
}

void UIFriendAddDP::askToSendMessage() {
    const std::string& name = m_info->strSocialNickName;
    // bBlock can still be set here, since startsActive does not test it for an Add row that asks
    // for help.
    const bool refuses = m_info->bBlock || m_info->bMessageBlocked;
    const std::string text = refuses                      ? "友達がメッセージ受信を拒否しています。"
                             : m_kind == tTabItem::Invite ? format("%s様にFBから\n招待メッセージを送りますか？", name)
                             : m_kind == tTabItem::CollectRequest ? format("是否要透過Facebook向%s索取？", name)
                                                                  : "是否要透過Facebook請大家幫忙尋找貓咪？";
    auto* popup = make<PopupClever>(text, refuses ? POPUP_BTN_CNT::One : POPUP_BTN_CNT::Two);
    // A refusal has one button, and it runs the same handler as No, so that the controls locked by
    // the press are released.
    popup->setYesSelector(this, refuses ? &UIFriendAddDP::OnNoInvitePopup : &UIFriendAddDP::openMessage);
    popup->setNoSelector(this, &UIFriendAddDP::OnNoInvitePopup);
    popup->open(zorder::kPopup, Entrance::PopIn);
}

void UIFriendAddDP::openMessage() {
    using enum PopupKakaoMsg::Kind;
    const PopupKakaoMsg::Kind kind = m_kind == tTabItem::Invite           ? Invitation
                                     : m_kind == tTabItem::CollectRequest ? ItemRequest
                                                                          : CatHelp;
    openScreen<PopupKakaoMsg>(State::MessengerMessage, zorder::kPanel, Entrance::PopIn, kind, *m_info);
}

void UIFriendAddDP::OnNoInvitePopup() {
    if (UIFriendAdd* window = friendAddWindow()) window->setControlEnable(true);
}

void UIFriendFindDp::loadSprite() {
    if (!beginLoading()) return;
    load("UI_Resources/Xml/friend_find_list.xml");
    shrinkToWidth(addLabel(this, m_info.strNickName, {12, kRowNameColor, kAnchorLeft}, kFoundNamePosition),
                  kNicknameWidth);
}

void UIFriendFindDp::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    const std::string& memberNo = m_info.strMemberNo;
    if (id == "img_mainbox") addSprite(*resource);
    if (id == "pic_profile") addFramedPhoto(*this, *resource, memberNo);
    // The player's own entry and an existing friend get no button, so m_add stays null for them.
    if (id == "addFriend_btn" && m_active && memberNo != socialRecord().getSocialID() &&
        !friends().GetFaFriendInfoBySocialID(memberNo))
        m_add = addButton(*resource, &UIFriendFindDp::onBtnAddFriend);
}

void UIFriendFindDp::loopCheckTouched(float) {
    // After the one press m_active is false and this row polls its button no more, so the request
    // is not sent twice.
    if (m_active) pollButtonsIn(State::FriendAdd, {m_add.get()});
}

void UIFriendFindDp::onBtnAddFriend() {
    playEffect(Sound::Tap);
    m_active = false;
    m_add->setBtnSprite(std::string(kFriendImages) + "btn_friend_add2.png");
    ZamSendDataSocial::callAddFriend(m_info.strMemberNo);
}

/*
 * Shows one popup over the HUD while a friend is visited: either a question that sends an order
 * when confirmed, or a one-button message that an order cannot be placed. The show methods store
 * what their text needs and pass a Kind to build, which looks up the friend's name, draws the
 * matching layout and starts polling its buttons. Both layouts put a button in m_confirm, so one
 * poll serves either. The buttons end in BackToGamePlay, which clears the friend and the kind and
 * takes the layer off its parent. initWithScene has to come first, as it sets the scene to return
 * to.
 */
#include "game/screens/social/CPannelOrderMessage.h"

#include "game/net/ZamSendData.h"
#include "game/scene/GameScene.h"
#include "game/screens/social/OrderRules.h"
#include "game/screens/social/SocialWidgets.h"
#include "game/ui/cUIButton.h"

using namespace orders;

namespace {

using State = GAME_POPUP_STATE;

constexpr int kPopupZ = 440;
constexpr float kStartScale = 0.4f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kGrowth = 3;
constexpr float kSettle = 0.84f;

// Inside the popup: the older layout's window centre, less these.
constexpr Point kCentre = kOldScreenCentre;
constexpr Point kBoxPosition{kCentre.x - 103, kCentre.y - 69};
constexpr Point kCancelPosition{kCentre.x - 57, kCentre.y - 119};
constexpr Point kConfirmPosition{kCentre.x - 152, kCentre.y - 119};
constexpr Point kOkPosition{kCentre.x - 103, kCentre.y - 119};
constexpr Point kTitlePosition{kCentre.x - 103, kCentre.y - 26};
constexpr Point kMessagePosition{kCentre.x - 103, kCentre.y - 46};
constexpr Point kSecondLinePosition{kCentre.x - 103, kCentre.y - 74};
constexpr TextStyle kButtonText{13, kWhite};
constexpr TextStyle kTitleText{14, color::kPlum};
constexpr TextStyle kOrderText{12, {183, 76, 101}, kAnchorCenter, {244, 40}};
constexpr TextStyle kMessageText{14, color::kPlum, kAnchorCenter, {261, 60}};
constexpr TextStyle kSecondLineText{12, color::kPlum};

// The social nickname comes first; strNickName stands in when it is empty.
std::string nameOf(const tFriendInfo& other) {
    return other.strSocialNickName.empty() ? other.strNickName : other.strSocialNickName;
}

}  // namespace

void CPannelOrderMessage::initWithScene(GameScene* scene) {
    init();
    m_scene = scene;
    m_kind = Kind::Confirm;
    m_friendId = kNoFriend;
    m_option = 0;
    m_buyType = 0;
}

void CPannelOrderMessage::showOrderMessage(int licenseNum, const std::string& name, int option, int buyType) {
    m_friendId = playerRecord().m_visitFriendId;
    m_licence = licenseNum;
    m_licenceName = name.empty() ? licenceName(licenseNum) : name;
    m_option = option;
    m_buyType = buyType;
    build(Kind::Confirm);
}

void CPannelOrderMessage::showCantOrderMessage(int userId) {
    // kNoFriend keeps the friend already set, so the message can still name them.
    if (userId != kNoFriend) m_friendId = userId;
    build(Kind::StillOpen);
}

void CPannelOrderMessage::showCantFriendOrderMessage() { build(Kind::FriendUsedUp); }

void CPannelOrderMessage::showCantMYOrderMessage() { build(Kind::OwnUsedUp); }

void CPannelOrderMessage::showAlready_usedMessage() { build(Kind::AlreadyTaken); }

// Worked out afresh at each call from the friend's nViral, the option and the buy type, so the
// text and the request get their count the same way. It needs m_friendId, which BackToGamePlay
// clears.
int CPannelOrderMessage::orderedSets() const {
    const tFriendInfo* other = friends().GetFriendInfoByUserID(m_friendId);
    return other ? setsOf(other->nViral, m_option, m_buyType) : 0;
}

std::string CPannelOrderMessage::messageText(Kind kind, const std::string& friendName) {
    switch (kind) {
        case Kind::StillOpen: return format("已向 %s玩家\n委託訂做。", friendName);
        case Kind::FriendUsedUp: return "\n好友的衣服訂做次數已超過。";
        case Kind::OwnUsedUp: return "\n已超過最大訂做委託衣服次數";
        case Kind::AlreadyTaken: return "\n別的好友已經申請訂做\n相關執照了。";
        case Kind::Confirm: break;
    }
    return {};
}

void CPannelOrderMessage::build(Kind kind) {
    if (Sprite* old = m_popup.get()) old->removeFromParent();
    m_kind = kind;
    if (m_friendId != kNoFriend) {
        // The name of the last friend stays when this one is not known.
        if (const tFriendInfo* other = friends().GetFriendInfoByUserID(m_friendId)) m_friendName = nameOf(*other);
    }
    coverHud();
    setPosition(canvasOrigin());
    Sprite* popup = addOrderImage(this, Folder::Popup, "pop_s/popup_main", kCentre, kAnchorCenter, kPopupZ);
    if (!popup) return;
    m_popup = popup;
    kind == Kind::Confirm ? buildConfirmation(*popup) : buildMessage(*popup);
    popup->setScale(kStartScale);
    popup->runAction(act::sequence({act::scaleBy(kGrowSeconds, kGrowth), act::scaleBy(kGrowSeconds, kSettle)}));
    startPolling();
}

void CPannelOrderMessage::buildConfirmation(Sprite& popup) {
    addOrderImage(&popup, Folder::Popup, "pop_s/box", kBoxPosition, kAnchorCenter, kPopupZ);
    m_cancel = addFrameButton(&popup, Folder::Phone, "btn_orange", kCancelPosition, "取消", kButtonText);
    m_cancel->setName("btn_cancel");
    m_cancel->setCallback(this, &CPannelOrderMessage::onBtnCancel);
    m_confirm = addFrameButton(&popup, Folder::Phone, "btn_pink", kConfirmPosition, "確認", kButtonText);
    m_confirm->setName("btn_confirm");
    m_confirm->setCallback(this, &CPannelOrderMessage::onBtnConfirm);
    addLabel(&popup, format("向 %s 玩家委託訂做。", m_friendName), kTitleText, kTitlePosition, kPopupZ);
    // The inner format fills in the count and the outer one joins it to the licence name. The name
    // is passed as an argument, so a percent sign in it is not read as a placeholder.
    addLabel(&popup, format("%s%s", m_licenceName, format("請幫我訂做 %d套\n麻煩您了。", orderedSets())), kOrderText,
             kBoxPosition, kPopupZ);
}

void CPannelOrderMessage::buildMessage(Sprite& popup) {
    m_confirm = addFrameButton(&popup, Folder::Phone, "btn_pink", kOkPosition, "確認", kButtonText);
    m_confirm->setName("btn_ok");
    // The single button closes through the cancel handler, so acknowledging a message sends no
    // order.
    m_confirm->setCallback(this, &CPannelOrderMessage::onBtnCancel);
    addLabel(&popup, messageText(m_kind, m_friendName), kMessageText, kMessagePosition, kPopupZ);
    if (m_kind == Kind::StillOpen)
        addLabel(&popup, "需將之前的訂單完成後，才能再申請訂做。", kSecondLineText, kSecondLinePosition, kPopupZ);
}

void CPannelOrderMessage::loopCheckTouched(float) { pollButtonsIn(State::OrderMessage, {m_confirm, m_cancel}); }

void CPannelOrderMessage::onBtnConfirm() {
    playEffect(Sound::Tap);
    // The order is sent before BackToGamePlay clears the friend, or orderedSets would give 0. The
    // option goes out one higher than it is kept: option 0 is sent as 1.
    if (m_kind == Kind::Confirm)
        ZamSendData::callSaveOrder(format("%d", m_licence), orderedSets(), nullptr, m_option + 1);
    BackToGamePlay();
}

void CPannelOrderMessage::onBtnCancel() {
    playEffect(Sound::Tap);
    BackToGamePlay();
}

void CPannelOrderMessage::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    stopPolling();
    if (Sprite* popup = m_popup.get()) popup->removeFromParent();
    m_popup = nullptr;
    m_confirm = m_cancel = nullptr;
    m_kind = Kind::Confirm;
    m_friendId = kNoFriend;
    // removeFromParent may drop the last reference to this layer, and m_scene is read after it, so
    // this reference keeps the layer alive to the end of the method.
    const Ref<CPannelOrderMessage> alive(this);
    removeFromParent();
    if (m_scene) {
        m_scene->setGamePopupState(State::Visiting);
        showHudAfterWindow();
        redraw(&GameSceneUI::hideTopMyUI);
    }
}

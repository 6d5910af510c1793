/*
 * Runs the invitation popup, whose buttons pass the player on to the messenger through
 * ZMPManagerAndroid. initWithScene must come first, as it puts the panel on the game layer and
 * sets the scene that GenerateSpritesUI hangs the frame on. From then on polling drives the
 * buttons, until BackToGamePlay stops it and clears everything. sInstance lets other code reach
 * the open panel, to mark the reward through completeReward.
 */
#include "game/screens/legacy/panels/CPannelCacao.h"

#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/scene/GameScene.h"
#include "game/screens/social/KakaoLink.h"

namespace {

// What the messenger link is asked to do.
constexpr int kLinkInvite = 1;
constexpr int kLinkAccept = 2;

constexpr TextStyle kButtonText{13};
constexpr Point kClose{406, 190};
constexpr Point kInvite{351, 163};
constexpr Point kAccept{351, 107};
constexpr Point kSecondInvite{351, 43};
constexpr int kHalfOpaque = 128;
constexpr int kRewardedOpacity = 127;
constexpr int kShadeZ = 425;
constexpr int kFrameZ = 440;
constexpr int kPartZ = 415;

}  // namespace

CPannelCacao::CPannelCacao() { sInstance = this; }

CPannelCacao::~CPannelCacao() {
    // A newer panel may have taken the pointer over by now; the test keeps an older one's end from
    // clearing it.
    if (sInstance == this) sInstance = nullptr;
}

void CPannelCacao::initWithScene(GameScene* scene) {
    m_winSize = kWindowSize;
    m_scene = scene;
    m_shade = m_frame = nullptr;
    m_close = m_invite = m_accept = m_secondInvite = nullptr;
    takePanelTouches();
    if (m_scene) m_scene->addChild(this, zorder::kPopup, tagOf(GAME_POPUP_STATE::Invitation));
}

void CPannelCacao::GenerateSpritesUI() {
    const Point centre = m_winSize.center();
    m_shade = addImage(this, "Image_UI/phone/opacity50", centre, kAnchorCenter, kShadeZ);
    // The shade lies on the panel but the frame lies on the scene, so the frame does not go with
    // the panel and has to be discarded by RemoveSpriteUI.
    m_frame = addImage(m_scene, "Image_UI_main/phone/popup_talk", centre, kAnchorCenter, kFrameZ);
    if (m_frame) {
        // The buttons are made without a parent and added here, so that they get their own depth
        // inside the frame.
        auto add = [this](cUIButtonAction* button) {
            m_frame->addChild(button, kPartZ);
            return button;
        };
        m_close = add(hand_built::addButton(nullptr, "Image_UI/phone/btn_x.png", kClose, [this] { onBtnX(); }));
        m_invite = add(hand_built::addButton(
            nullptr, "Image_UI/phone/btn_pink.png", kInvite, [this] { onBtnInvite(); }, "邀請好友", kButtonText));
        m_accept = add(hand_built::addButton(
            nullptr, "Image_UI/phone/btn_pink.png", kAccept, [this] { onBtnAccept(); }, "接受邀請", kButtonText));
        // Drawn at half opacity with an empty action, and left out of the polling below.
        m_secondInvite = add(
            hand_built::addButton(nullptr, "Image_UI/phone/btn_pink.png", kSecondInvite, {}, "邀請好友", kButtonText));
        m_secondInvite->setOpacity(kHalfOpaque);
    }
    startPolling();
    // A reward that was booked before the popup opened is marked at once.
    if (KakaoLink::getInstance()->getAcceptReward()) completeReward();
}

void CPannelCacao::completeReward() {
    // There is no accept button before GenerateSpritesUI or after RemoveSpriteUI, and the call
    // then does nothing.
    if (!m_accept) return;
    m_accept->setOpacity(kRewardedOpacity);
    m_accept->setLableString("完成獎勵");
}

void CPannelCacao::RemoveSpriteUI() {
    // The buttons are the frame's children, so their pointers are cleared before it goes.
    m_close = m_invite = m_accept = m_secondInvite = nullptr;
    discard(m_frame);
    discard(m_shade);
}

void CPannelCacao::BackToGamePlay() {
    stopPolling();
    RemoveSpriteUI();
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::Play);
    // An empty panel would stay on the game layer for good, and a later reward would still reach it.
    if (sInstance == this) sInstance = nullptr;
    leaveScreen();
}

void CPannelCacao::loopCheckTouched(float) {
    if (ZamUtility::getGamePopupState() != GAME_POPUP_STATE::Invitation) return;
    pollButtons({m_close, m_invite, m_accept});
}

void CPannelCacao::onBtnInvite() { ZMPManagerAndroid::getInstance()->kakaoLink(kLinkInvite); }

void CPannelCacao::onBtnAccept() {
    KakaoLink& link = *KakaoLink::getInstance();
    // The messenger is asked only when the reward is not yet booked and acceptCheck returns false.
    if (link.getAcceptReward()) return;
    if (link.acceptCheck()) return;
    ZMPManagerAndroid::getInstance()->kakaoLink(kLinkAccept);
}

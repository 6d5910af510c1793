#include "game/app/options/GameSceneOptionNew.h"

#include "game/app/kakao/QmKakaoMain.h"
#include "game/core/ZamSoundManager.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamRuleData.h"
#include "game/net/SettingKeys.h"
#include "game/net/requests/ZamSendDataPush.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/screens/shop/CPannelScreenShot.h"
#include "game/screens/shop/PopupCashAccessTerms.h"
#include "game/ui/PopupClever.h"
#include "game/ui/PopupManager.h"

namespace {

struct Toggle {
    const char* key;
    const char* caption;
    bool shown;
    Point position;
    Point captionPosition;  // of its first line
};

// In the order of GameSceneOptionNew::Option.
constexpr Toggle kToggles[] = {
    {kOptionMusic, "背景音樂", true, {109.5, 157}, {42.5, 157.5}},
    {kOptionSoundEffect, "音效", true, {250.5, 157}, {180, 157.5}},
    {setting::kPushOptions[1], "工作完成\n通知", true, {109.5, 99}, {42.5, 110}},
    {"OPTION_MENU_2", "未使用", false, {250.5, 41}, {}},
    {"OPTION_MENU_3", "未使用", false, {109.5, 41}, {}},
    {setting::kPushOptions[0], "メッセージ受信", false, {250.5, 99}, {180, 110}},
};
constexpr int kCloseTouchSize = 60;

const char* toggleImage(bool on) {
    return on ? "UI_Resources/Image_Option/btn_option_on.png" : "UI_Resources/Image_Option/btn_option_off.png";
}

bool isGuest() { return QmSocialUserData::sharedQmSocialUserData()->getGuestMode(); }

void openPopup(SystemPopup popup, GAME_POPUP_STATE state) {
    playEffect(Sound::Tap);
    showSystemPopup(popup);
    ZamUtility::setGamePopupState(state);
}

}  // namespace

GameSceneOptionNew::GameSceneOptionNew() {
    playEffect(Sound::Tap);
    takePanelTouches();
    for (int option = 0; option < OptionCount; ++option) addToggle(Option(option));
    loadCentered("UI_Resources/Xml/option.xml");
    kakaoUserMessageChk();
}

void GameSceneOptionNew::addToggle(Option option) {
    const Toggle& toggle = kToggles[option];
    m_on[option] = settings().getBool(toggle.key, true);
    cUIButton* button = m_toggles[option] = cUIButton::createButton(toggleImage(m_on[option]));
    button->setName(toggle.key);
    button->setAnchorPoint(kAnchorCenter);
    button->setPosition(toggle.position);
    button->setVisible(toggle.shown);
    button->setCallback(this, [this, option] { onBtnControl(option); });
    addChild(button, zorder::kPanel);

    const float lines = static_cast<float>(splitText(toggle.caption, "\n").size());
    const TextStyle style{12, {57, 57, 81}, {0.5, 1 - 0.5 / lines}};
    addLabel(this, toggle.caption, style, toggle.captionPosition, zorder::kPanel)->setVisible(toggle.shown);
}

void GameSceneOptionNew::createControl(UIResource* resource) {
    if (resource->id == "btn_close") {
        m_close = addButton(*resource, &GameSceneOptionNew::onBtnX);
        if (m_close) m_close->setMinTouchSize(kCloseTouchSize);
    } else if (resource->id == "btn_account") {
        m_account = addButton(*resource, &GameSceneOptionNew::onBtnAccount);
    } else if (resource->id == "btn_coupon") {
        m_coupon = addButton(*resource, "輸入禮物碼序號", {14, {0, 64, 104}}, &GameSceneOptionNew::onBtnCoupon);
        setShown(m_coupon, ZamRuleData::sharedData()->getisshowcoupon());
    }
}

void GameSceneOptionNew::loopCheckTouched(float) {
    if (!pollButtonsIn(GAME_POPUP_STATE::Options, {m_close, m_account, m_coupon}))
        pollButtonsIn(GAME_POPUP_STATE::Options, m_toggles);
}

void GameSceneOptionNew::setOption(Option option, bool on) {
    m_on[option] = on;
    m_toggles[option]->setBtnSprite(toggleImage(on));
    playEffect(Sound::Toggle);
    settings().setBool(kToggles[option].key, on);
    settings().flush();
}

void GameSceneOptionNew::onBtnControl(Option option) {
    if (option == KakaoMessages) {
        m_messagesTouched = true;
        return kakaoUserMessageChk();
    }
    const bool on = !m_on[option];
    setOption(option, on);
    ZamSoundManager* sound = ZamSoundManager::sharedData();
    if (option == Effects) sound->setEffectsOn(on);
    if (option != Music) return;
    if (!on) sound->StopSoundBGM();
    sound->setMusicOn(on);
    if (on) sound->PlaySoundBGM_Idx(0, true);
}

void GameSceneOptionNew::kakaoUserMessageChk() {
    if (!isGuest()) {
        return QmKakaoMain::sharedQmKakaoMain()->kakaoGetLocalUser(
            m_messagesTouched ? KakaoUserQuery::MessageToggleTouched : KakaoUserQuery::MessageToggleShown);
    }
    m_messagesBlocked = false;
    returnKakaoUserMessageChkQm();
}

void GameSceneOptionNew::returnKakaoUserMessageChk(bool blocked) {
    m_messagesBlocked = blocked;
    schedule(&GameSceneOptionNew::returnKakaoUserMessageChkQm);
}

void GameSceneOptionNew::returnKakaoUserMessageChkQm() {
    unschedule(&GameSceneOptionNew::returnKakaoUserMessageChkQm);
    logLine("--------returnKakaoUserMessageChk[%d]---------", m_messagesBlocked);
    const bool wasOn = m_on[KakaoMessages];
    // Only a touch, or a block in KakaoTalk, changes the setting: merely opening the screen does not.
    const bool on = !m_messagesBlocked && wasOn != m_messagesTouched;
    if (m_messagesTouched && !wasOn && !isGuest()) {
        PopupClever::showMessage(m_messagesBlocked
                                     ? "FBでまず受信設定をしてください。"
                                     : "설정 변경후에도 메시지가 안오는 경우\n카카오톡 설정 상태를 확인해 보세요.");
    }
    m_messagesTouched = false;
    if (on != wasOn) setOption(KakaoMessages, on);
}

void GameSceneOptionNew::onBtnAccount() { openPopup(SystemPopup::Account, GAME_POPUP_STATE::Account); }
void GameSceneOptionNew::onBtnCoupon() { openPopup(SystemPopup::Coupon, GAME_POPUP_STATE::Coupon); }

void GameSceneOptionNew::onBtnScreenShot() { CPannelScreenShot::open(); }

void GameSceneOptionNew::onBtnInof1() { PopupCashAccessTerms::open(PopupCashAccessTerms::kTermsOfUse, this); }

void GameSceneOptionNew::onBtnInof2() { PopupCashAccessTerms::open(PopupCashAccessTerms::kPrivacyPolicy, this); }

void GameSceneOptionNew::onBtnReset() {
    auto* question = make<PopupClever>("最初の設定にもどしますか？", POPUP_BTN_CNT::Two);
    question->setYesSelector(this, &GameSceneOptionNew::onPopupBtnYes);
    question->open();
}

void GameSceneOptionNew::onPopupBtnYes() {
    ZamSendDataUser::callSaveActivityNew(0, 0, 0, true, true);
    settings().clear();
    settings().flush();
}

void GameSceneOptionNew::onBtnX() {
    BackToGamePlay();
    playEffect(Sound::Close);
}

void GameSceneOptionNew::BackToGamePlay() {
    ZamSendDataPush::callSetPushOption();
    closeToPlay();
}

/*
 * Collects a gender and a nickname, has the name checked, and asks for a last confirmation before
 * it requests the new character. The chosen gender goes straight into the shared game data, while
 * the nickname is typed in the platform's keyboard and read back from the shared user data.
 * onBtnOk sends the name off, receiveCheckNickName takes the answer, and onPopupBtnYes2 or
 * onPopupBtnNo2 ends the dialogue.
 */
#include "game/app/title/PopupNewCharacter.h"

#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/app/title/TitleLook.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/ui/PopupClever.h"

namespace {

constexpr Color kDimmed{128, 128, 128};
constexpr size_t kAppearanceParts = 7;
enum TrackerEvent { kCreationShown = 1, kCreationDone = 6 };

ZMPManagerAndroid* platform() { return ZMPManagerAndroid::getInstance(); }

void openKeyboard() {
    platform()->setEditStep(eEDIT_STEP_NICKNAME);
    platform()->velora()->OpenKeyBoardNickName();
}

}  // namespace

PopupNewCharacter::PopupNewCharacter() {
    Sprite* backdrop = title::picture(title::kUnnamedBackground);
    backdrop->setAnchorPoint(kAnchorCenter);
    backdrop->setColor(kDimmed);
    // The backdrop is added before the layout so that it lies beneath the controls. Its position
    // is set only after loading, when the content size it is centred on is known.
    addChild(backdrop);
    takePanelTouches();
    loadCentered("UI_Resources/Xml/character1.xml");
    backdrop->setPosition(getContentSize().center());
    // Male is the default. This also writes the shared data, so a player who never taps a gender
    // still has one stored.
    setGender(Male);
    platform()->AppsFlyerTracking(kCreationShown, 0);
}

void PopupNewCharacter::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_female") m_female = addPlainButton(*resource, &PopupNewCharacter::onSelectGender);
    if (id == "btn_male") m_male = addPlainButton(*resource, &PopupNewCharacter::onSelectGender);
    if (id == "sp_select_female") m_femaleMark = addSprite(*resource);
    if (id == "sp_select_male") m_maleMark = addSprite(*resource);
    if (id == "btn_ok") m_ok = addButton(*resource, &PopupNewCharacter::onBtnOk);
    if (id == "bg_nickname") m_nickname = addPlainButton(*resource, &PopupNewCharacter::onNickname);
}

void PopupNewCharacter::loopCheckTouched(float) {
    pollButtonsIn(GAME_POPUP_STATE::Confirm, {m_female, m_male, m_ok, m_nickname});
}

void PopupNewCharacter::setGender(Gender gender) {
    ZamGameData::sharedData()->m_avatarType = gender;
    setShown(m_femaleMark, gender == Female);
    setShown(m_maleMark, gender == Male);
}

void PopupNewCharacter::onNickname() {
    // The flag starts true, so the first tap opens the keyboard and clears it, and later taps only
    // show that keyboard again. Confirming a message sets the flag, and the next tap opens a new
    // one.
    if (std::exchange(m_keyboardClosed, false))
        openKeyboard();
    else
        platform()->velora()->ShowKeyBoard();
}

void PopupNewCharacter::onBtnOk() {
    const std::string nickname = QmSocialUserData::sharedQmSocialUserData()->getTempString();
    platform()->setNickName(nickname.c_str());
    // An empty name is not sent to be checked. The one message left to show is the request to
    // enter a name.
    if (!nickname.empty()) return ZamSendDataUser::callCheckNickName(nickname);
    platform()->velora()->CloseKeyBoard();  // its field would lie over the message
    showMessage("請輸入暱稱");
}

void PopupNewCharacter::showMessage(const std::string& text) {
    PopupClever::showMessage(text, zorder::kOverPopup, {this, &PopupNewCharacter::onPopupBtnYes});
}

void PopupNewCharacter::receiveCheckNickName(bool taken) {
    platform()->velora()->CloseKeyBoard();
    if (taken) return showMessage("已經被使用的ID");
    // Only a free name ends the nickname step. After a taken one the step stays as it was, and
    // after "no" openKeyboard sets it again.
    platform()->setEditStep(eEDIT_STEP_NONE);
    auto* question =
        make<PopupClever>("已經設定完成名字，\n要開始遊戲了嗎？", POPUP_BTN_CNT::Two, CleverLayout::OkBack);
    question->setYesSelector(this, &PopupNewCharacter::onPopupBtnYes2);
    question->setNoSelector(this, &PopupNewCharacter::onPopupBtnNo2);
    question->open(zorder::kOverPopup);
}

void PopupNewCharacter::onPopupBtnNo2() { openKeyboard(); }

void PopupNewCharacter::onPopupBtnYes2() {
    // The window is closed first, and nothing below uses its members.
    closeTo(GAME_POPUP_STATE::Play);
    ZamUtility::getGameScenePtr()->getGameUI()->showLoadingUI(LoadingType::Start);
    platform()->AppsFlyerTracking(kCreationDone, 0);
    // Sends seven zeros, one for each appearance part. The gender is not among them: setGender has
    // put it in the game data.
    ZamSendDataUser::callNewCharacMake(std::vector<int>(kAppearanceParts));
}

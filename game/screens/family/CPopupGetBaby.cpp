/*
 * Lets the player name a newborn and sends the name to the server. The constructor draws the sex
 * at random, once, and the same value is shown on the label and sent with the request. The typed
 * name is read from the shared temporary string, which is emptied on opening and again on
 * confirmation. Sending does not close the popup; recvBabynameConfirmed() does.
 */
#include "game/screens/family/CPopupGetBaby.h"

#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/data/family/BabyData.h"
#include "game/net/replies/ReplyActions.h"
#include "game/net/requests/ZamSendDataBaby.h"
#include "game/screens/family/FamilyWidgets.h"

namespace {
constexpr int kSexes = 2;
constexpr Point kShift{0, -13};
constexpr float kSexLabelY = 93;
constexpr TextStyle kSexText = standing(10, color::kNight);
}  // namespace

CPopupGetBaby::CPopupGetBaby(int furnitureKey, bool instant)
    : m_furnitureKey(furnitureKey), m_instant(instant && furnitureKey != kNoSelection), m_sex(Random::below(kSexes)) {
    playEffect(Sound::BabyArrive);
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::BabyAdoption);
    socialRecord().setTempString({});  // it may still hold the player's own nickname
    takePanelTouches();
    if (!loadCentered("UI_Resources/Xml/baby_get.xml")) return;
    setPosition(getPosition() + kShift);
    addLabel(this, m_sex == babyCharacterData::kBoy ? "(男孩)" : "(女孩)", kSexText,
             {getContentSize().center().x, kSexLabelY});
}

void CPopupGetBaby::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "name_frame" || id == "line") addSprite(*resource);
    if (id == "character_name") m_nameField = addPlainButton(*resource, &CPopupGetBaby::onSelectName);
    if (id == "next_button") m_next = addButton(*resource, &CPopupGetBaby::onSelectYes);
}

void CPopupGetBaby::onSelectName() {
    // The first tap sets the edit step and opens the nickname keyboard; later taps find the flag
    // already set and just show the keyboard again.
    if (std::exchange(m_keyboardOpened, true)) return platform().velora()->ShowKeyBoard();
    platform().setEditStep(eEDIT_STEP_NICKNAME);
    platform().velora()->OpenKeyBoardNickName();
}

// The typed text stays until the name is confirmed, so that a refused request can be tried again.
void CPopupGetBaby::onSelectYes() {
    const std::string name = socialRecord().getTempString();
    // An empty name or a request still under way makes the button do nothing, so repeated taps
    // don't send the name twice while the network is locked.
    if (name.empty() || ZamUtility::isNetworkLocked()) return;
    platform().setNickName(name.c_str());
    ZamSendDataBaby::callZamSendDataPutBabyInfo(m_sex, name, m_furnitureKey, m_instant);
}

void CPopupGetBaby::recvBabynameConfirmed() {
    socialRecord().setTempString({});
    platform().velora()->CloseKeyBoard();
    // Undoes the nickname step set in onSelectName(), so that it doesn't outlast the popup.
    platform().setEditStep(eEDIT_STEP_NONE);
    playEffect(Sound::Close);
    closeTo(GAME_POPUP_STATE::Play);
}

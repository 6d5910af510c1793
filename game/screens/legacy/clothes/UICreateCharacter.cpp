/*
 * Offers a man and a woman as two buttons and goes on after a tap on either. Both taps end in
 * onSelectYes(), which creates the user, closes this screen and opens the dress shop; which of the
 * two was tapped is not recorded.
 */
#include "game/screens/legacy/clothes/UICreateCharacter.h"

#include "game/scene/GameScene.h"
#include "game/screens/staff/UIClerkDressShop.h"

namespace {

constexpr Size kTitleBox{373, 20};
constexpr Point kTitlePosition{20, 590};
constexpr float kTitleSize = 17;

}  // namespace

UICreateCharacter::UICreateCharacter() {
    playEffect(Sound::Tap);
    takePanelTouches();
    loadCentered("UI_Resources/create-character.xml");
}

bool UICreateCharacter::load(const std::string& path) {
    // The title is added only if the layout has loaded.
    if (!UIBase::load(path)) return false;
    edgeLetters(createDefaultTTF("캐 릭 터  선 택", kTitleBox, Align::Left, kTitlePosition, kTitleSize, kWhite));
    return true;
}

void UICreateCharacter::createControl(UIResource* resource) {
    if (resource->id == "man") m_man = addButton(*resource, &UICreateCharacter::onSelectYes);
    if (resource->id == "woman") m_woman = addButton(*resource, &UICreateCharacter::onSelectNo);
}

void UICreateCharacter::onSelectYes() {
    // A tap has no effect unless the previous popup state was plain play.
    if (ZamUtility::getGameOldPopupState() != GAME_POPUP_STATE::Play) return;
    ZamUtility::getGameScenePtr()->allUserCreate();
    // This screen leaves before the shop opens, so the two are not up together.
    leaveScreen();
    playEffect(Sound::Close);
    UIClerkDressShop::open(0);
}

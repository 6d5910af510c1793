#include "desktop/script/OlderPanels.h"

#include <stdexcept>

#include "game/scene/GameScene.h"
#include "game/screens/legacy/panels/CPannelCacao.h"

namespace desktop::older {

// Over the employees panel, where the game's own opener wants it.
void openNpcHiring(GameScene& scene) {
    if (scene.getGamePopupState() != GAME_POPUP_STATE::Employees)
        throw std::runtime_error("the employees are not open");
    scene.onStartNPCPromotion();
}

void openInvitation(GameScene& scene) {
    scene.setGamePopupState(GAME_POPUP_STATE::Invitation, true, true);
    auto* panel = make<CPannelCacao>();
    panel->initWithScene(&scene);
    panel->GenerateSpritesUI();
}

}  // namespace desktop::older

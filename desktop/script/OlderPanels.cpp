#include "desktop/script/OlderPanels.h"

#include <stdexcept>

#include "game/data/quest/QuestBook.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/scene/GameScene.h"
#include "game/screens/legacy/panels/CPannelCacao.h"
#include "game/screens/legacy/panels/CPannelSales.h"
#include "game/screens/legacy/panels/PopupFurnitureTask.h"
#include "game/screens/legacy/quest/GameSceneQuest.h"

namespace desktop::older {
namespace {

using State = GAME_POPUP_STATE;

// The first functional piece on the map, as a delivery would show it.
const FurnitureFunc& firstFunctional() {
    const std::vector<FurnitureFunc*> pieces = CFurnitureMng::sharedMng()->getFuncFurnitures();
    if (pieces.empty()) throw std::runtime_error("no functional furniture stands on the map");
    return *pieces.front();
}

}  // namespace

// Over the employees panel, where the game's own opener wants it.
void openNpcHiring(GameScene& scene) {
    if (scene.getGamePopupState() != State::Employees) throw std::runtime_error("the employees are not open");
    scene.onStartNPCPromotion();
}

void openInvitation(GameScene& scene) {
    scene.setGamePopupState(State::Invitation, true, true);
    auto* panel = make<CPannelCacao>();
    panel->initWithScene(&scene);
    panel->GenerateSpritesUI();
}

void openDelivery(GameScene&) {
    openScreen<PopupFurnitureTask>(State::Confirm, zorder::kPopup, Entrance::PopIn, 0,
                                   firstFunctional().getM_objectID());
}

// The first slot whose quest has a condition.
void openQuestWindow(GameScene&) {
    const QuestBook& book = *QuestBook::getInstance();
    for (int slot = 1; slot <= quest_slot::kCount; ++slot) {
        const QuestData* quest = book.get_cur_quest(slot);
        if (!quest || !quest->condition(1).exists()) continue;
        openScreen<GameSceneQuest>(State::QuestTalk, zorder::kPanel, Entrance::None, slot);
        return;
    }
    throw std::runtime_error("no quest is held");
}

// Over the sales state, as for a licence that has made 250 shirts.
void openSales(GameScene& scene) {
    scene.setGamePopupState(State::Sales, true, true);
    scene.setGamePopupState(State::InstantSale, true, true);
    auto* panel = make<CPannelSales>();
    scene.addChild(panel, zorder::kPopup, tagOf(State::InstantSale));
    panel->ShowSalesWithLicense(
        {{"Name", "條紋襯衫"}, {"LicenseNum", "3"}, {"EA", "250"}, {"Price", "40"}, {"EXP", "2"}, {"ImageName", ""}});
}

}  // namespace desktop::older

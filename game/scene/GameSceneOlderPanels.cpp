// The openers of two older panels, which no control leads to any more.
#include "game/data/quest/QuestBook.h"
#include "game/scene/GameScene.h"
#include "game/screens/legacy/panels/CPannelNPCPromotion.h"

void GameScene::onStartNPCPromotion() {
    if (getGamePopupState() != GAME_POPUP_STATE::Employees) return;
    auto* panel = make<CPannelNPCPromotion>();
    addChild(panel, zorder::kPanel, tagOf(GAME_POPUP_STATE::NpcHiring));
    setGamePopupState(GAME_POPUP_STATE::NpcHiring, true, true);
    panel->initWithScene(this);
}

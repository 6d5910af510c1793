// The openers of two older panels, which no control leads to any more.
#include "game/data/quest/QuestBook.h"
#include "game/scene/GameScene.h"
#include "game/screens/legacy/panels/CPannelNPCPromotion.h"
#include "game/screens/legacy/quest/CPannelShopUpgrade.h"
#include "game/ui/ZamBaseLayer.h"

// Opens two panels, each behind its own condition: hiring only from the employees screen,
// upgrading only far enough into the story. If the condition fails, nothing happens.
void GameScene::onStartNPCPromotion() {
    if (getGamePopupState() != GAME_POPUP_STATE::Employees) return;
    auto* panel = make<CPannelNPCPromotion>();
    addChild(panel, zorder::kPanel, tagOf(GAME_POPUP_STATE::NpcHiring));
    setGamePopupState(GAME_POPUP_STATE::NpcHiring, true, true);
    panel->initWithScene(this);
}

void GameScene::onStartShopUpgrade(int slot) {
    constexpr int kStoryBeforeUpgrades = 5;
    const QuestBook& book = *QuestBook::getInstance();
    const QuestData* quest = book.get_cur_quest(slot);
    // The quest is tested for null before its number is read. Story 5 is still refused; 6 is the
    // first to pass.
    if (!book.isStarted() || !quest || quest->storyNumber <= kStoryBeforeUpgrades) return;
    auto* panel = openScreen<CPannelShopUpgrade>(GAME_POPUP_STATE::CashShop, zorder::kPanel, Entrance::None, slot);
    // The panel slides to the position it already has.
    ZamUtility::MoveUiAnimation(panel, SlideIn::FromRight, panel->getPosition());
}

#include "game/data/furniture/FurnitureSetManager.h"
#include "game/furniture/shop/PopupFurnUpgrade.h"
#include "game/furniture/shop/UISpecialFC.h"
#include "game/ui/StackedWindows.h"
#include "tests/support/BakedTables.h"
#include "tests/ui/Stage.h"

using State = GAME_POPUP_STATE;

// A set's window opens over the collection of sets. Nothing of the collection is cut by its edges: the collection's
// head (its title, its close button and the purses) stands whole above it, and every card of the collection's list lies
// wholly under it, so that none shows cut round the window.
TEST_F(Stage, ASetsWindowCutsNothingOfTheCollectionBehindIt) {
    sandbox::loadTables();
    game->onStartSpecialFC(kNoId);
    sandbox::runSeconds(1);
    auto* collection = game->childByTag<UISpecialFC>(tagOf(State::SpecialFurniture));
    ASSERT_TRUE(collection);
    const auto& sets = FurnitureSetManager::getInstance()->getSortList();
    ASSERT_FALSE(sets.empty());
    collection->openSet(*sets.front());
    sandbox::runSeconds(1);
    auto* window = game->childByTag<PopupFurnUpgrade>(tagOf(State::FurnitureSet));
    ASSERT_TRUE(window);

    const Rect front = stacked_windows::drawnBoxOf(*window);
    const Rect behind = stacked_windows::drawnBoxOf(*collection);
    int cells = 0;
    for (const stacked_windows::Part& part : stacked_windows::partsOf(*collection, behind)) {
        const Rect shown = part.list.empty() ? part.box : part.box.intersection(part.list);
        if (shown.empty()) continue;
        const Rect shared = shown.intersection(front);
        const bool under = shared.width >= shown.width && shared.height >= shown.height;
        const bool beside = shared.empty();
        if (!part.list.empty()) {
            ++cells;
            EXPECT_TRUE(under) << "a card of the list at " << shown.x << ", " << shown.y << " shows round the window";
        } else {
            EXPECT_TRUE(under || beside) << "the window's edge runs across a part at " << shown.x << ", " << shown.y;
        }
    }
    EXPECT_GT(cells, 0);
}

/*
 * Checks the furniture shop: the floor tiles that an extension adds, the size levels, the column
 * of categories, and above all the cards, for sale or owned. Most card tests load the baked
 * tables, build a card from a furniture row and perhaps an inventory entry, call loadSprite() and
 * add it to a scene. They then read its texts, named children and positions. The inventories are
 * singletons, so counts and entries are set before the card that draws them is loaded.
 */
#include "game/character/CzamCharacter.h"
#include "game/core/cZamPlistManager.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/items/MtrlInven.h"
#include "game/data/player/ZamGameData.h"
#include "game/furniture/shop/FurnitureCard.h"
#include "game/furniture/shop/UIDecoShopDP.h"
#include "game/furniture/shop/UIPetShop.h"
#include "game/screens/legacy/deco/UIDecoShopNew.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/ui/CStorePicker.h"
#include "game/ui/VerticalLists.h"
#include "tests/support/BakedTables.h"
#include "tests/support/Sandbox.h"
#include "tests/ui/Stage.h"

#include <gmock/gmock.h>

#include <filesystem>

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

// A floor of size 3 has its left corner at (16, 31), runs down by (17, 32) to the bottom at (17,
// 33) and up by (18, 32) to (18, 31). Rows are staggered, so y changes at each step and x only at
// every other one.
TEST(ShopFloor, TheFrontEdgesRunFromTheLeftCornerDownAndUpToTheRightOne) {
    EXPECT_EQ(UIDecoShopNew::getPointLeftShopTile(3), (TilePos{16, 31}));
    EXPECT_EQ(UIDecoShopNew::getPointBottomShopTile(3), (TilePos{17, 33}));
    EXPECT_EQ(UIDecoShopNew::getPointRightShopTile(3), (TilePos{18, 31}));
    EXPECT_THAT(UIDecoShopNew::getListExtendAreaTilePoint(3),
                ElementsAre(TilePos{16, 31}, TilePos{17, 32}, TilePos{17, 33}, TilePos{18, 32}, TilePos{18, 31}));
    EXPECT_THAT(UIDecoShopNew::getListExtendAreaTilePoint(1), ElementsAre(TilePos{17, 29}));
    EXPECT_THAT(UIDecoShopNew::getListExtendAreaTilePoint(2),
                ElementsAre(TilePos{16, 30}, TilePos{16, 31}, TilePos{17, 30}));

    for (const int size : {5, 9, 20, 21}) {
        const auto edge = UIDecoShopNew::getListExtendAreaTilePoint(size);
        EXPECT_EQ(edge.front(), UIDecoShopNew::getPointLeftShopTile(size)) << size;
        EXPECT_EQ(edge.back(), UIDecoShopNew::getPointRightShopTile(size)) << size;
        // An odd floor has two arms of `size` tiles that share the bottom one: size 5 gives 9
        // tiles with the bottom at index 4. For the even size 20 only the two ends are checked.
        if (size % 2) EXPECT_EQ(std::ssize(edge), 2 * size - 1) << size;
        if (size % 2) EXPECT_EQ(edge[size - 1], UIDecoShopNew::getPointBottomShopTile(size)) << size;
    }
}

TEST(ShopFloor, TheLevelOfAFloorIsThatOfTheLastRowOfItsSize) {
    cZamPlistManager::GetInstance()->setTable(Table::ShopExtend, {{{"ShopLevel", "1"}, {"X", "20"}, {"Y", "20"}},
                                                                  {{"ShopLevel", "2"}, {"X", "22"}, {"Y", "22"}},
                                                                  {{"ShopLevel", "3"}, {"X", "22"}, {"Y", "21"}}});
    // Levels 2 and 3 both have an X of 22, but only level 2 also has a Y of 22, and it is the
    // answer. Size 21 appears as a Y alone, matches no row and gives 0.
    EXPECT_EQ(UIDecoShopNew::getShopLevelWithShopSize(22), 2);
    EXPECT_EQ(UIDecoShopNew::getShopLevelWithShopSize(21), 0);
}

TEST(ShopCards, TheTaskBubbleIsWrittenOnceAndOnlyForAPieceWithTasks) {
    sandbox::loadTables();
    engine::Scene* stage = sandbox::showScene();
    // The row is looked up and dereferenced at once, so the tables must be loaded and must hold
    // the type. The returned Ref keeps the card alive beside the stage's own hold on it.
    const auto card = [stage](int type) {
        const Ref<UIDecoShopDP> cell = makeRef<UIDecoShopDP>(*FurnituresManager::getInstance()->getItemByID(type));
        cell->loadSprite();
        stage->addChild(cell);
        return cell;
    };
    const Ref<UIDecoShopDP> oven = card(10007), plant = card(5001);
    // No bubble has been set yet, so this call has nothing to write into and must pass without
    // harm. It must not count as the one writing either, since the texts are still expected
    // further down.
    oven->setTaskInfoBubbleText();
    const Ref<Sprite> ovenBubble = makeRef<Sprite>(), plantBubble = makeRef<Sprite>();
    oven->setTaskInfoBubble(ovenBubble);
    plant->setTaskInfoBubble(plantBubble);
    oven->setTaskInfoBubbleText();
    oven->setTaskInfoBubbleText();
    plant->setTaskInfoBubbleText();
    // Two calls were made after the bubble was set, and there are nine children, not eighteen. The
    // plant has no tasks, so its bubble stays empty.
    EXPECT_EQ(ovenBubble->getChildren().size(), 9u);
    EXPECT_EQ(plantBubble->getChildren().size(), 0u);

    // The question button toggles the bubble, which starts out visible: the first press hides it
    // and the second brings it back.
    oven->onBtnQuestion();
    EXPECT_FALSE(ovenBubble->isVisible());
    oven->onBtnQuestion();
    EXPECT_TRUE(ovenBubble->isVisible());

    auto* icon = make<Sprite>();
    icon->setContentSize({20, 10});
    auto* label = makeLabel("100", {});
    // Without a label nothing is laid out, and the icon is left without a parent.
    oven->setPosCenterByLayer(icon, nullptr, {50, 50});
    EXPECT_EQ(icon->getParent(), nullptr);
    oven->setPosCenterByLayer(icon, label, {50, 50});
    ASSERT_NE(icon->getParent(), nullptr);
    // Icon and label are put under one new parent, which stands at the given point and is as wide
    // as the two together, so that the pair is centred as a whole.
    EXPECT_EQ(icon->getParent(), label->getParent());
    EXPECT_EQ(icon->getParent()->getPosition(), (Point{50, 50}));
    EXPECT_EQ(icon->getParent()->getContentSize().width, 20 + label->getContentSize().width);
}

// Every text of the node and of what it holds.
std::vector<std::string> textsIn(const Node& node) {
    std::vector<std::string> found;
    for (const Ref<Node>& child : node.getChildren()) {
        if (const auto* label = dynamic_cast<const Label*>(child.get())) found.push_back(label->getString());
        // Collects the whole tree below the node, each child's own text before those of its
        // descendants. The node's own text is not included.
        for (std::string& text : textsIn(*child)) found.push_back(std::move(text));
    }
    return found;
}

// The column of categories shows whole rows at rest, whichever row the pointer holds: each row's box is seen
// wholly or not at all.
TEST_F(Stage, TheFurnitureShopsCategoriesStandWholeInTheirColumn) {
    sandbox::loadTables();
    game->onStartDecoShop(eDCSP_STATE::Shop, -1, -1, false, false);
    sandbox::runFrames(2);
    const std::vector<cUIPickerScroll*> pickers = allVisible<cUIPickerScroll>(game.get());
    // Exactly one visible picker is expected; with a second one, front() might be some other
    // column.
    ASSERT_EQ(pickers.size(), 1u);
    cUIPickerScroll& column = *pickers.front();
    const std::vector<Ref<CStorePicker>> rows = column.getItems<CStorePicker>();
    ASSERT_GT(rows.size(), 3u) << "a column too short to test";
    // Each row in turn is put at the pointer, because a cut may show at one resting place and not
    // at another. The two frames let the column settle before it is measured.
    for (int held = 0; held < std::ssize(rows); ++held) {
        column.setItem(held);
        sandbox::runFrames(2);
        const Rect seen = column.getVisibleArea();
        int whole = 0;
        for (const Ref<CStorePicker>& row : rows) {
            for (const Sprite* box : allVisible<Sprite>(row.get())) {
                // The box is taken into world coordinates, like the visible area it is compared
                // with.
                const Rect drawn = box->nodeToWorld().apply(box->drawnBox());
                const Rect shown = drawn.intersection(seen);
                // A box that does not overlap the visible area is hidden completely, which is
                // allowed.
                if (shown.width <= 0 || shown.height <= 0) continue;
                // The column scrolls up and down, so the height is what can be cut. Half a unit is
                // allowed for rounding: of a box 40 high, 39.7 may show but 30 may not.
                EXPECT_NEAR(shown.height, drawn.height, 0.5)
                    << "row " << column.indexOfItem(row.get()) << " cut with row " << held << " at the pointer";
                ++whole;
            }
        }
        // Without this, a column that shows no row at all would pass.
        EXPECT_GE(whole, 1) << held;
    }
}

TEST(ShopCards, AStoredSetPieceShowsNoBonusAndNoNoteOfAFinishedUpgrade) {
    sandbox::loadTables();
    engine::Scene* stage = sandbox::showScene();
    constexpr int kOven = 10007, kStrawberryOven = 12001, kLevel = 3;
    for (const int type : {kOven, kStrawberryOven}) {
        // Both pieces are owned at the same level, 3, so the difference in their texts comes from
        // the piece and not from its progress.
        const InvenFurnitureInfo owned{7, type, kLevel, 1};
        const Ref<UIDecoShopDP> cell =
            makeRef<UIDecoShopDP>(*FurnituresManager::getInstance()->getItemByID(type), &owned);
        cell->loadSprite();
        stage->addChild(cell);
        const std::vector<std::string> texts = textsIn(*cell);
        if (type == kOven) {
            EXPECT_THAT(texts, Contains("完成升級！"));
            // The bonus is one percent for each level above the first: level 3 shows 2%.
            EXPECT_THAT(texts, Contains("2%UP"));
        } else {
            EXPECT_THAT(texts, Not(Contains("完成升級！")));
            // Looking for any text with "%UP" rules out a bonus of whatever size, not just the 2%
            // of the ordinary oven.
            EXPECT_THAT(texts, Not(Contains(testing::AnyOf("Lv3", testing::HasSubstr("%UP")))));
        }
    }
}

// An owned card writes what its piece earns a minute on its first refresh; the refresh after an upgrade moves the
// bonus on and leaves that earning as it was.
TEST(ShopCards, ThePerMinuteEarningIsWrittenOnTheFirstRefreshOnly) {
    sandbox::loadTables();
    engine::Scene* stage = sandbox::showScene();
    const FurnitureData& oven = *FurnituresManager::getInstance()->getItemByID(10007);
    // A piece earns experience or gold; the gold figure is used when it has no experience.
    const int base = oven.standard_xp > 0 ? oven.standard_xp : oven.standard_gold;
    // With a base of 0 the doubled earning would read the same as the plain one, and the last
    // check could not hold.
    ASSERT_GE(base, 2);
    FurnitureInven& held = *FurnitureInven::getInstance();
    held.clear();
    InvenFurnitureInfo* stored = held.set(true, 7, oven.ObjectNum, 1, 1);
    // This is a copy, so raising stored->level later does not reach the entry the card was built
    // with. The new bonus can appear only if resetDp() reads the inventory again.
    const InvenFurnitureInfo owned = *stored;
    const Ref<UIDecoShopDP> cell = makeRef<UIDecoShopDP>(oven, &owned);
    cell->loadSprite();
    stage->addChild(cell);
    EXPECT_THAT(textsIn(*cell), Contains(furniture_card::rewardText(base)));

    // Level 101 gives a bonus of exactly 100%, so an earning wrongly written again would read 2 *
    // base, the text ruled out below.
    stored->level = 101;
    cell->resetDp();
    EXPECT_THAT(textsIn(*cell), Contains("100%UP"));
    EXPECT_THAT(textsIn(*cell), Contains(furniture_card::rewardText(base)));
    EXPECT_THAT(textsIn(*cell), Not(Contains(furniture_card::rewardText(2 * base))));
    // The inventory is a singleton, so the entry is taken out again.
    held.clear();
}

TEST(ShopCards, APetCardAndACribCardShowTheirAnimalAndTheBaby) {
    sandbox::loadTables();
    engine::Scene* stage = sandbox::showScene();
    constexpr int kShibaInu = 20001, kCrib = 30000;
    for (const int type : {kShibaInu, kCrib}) {
        const Ref<UIPetShopDP> cell = makeRef<UIPetShopDP>(*FurnituresManager::getInstance()->getItemByID(type));
        cell->loadSprite();
        stage->addChild(cell);
        // The character has to be a direct child of the card; one nested deeper would not be found
        // here.
        EXPECT_TRUE(std::ranges::any_of(cell->getChildren(), [](const Ref<Node>& child) {
            return dynamic_cast<const CzamCharacter*>(child.get()) != nullptr;
        })) << type;
    }
}

// In the shops a grown baby's crib shows the look of its growth step: the crib's number plus one or two at step 2,
// plus three or four at step 3.
TEST(ShopCards, EveryLookOfAGrownBabysCribHasItsIcon) {
    constexpr int kCrib = 30000;
    for (const int look : {1, 2, 3, 4}) {
        const std::string icon = sandbox::contentDirectory() + "public/patch_new/Icon_Resources/Icon_Furniture/" +
                                 furnitureIconFile(kCrib + look);
        EXPECT_TRUE(std::filesystem::exists(icon)) << icon;
    }
}

// Counts direct children and not the whole tree, so a result of 1 also shows that a badge was not
// added twice.
int childrenNamed(const Node& node, const std::string& name) {
    return static_cast<int>(
        std::ranges::count_if(node.getChildren(), [&](const Ref<Node>& child) { return child->getName() == name; }));
}

// Gives the first direct child of that name, or null when there is none. The pointer is borrowed
// from the parent.
const Node* childNamed(const Node& node, const std::string& name) {
    const auto found =
        std::ranges::find_if(node.getChildren(), [&](const Ref<Node>& child) { return child->getName() == name; });
    return found == node.getChildren().end() ? nullptr : found->get();
}

// The badge steps of a discount; on an owned card, each material's held count in at most two digits, and a card
// chosen only by a tap above its buttons.
using ShopCardsOnStage = Stage;

TEST_F(ShopCardsOnStage, BadgesCountsAndTapsFollowTheirSteps) {
    sandbox::loadTables();
    Node* stage = director().getRunningScene();
    game->setGamePopupState(GAME_POPUP_STATE::DecoShop);
    ZamGameData::sharedData()->setM_level(10);
    const FurnitureData& oven = *FurnituresManager::getInstance()->getItemByID(10007);
    // The pairs stand at the edges of the steps: 30 still has badge 0, 31 to 49 have badge 1, and
    // 50 begins badge 2.
    for (const auto& [percent, badge] : {std::pair(30, 0), {31, 1}, {49, 1}, {50, 2}}) {
        // The discount is set on a copy, which leaves the table's own row as it is for the later
        // cards.
        FurnitureData item = oven;
        item.sale_f = percent;
        const Ref<UIDecoShopDP> cell = makeRef<UIDecoShopDP>(item);
        cell->loadSprite();
        stage->addChild(cell);
        // All three names are counted, so exactly one badge may be there, and it must be the right
        // one.
        for (int shown = 0; shown < 3; ++shown)
            EXPECT_EQ(childrenNamed(*cell, format("sp_discount%d", shown)), shown == badge ? 1 : 0) << percent;
        EXPECT_THAT(textsIn(*cell), Contains(format("%d%%", percent)));
        cell->removeFromParent();
    }

    // Digits stand 5 apart and centred on 15: the two shown for 123 are at 12.5 and 17.5, a single
    // one is at 15. A count of 0 still draws its digit.
    const std::array<std::pair<int, std::vector<float>>, 3> held{{{123, {12.5f, 17.5f}}, {7, {15}}, {0, {15}}}};
    for (int slot = 0; slot < 3; ++slot) MtrlInven::getInstance()->set(oven.mtrl[slot], held[slot].first);
    const InvenFurnitureInfo owned{7, oven.ObjectNum, 1, 1};
    const Ref<UIDecoShopDP> mine = makeRef<UIDecoShopDP>(oven, &owned);
    const Ref<UIDecoShopDP> forSale = makeRef<UIDecoShopDP>(oven);
    for (UIDecoShopDP* cell : {mine.get(), forSale.get()}) {
        cell->loadSprite();
        stage->addChild(cell);
    }
    for (int slot = 0; slot < 3; ++slot) {
        const Node* box = childNamed(*mine, format("sp_mtrl_box%d", slot + 1));
        ASSERT_NE(box, nullptr);
        std::vector<float> digits;
        std::vector<int> icons;
        for (const Ref<Node>& child : box->getChildren()) {
            // Digits and icon are told apart by place: digits at a height of 7.5, the icon at (15,
            // 16). The icon is fully opaque when some of the material is held and dimmed to 100
            // when none is.
            if (child->getPosition().y == 7.5f) digits.push_back(child->getPosition().x);
            if (child->getPosition() == Point{15, 16}) icons.push_back(child->getOpacity());
        }
        EXPECT_EQ(digits, held[slot].second) << held[slot].first;
        EXPECT_THAT(icons, ElementsAre(held[slot].first > 0 ? 255 : 100)) << held[slot].first;
    }

    // Taps at the middle of the card's background, so that sideways it is sure to hit. The height
    // is used directly as a world height, not measured from the card.
    const auto tapAt = [](UIDecoShopDP& cell, float height) {
        const Rect card = ZamUtility::getRect(childNamed(cell, "sp_main_bg"));
        const Point point = cell.convertToWorldSpace({card.center().x, 0});
        return cell.touchEndedWithLocation({point.x, height});
    };
    // A card for sale is chosen from 19 upward. An owned card has taller controls at its foot and
    // is chosen from 126 upward, so a tap at 100 chooses the one and not the other.
    EXPECT_FALSE(tapAt(*forSale, 18));
    EXPECT_TRUE(tapAt(*forSale, 19));
    EXPECT_TRUE(tapAt(*forSale, 100));
    EXPECT_FALSE(tapAt(*mine, 100));
    EXPECT_FALSE(tapAt(*mine, 125));
    EXPECT_TRUE(tapAt(*mine, 126));
}

}  // namespace

#include "game/character/CzamCharacter.h"
#include "game/core/cZamPlistManager.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/furniture/FurnituresManager.h"
#include "game/furniture/shop/UIDecoShopDP.h"
#include "game/furniture/shop/UIPetShop.h"
#include "game/screens/legacy/deco/UIDecoShopNew.h"
#include "game/screens/shop/ShopWidgets.h"
#include "tests/support/BakedTables.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <filesystem>

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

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
        if (size % 2) EXPECT_EQ(std::ssize(edge), 2 * size - 1) << size;
        if (size % 2) EXPECT_EQ(edge[size - 1], UIDecoShopNew::getPointBottomShopTile(size)) << size;
    }
}

TEST(ShopFloor, TheLevelOfAFloorIsThatOfTheLastRowOfItsSize) {
    cZamPlistManager::GetInstance()->setTable(Table::ShopExtend, {{{"ShopLevel", "1"}, {"X", "20"}, {"Y", "20"}},
                                                                  {{"ShopLevel", "2"}, {"X", "22"}, {"Y", "22"}},
                                                                  {{"ShopLevel", "3"}, {"X", "22"}, {"Y", "21"}}});
    EXPECT_EQ(UIDecoShopNew::getShopLevelWithShopSize(22), 2);
    EXPECT_EQ(UIDecoShopNew::getShopLevelWithShopSize(21), 0);
}

TEST(ShopCards, TheTaskBubbleIsWrittenOnceAndOnlyForAPieceWithTasks) {
    sandbox::loadTables();
    engine::Scene* stage = sandbox::showScene();
    const auto card = [stage](int type) {
        const Ref<UIDecoShopDP> cell = makeRef<UIDecoShopDP>(*FurnituresManager::getInstance()->getItemByID(type));
        cell->loadSprite();
        stage->addChild(cell);
        return cell;
    };
    const Ref<UIDecoShopDP> oven = card(10007), plant = card(5001);
    oven->setTaskInfoBubbleText();
    const Ref<Sprite> ovenBubble = makeRef<Sprite>(), plantBubble = makeRef<Sprite>();
    oven->setTaskInfoBubble(ovenBubble);
    plant->setTaskInfoBubble(plantBubble);
    oven->setTaskInfoBubbleText();
    oven->setTaskInfoBubbleText();
    plant->setTaskInfoBubbleText();
    EXPECT_EQ(ovenBubble->getChildren().size(), 9u);
    EXPECT_EQ(plantBubble->getChildren().size(), 0u);

    oven->onBtnQuestion();
    EXPECT_FALSE(ovenBubble->isVisible());
    oven->onBtnQuestion();
    EXPECT_TRUE(ovenBubble->isVisible());

    auto* icon = make<Sprite>();
    icon->setContentSize({20, 10});
    auto* label = makeLabel("100", {});
    oven->setPosCenterByLayer(icon, nullptr, {50, 50});
    EXPECT_EQ(icon->getParent(), nullptr);
    oven->setPosCenterByLayer(icon, label, {50, 50});
    ASSERT_NE(icon->getParent(), nullptr);
    EXPECT_EQ(icon->getParent(), label->getParent());
    EXPECT_EQ(icon->getParent()->getPosition(), (Point{50, 50}));
    EXPECT_EQ(icon->getParent()->getContentSize().width, 20 + label->getContentSize().width);
}

// Every text of the node and of what it holds.
std::vector<std::string> textsIn(const Node& node) {
    std::vector<std::string> found;
    for (const Ref<Node>& child : node.getChildren()) {
        if (const auto* label = dynamic_cast<const Label*>(child.get())) found.push_back(label->getString());
        for (std::string& text : textsIn(*child)) found.push_back(std::move(text));
    }
    return found;
}

TEST(ShopCards, AStoredSetPieceShowsNoBonusAndNoNoteOfAFinishedUpgrade) {
    sandbox::loadTables();
    engine::Scene* stage = sandbox::showScene();
    constexpr int kOven = 10007, kStrawberryOven = 12001, kLevel = 3;
    for (const int type : {kOven, kStrawberryOven}) {
        const InvenFurnitureInfo owned{7, type, kLevel, 1};
        const Ref<UIDecoShopDP> cell =
            makeRef<UIDecoShopDP>(*FurnituresManager::getInstance()->getItemByID(type), &owned);
        cell->loadSprite();
        stage->addChild(cell);
        const std::vector<std::string> texts = textsIn(*cell);
        if (type == kOven) {
            EXPECT_THAT(texts, Contains("完成升級！"));
            EXPECT_THAT(texts, Contains("2%UP"));
        } else {
            EXPECT_THAT(texts, Not(Contains("完成升級！")));
            EXPECT_THAT(texts, Not(Contains(testing::AnyOf("Lv3", testing::HasSubstr("%UP")))));
        }
    }
}

TEST(ShopCards, APetCardAndACribCardShowTheirAnimalAndTheBaby) {
    sandbox::loadTables();
    engine::Scene* stage = sandbox::showScene();
    constexpr int kShibaInu = 20001, kCrib = 30000;
    for (const int type : {kShibaInu, kCrib}) {
        const Ref<UIPetShopDP> cell = makeRef<UIPetShopDP>(*FurnituresManager::getInstance()->getItemByID(type));
        cell->loadSprite();
        stage->addChild(cell);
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

}  // namespace

/*
 * Checks the catalogue of furniture categories by number, then the cards that the shop's screen
 * lays out from it.
 */
#include "game/furniture/shop/UIDecoShopCategory.h"
#include "game/ui/cUICustomScroll.h"
#include "tests/support/BakedTables.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

namespace {

TEST(CatFurniture, EightCategoriesInTwoRows) {
    // Numbers run from 1 to 8, and those just outside give null.
    EXPECT_EQ(getCatalogData(0), nullptr);
    EXPECT_EQ(getCatalogData(9), nullptr);
    const auto beds = getCatalogData(2);
    ASSERT_NE(beds, nullptr);
    EXPECT_EQ(beds->name, "貓窩");
    EXPECT_EQ(beds->kind, 9);
    EXPECT_EQ(beds->imageFile, "furniture_category05.png");

    sandbox::loadTables();
    engine::Scene* stage = sandbox::showScene();
    const Ref<UIDecoShopCategory> screen = makeRef<UIDecoShopCategory>();
    stage->addChild(screen);
    const auto cards = screen->getList()->getItems<UIDecoShopCategoryDP>();
    ASSERT_EQ(cards.size(), 8u);
    // Cards fill a column of two before moving right by 255. Card 5 is in column 5 / 2 = 2, at x
    // 510, and being odd takes the second row, at y 148.
    EXPECT_EQ(cards[0]->getPosition(), (Point{0, 1}));
    EXPECT_EQ(cards[1]->getPosition(), (Point{0, 148}));
    EXPECT_EQ(cards[5]->getPosition(), (Point{510, 148}));
    EXPECT_EQ(cards[6]->getPosition(), (Point{765, 1}));
    EXPECT_EQ(cards[7]->getRecord()->name, "玩具");
}

}  // namespace

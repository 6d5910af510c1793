/*
 * Checks the notices shown when a piece of furniture reaches a level, becomes available or
 * completes a collection. The fixture swaps in a furniture table of three pieces, a test sets the
 * owned level, and open() puts a notice on a live scene. What the notice says is then read from
 * its child labels and sprites, by text or by position. The hand-over test also presses OK and
 * looks at the two furniture inventories, which are singletons that keep their content from one
 * step of a test to the next.
 */
#include "game/core/cZamPlistManager.h"
#include "game/data/furniture/FurnitureInven.h"
#include "game/data/furniture/FurnitureOwnInven.h"
#include "game/furniture/shop/PopupFurNotification.h"
#include "tests/support/BakedTables.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

namespace {

// Piece 1 reaches level 3 at most and is followed by piece 2; piece 3 has no successor.
class FurnitureNotice : public testing::Test {
protected:
    // The order matters: loadTables fills the tables with the baked data, and setTable then
    // replaces the furniture table, so that levels, grades and successors are the ones written
    // here.
    FurnitureNotice() {
        sandbox::loadTables();
        sandbox::installPatched({"/Icon_Resources/Icon_Furniture"});
        cZamPlistManager::GetInstance()->setTable(
            Table::Furnitures, {{{"ObjectNum", "1"},
                                 {"ImgNum", "10007"},
                                 {"Name", "烤箱"},
                                 {"LearnXP", "105"},
                                 {"IcMaxFurnitureNum", "3"},
                                 {"NewFurniture", "2"}},
                                {{"ObjectNum", "2"}, {"ImgNum", "10014"}, {"Name", "星星烤箱"}, {"Grade", "2"}},
                                {{"ObjectNum", "3"},
                                 {"ImgNum", "12001"},
                                 {"Name", "草莓烤箱"},
                                 {"Grade", "5"},
                                 {"IcMaxFurnitureNum", "3"}}});
        stage = sandbox::showScene();
    }

    // The stage holds the notice once it is added, so the returned pointer is good for as long as
    // the notice stays on the stage.
    PopupFurNotification* open(int id, POPUP_FUR_NOTI_STATE kind) {
        auto* notice = make<PopupFurNotification>(id, kind);
        stage->addChild(notice);
        return notice;
    }

    // Looks at direct children only; a label nested deeper would not be listed.
    static std::vector<std::string> texts(const Node& node) {
        std::vector<std::string> found;
        for (const Ref<Node>& child : node.getChildren())
            if (const auto* label = dynamic_cast<const Label*>(child.get())) found.push_back(label->getString());
        return found;
    }

    engine::Scene* stage = nullptr;
};

TEST_F(FurnitureNotice, ALevelNoticeDrawsItsBonusDigitsFromTheRight) {
    FurnitureOwnInven::getInstance()->set(1, 2, 1);
    PopupFurNotification* notice = open(1, POPUP_FUR_NOTI_STATE::LevelReached);
    EXPECT_THAT(texts(*notice), testing::IsSupersetOf({"家具 レベル2", "達成おめでとう！", "烤箱"}));
    std::vector<float> digits;
    // The bonus is made of separate nodes without names, so they are told apart by their height of
    // 74. ElementsAre fixes their number and their order among the children as well as their
    // places.
    for (const Ref<Node>& child : notice->getChildren())
        if (child->getPosition().y == 74) digits.push_back(child->getPosition().x);
    EXPECT_THAT(digits, testing::ElementsAre(172, 182, 193));
    sandbox::shot("furniture-level-notice");
}

TEST_F(FurnitureNotice, ANewPieceIsNamedByItsGrade) {
    EXPECT_THAT(texts(*open(2, POPUP_FUR_NOTI_STATE::NewFurniture)),
                testing::IsSupersetOf({"上級", "家具の獲得おめでとう！", "今からストアで購入できます！"}));
    // Grade 2 above reads 上級, while grade 5 falls back to the ordinary 一般: a higher number does
    // not mean a higher title.
    EXPECT_THAT(texts(*open(3, POPUP_FUR_NOTI_STATE::NewFurniture)), testing::Contains("一般"));
    sandbox::shot("furniture-new-notice");
}

TEST_F(FurnitureNotice, AtTheHighestLevelTheSuccessorIsHandedOverOnTheDevice) {
    // Piece 3 is at its highest level, 3 of 3, but names no successor, so OK hands nothing over.
    FurnitureOwnInven::getInstance()->set(3, 3, 1);
    open(3, POPUP_FUR_NOTI_STATE::LevelReached)->onBtnOK();
    EXPECT_EQ(FurnitureInven::getInstance()->get(2), nullptr);

    // Level 2 of 3 is too early, although piece 1 does have a successor. The inventories are not
    // cleared between the steps, so the step that hands piece 2 over has to come last.
    FurnitureOwnInven::getInstance()->set(1, 2, 1);
    open(1, POPUP_FUR_NOTI_STATE::LevelReached)->onBtnOK();
    EXPECT_EQ(FurnitureOwnInven::getInstance()->get(2), nullptr);

    FurnitureOwnInven::getInstance()->set(1, 3, 1);
    open(1, POPUP_FUR_NOTI_STATE::LevelReached)->onBtnOK();
    // The successor must arrive in both inventories, the record of owned pieces and the stock.
    EXPECT_NE(FurnitureOwnInven::getInstance()->get(2), nullptr);
    EXPECT_NE(FurnitureInven::getInstance()->get(2), nullptr);
}

// Each notice's headline is one line in one type size: where the title shrinks to fit its room, the cheer after it
// shrinks with it, and neither half reaches past the window's left edge.
TEST_F(FurnitureNotice, TheHeadlinesTwoHalvesStandInOneTypeSize) {
    // The level title is built from the owned level, so without this entry the text "家具 レベル2"
    // would not be found below.
    FurnitureOwnInven::getInstance()->set(1, 2, 1);
    struct Case {
        int id;
        POPUP_FUR_NOTI_STATE kind;
        const char* title;
        const char* cheer;
    };
    const Case cases[] = {
        {3, POPUP_FUR_NOTI_STATE::CollectionComplete, "スペシャル家具コレクション完成！", "達成おめでとう！"},
        {1, POPUP_FUR_NOTI_STATE::LevelReached, "家具 レベル2", "達成おめでとう！"},
        {2, POPUP_FUR_NOTI_STATE::NewFurniture, "上級", "家具の獲得おめでとう！"},
    };
    for (const Case& c : cases) {
        const PopupFurNotification* notice = open(c.id, c.kind);
        const Label *title = nullptr, *cheer = nullptr;
        for (const Ref<Node>& child : notice->getChildren()) {
            if (const auto* label = dynamic_cast<const Label*>(child.get())) {
                if (label->getString() == c.title) title = label;
                if (label->getString() == c.cheer) cheer = label;
            }
        }
        // Labels are matched by their exact text, and either pointer stays null when the wording
        // differs. The assertion stops the test before the null is used.
        ASSERT_TRUE(title && cheer) << c.title;
        EXPECT_FLOAT_EQ(cheer->getScale(), title->getScale()) << c.title;
        // The title is placed by its right end, so its left edge is its x less its scaled width:
        // at x 100 with a width of 150 and a scale of 0.6 the edge would be at 10.
        EXPECT_GE(title->getPosition().x - title->getContentSize().width * title->getScale(), 0) << c.title;
    }
}

}  // namespace

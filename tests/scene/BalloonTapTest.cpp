// A tap on a balloon belongs to the balloon, whoever stands or whatever lies under it; and no window lies over one.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "game/character/GCharacterManager.h"
#include "game/character/balloon/BalloonKind.h"
#include "game/character/balloon/BalloonLayout.h"
#include "game/character/balloon/CStateBalloon.h"
#include "game/core/Layers.h"
#include "game/core/ZamSpriteMap.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneTouch.h"
#include "game/ui/ZamBaseLayer.h"
#include "tests/character/CharacterContent.h"
#include "tests/support/MapFixture.h"

namespace {

using namespace sandbox;

// The home drawn in a game scene with its HUD, and two passers-by in front of it.
class BalloonTaps : public testing::Test {
protected:
    BalloonTaps() {
        loadTables();
        installPatched({"/Tile", "/Furniture"});
        installCharacterContent();
        engine::Scene* scene = showScene();
        scene->addChild(makeRef<Layer>(), 0, tag::kMapLayer);
        scene->addChild(game, 0, tag::kGameLayer);
        ZamGameData::sharedData()->setM_recentOpenRoom(8);
        game->init();
        game->initVariable();
        loadSampleHome(map);
        map.showWallsOf(kNoRoom);
        caller = &addPasserby();
        game->AddStateBalloonWithKind(balloon::kStrolling, caller);
        bystander = &addPasserby();
    }

    GCharacter& addPasserby() {
        GCharacter* person = game->getM_charManager()->getM_character(
            game->addPlayer(PeopleType::Passerby, kShopOrigin.x, kShopOrigin.y, 0, 0, 0));
        EXPECT_NE(person, nullptr);
        return *person;
    }

    GameSceneTouch& touch() const { return *game->getM_isGameSceneTouch(); }
    Sprite* balloon() const { return caller->getM_stateBalloon()->GetSprite(); }
    Point balloonMiddle() const { return ZamUtility::getRectInMap(balloon()).center(); }

    // Moves the node so that the point it gives comes to the target; the map scales both axes alike.
    static void bring(Node* node, const std::function<Point()>& where, Point target) {
        const Point before = where();
        node->setPosition(node->getPosition() + Point{1, 1});
        const float scale = where().x - before.x;
        node->setPosition(node->getPosition() - Point{1, 1} + (target - before) * (1 / scale));
    }

    Ref<GameScene> game = makeRef<GameScene>();
    CIsometricMap& map = *CIsometricMap::sharedMap();
    GCharacter* caller = nullptr;
    GCharacter* bystander = nullptr;
};

// The one who comes later in the list stands under the balloon, and the balloon's owner still takes the touch.
TEST_F(BalloonTaps, TheBalloonsOwnerHoldsATouchOverSomeoneElse) {
    Node* figure = bystander->getM_zamCharacter();
    const auto body = [&] { return ZamUtility::getRectInMapWithCharacterSprite(figure, 30, 40, 10, 0).center(); };
    const Point onBalloon = balloonMiddle();
    bring(figure, body, onBalloon);
    ASSERT_TRUE(touch().hitsBalloonOf(*caller, onBalloon));
    ASSERT_TRUE(GameSceneTouch::hitsBodyOf(*bystander, onBalloon));

    game->grabCharacterAt(onBalloon);
    EXPECT_EQ(game->getM_charManager()->getTouchedCharacter(), caller);

    const Point aside = onBalloon + Point{0, -150};
    bring(figure, body, aside);
    game->grabCharacterAt(aside);
    EXPECT_EQ(game->getM_charManager()->getTouchedCharacter(), bystander) << "away from the balloon the figure counts";
}

// A finger that goes down on a balloon over a piece of furniture leaves the piece unselected; a hidden balloon
// lets the piece be selected.
TEST_F(BalloonTaps, AFingerOnABalloonSelectsNoFurnitureUnderIt) {
    const Furniture* piece = nullptr;
    for (const Ref<Furniture>& candidate : CFurnitureMng::sharedMng()->getM_furnitureObjectIDList()) {
        if (candidate->getM_sprite() && map.isRealShopTile(candidate->getTilePos())) piece = candidate;
    }
    ASSERT_NE(piece, nullptr);
    const Point onPiece = ZamUtility::getRectInMap(piece->getM_sprite()).center();
    bring(
        balloon(), [&] { return balloonMiddle(); }, onPiece);
    ASSERT_TRUE(touch().hitsBalloonOf(*caller, onPiece));

    touch().touchBeganGameTouch(onPiece);
    EXPECT_FALSE(map.getM_isFurnitureSelected());

    balloon()->setVisible(false);
    touch().touchBeganGameTouch(onPiece);
    EXPECT_TRUE(map.getM_isFurnitureSelected());
}

// A balloon goes out from under every window over the map that draws more than a tooltip, though less than a
// backdrop: on the game layer, on the scene in front of it, or a popup of a screen of the map such as the visit's HUD.
// One that a window covers in large part goes out of the screen until the window closes.
TEST_F(BalloonTaps, NoBalloonShowsFromUnderAWindow) {
    Node* mapLayer = game->getLayerMap();
    const Ref<Node> owner = makeRef<Node>();
    Node* bubble = make<Node>();
    bubble->setContentSize({30, 30});
    bubble->setAnchorPoint(kAnchorCenter);
    mapLayer->addChild(bubble);
    BalloonLayout::getInstance()->place(owner, bubble, mapLayer->convertToNodeSpace(kWindowSize.center()));
    runFrames(2);
    const Rect around{kWindowSize.center() - Point{90, 90}, Size{180, 180}};
    const auto showsUnder = [&] {
        const Rect shown = bubble->worldBox().intersection(around);
        return shown.width > 1 && shown.height > 1;
    };
    ASSERT_TRUE(showsUnder());
    Node* onScene = director().getRunningScene();
    auto* visitHud = make<ZamBaseLayer>();
    game->addChild(visitHud, zorder::kPanel, tagOf(GAME_POPUP_STATE::Visiting));
    const std::pair<Node*, const char*> places[] = {
        {game.get(), "on the game layer"}, {onScene, "on the scene"}, {visitHud, "in the visit's HUD"}};
    for (const auto& [parent, where] : places) {
        auto* window = make<ZamBaseLayer>();
        Node* board = make<Node>();
        board->setPosition(around.origin());
        board->setContentSize(around.size());
        window->addChild(board);
        parent->addChild(window, zorder::kPopup);
        runFrames(2);
        EXPECT_FALSE(showsUnder()) << where;
        window->removeFromParent();
        runFrames(2);
        EXPECT_TRUE(showsUnder()) << where << ", once it has closed";
    }
}

}  // namespace

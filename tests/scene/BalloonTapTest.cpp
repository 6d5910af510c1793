// A tap on a balloon belongs to the balloon, whoever stands or whatever lies under it; no window lies over one; and
// a help balloon's finger taps inside it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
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
#include "tests/support/HomeScene.h"

namespace {

using namespace sandbox;

// The home drawn in a game scene with its HUD, and two passers-by in front of it.
class BalloonTaps : public testing::Test {
protected:
    BalloonTaps() {
        showHomeScene(*game);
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

    // A balloon of its own owner laid out in the middle of the window.
    Node* bubbleInTheMiddle() {
        Node* mapLayer = game->getLayerMap();
        Node* bubble = make<Node>();
        bubble->setContentSize({30, 30});
        bubble->setAnchorPoint(kAnchorCenter);
        mapLayer->addChild(bubble);
        BalloonLayout::getInstance()->place(bubbleOwner, bubble, mapLayer->convertToNodeSpace(kWindowSize.center()));
        return bubble;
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
    Ref<Node> bubbleOwner = makeRef<Node>();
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
    Node* bubble = bubbleInTheMiddle();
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

// Each balloon in a crowd has a keeper on the game layer that draws nothing itself; among a hundred of them a window
// that has no parts of its own still counts: the balloon under it goes, and the scene's shade lies right under it.
TEST_F(BalloonTaps, AWindowWithNoPartsCountsAmongTheKeepersOfACrowdsBalloons) {
    Node* bubble = bubbleInTheMiddle();
    for (int keeper = 0; keeper < 100; ++keeper) game->addChild(makeRef<CStateBalloon>());
    runFrames(2);
    const auto shows = [&] { return !bubble->worldBox().intersection(Rect{{}, kWindowSize}).empty(); };
    ASSERT_TRUE(shows());

    auto* window = make<ZamBaseLayer>();  // larger than a backdrop, so that it is shaded while one plays
    window->setContentSize({400, 300});
    window->setPosition(kWindowSize.center() - Point{200, 150});
    game->addChild(window, zorder::kPopup);
    for (int keeper = 0; keeper < 100; ++keeper) game->addChild(makeRef<CStateBalloon>());
    runFrames(2);
    EXPECT_FALSE(shows());
    game->shadeBehindFrontWindow();  // as it does just before drawing
    const auto& children = game->getChildren();
    const auto at = std::ranges::find(children, window, &Ref<Node>::get);
    ASSERT_NE(at, children.begin());
    EXPECT_TRUE(isShade(*at[-1])) << "the scene's shade lies right under the window";

    window->removeFromParent();
    runFrames(2);
    EXPECT_TRUE(shows());
}

// Round a clerk's task the map plays on, and the task's small card is no window to dim behind; but as the screen of the
// popup state it hides the balloon under it all the same. A control of the same size at the popups' depth, such as an
// icon pulsing over the map, is no window and leaves the balloon where it stands.
TEST_F(BalloonTaps, TheCardOfTheTaskHidesTheBalloonUnderItAndAnIconDoesNot) {
    Node* bubble = bubbleInTheMiddle();
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::TaskPopup);
    runFrames(2);
    const Rect drawnAt = bubble->worldBox();
    const Rect card{kWindowSize.center() - Point{50, 50}, Size{100, 100}};  // smaller than a tooltip
    const std::pair<int, bool> cases[] = {{tagOf(GAME_POPUP_STATE::TaskPopup), true}, {10000, false}};
    for (const auto& [tag, hides] : cases) {
        SCOPED_TRACE(tag);
        auto* screen = make<ZamBaseLayer>();
        Node* board = make<Node>();
        board->setPosition(card.origin());
        board->setContentSize(card.size());
        screen->addChild(board);
        game->addChild(screen, zorder::kPopup + 316, tag);
        // Pulsing, as an icon does, frame after frame.
        for (int frame = 0; frame < 4; ++frame) {
            board->setScale(1 + 0.02f * static_cast<float>(frame % 2));
            runFrames(1);
            EXPECT_EQ(bubble->worldBox().intersects(card), !hides) << frame;
            if (!hides) EXPECT_EQ(bubble->worldBox(), drawnAt) << frame;
        }
        screen->removeFromParent();
        runFrames(2);
        EXPECT_EQ(bubble->worldBox(), drawnAt) << "once it has closed";
    }
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::Play);
}

// A help balloon's pointing finger taps inside its bubble, as it stands and at both ends of its pulse: every point that
// the hand paints lies on the bubble's own paint, none on the room under the bubble's corner. A passer-by near the top
// of the map talks in the flat bubble, one lower down in the bubble with a tail.
TEST_F(BalloonTaps, AHelpBalloonsFingerTapsInsideItsBubble) {
    constexpr float kStep = 0.5f;           // points, one pixel
    constexpr std::uint8_t kPainted = 128;  // of alpha
    const auto alphaAt = [](const Sprite& picture, Point world) {
        const Point local = picture.convertToNodeSpace(world);
        const Rect frame = picture.getTextureRect();
        if (local.x < 0 || local.y < 0 || local.x >= frame.width || local.y >= frame.height) return std::uint8_t{0};
        return picture.getTexture()
            ->image()
            .pixel(static_cast<int>((frame.x + local.x) * kContentScale),
                   static_cast<int>((frame.y + frame.height - local.y) * kContentScale))
            .a;
    };
    std::set<std::string> bubbles;
    for (const int row : {1, 12}) {
        caller->setCurrentTile(TilePos{kShopOrigin.x, row});
        caller->getM_stateBalloon()->BalloonWithKindTalk(balloon::kTalkBase, caller, balloon::kPermanent, 0, true);
        Sprite* bubble = balloon();
        ASSERT_TRUE(bubble) << row;
        bubbles.insert(bubble->getTexture()->name());
        Sprite* finger = nullptr;
        for (const auto& child : bubble->getChildren())
            if (auto* sprite = dynamic_cast<Sprite*>(child.get());
                sprite && sprite->getTexture() && sprite->getTexture()->name().find("finger") != std::string::npos)
                finger = sprite;
        ASSERT_TRUE(finger) << row;
        // As it stands, and at both ends of its pulse: swelled and turned one way, shrunk and turned the other.
        for (const auto& [scale, degrees] : {std::pair{1.f, 0.f}, {1.2f, 5.f}, {0.8f, -5.f}}) {
            finger->setScale(scale);
            finger->setRotation(degrees);
            int painted = 0, off = 0;
            const Size size = finger->getContentSize();
            for (float y = kStep / 2; y < size.height; y += kStep)
                for (float x = kStep / 2; x < size.width; x += kStep) {
                    const Point world = finger->convertToWorldSpace({x, y});
                    if (alphaAt(*finger, world) < kPainted) continue;
                    ++painted;
                    if (alphaAt(*bubble, world) < kPainted) ++off;
                }
            EXPECT_GT(painted, 0) << row;
            EXPECT_EQ(off, 0) << "row " << row << ", " << bubble->getTexture()->name() << ", at " << scale << ": "
                              << off << " of " << painted;
        }
    }
    EXPECT_EQ(bubbles.size(), 2u) << "the flat bubble and the one with a tail";
}

}  // namespace

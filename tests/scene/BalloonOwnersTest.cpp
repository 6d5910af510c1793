// A balloon over someone goes where its owner goes and lasts as long as it: through a crowd's frames in which owners
// are moved every way there is, go, and other things die.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "game/character/GCharacterManager.h"
#include "game/character/balloon/BalloonKind.h"
#include "game/character/balloon/CStateBalloon.h"
#include "tests/support/HomeScene.h"

namespace {

using namespace sandbox;

class BalloonOwners : public testing::Test {
protected:
    BalloonOwners() { showHomeScene(*game); }

    Ref<GameScene> game = makeRef<GameScene>();
};

// The owners, without a behaviour of their own, step about by hand and go in two ways: the game lets their balloons go
// with them, or an owner is deleted while its balloon stays. Meanwhile other things that someone watched die, and every
// owner still lives.
TEST_F(BalloonOwners, ABalloonLeavesAtTheFirstFrameAfterItsOwnerWentAndNotBefore) {
    constexpr int kCrowd = 40, kFrames = 120;
    struct Hung {
        int index;
        Weak<CzamCharacter> figure;
        Weak<CStateBalloon> balloon;
    };
    std::vector<Hung> crowd;
    for (int i = 0; i < kCrowd; ++i) {
        const TilePos tile = kShopOrigin.shifted(i % 6, i / 6 % 5);
        const int index = game->addPlayer(i % 3 ? PeopleType::Clerk : PeopleType::Guest, tile.x, tile.y, i % 2, 0, 0);
        GCharacter* person = game->getM_charManager()->getM_character(index);
        ASSERT_NE(person, nullptr);
        person->getM_zamCharacter()->unscheduleAll();  // no behaviour of its own hides or replaces the balloon
        game->AddStateBalloonWithKind(balloon::kStrolling, person, balloon::kPermanent);
        crowd.push_back({index, person->getM_zamCharacter(), person->getM_stateBalloon()});
    }
    std::mt19937 chance(7);
    int orphaned = 0, othersDied = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        std::vector<const Hung*> goneBefore;
        for (const Hung& hung : crowd) {
            CzamCharacter* figure = hung.figure.get();
            if (!figure) continue;
            if (chance() % 4 == 0) figure->setPosition(figure->getPosition() + Point{1, -0.5f});
            if (chance() % 23 != 0) continue;
            GCharacter* person = game->getM_charManager()->getM_character(hung.index);
            if (chance() % 2) person->setM_stateBalloon(nullptr);  // let go of it: it stays in the scene
            game->getM_charManager()->deleteChar(hung.index);
        }
        if (chance() % 3 == 0) {
            const Ref<Node> watched = makeRef<Node>();
            const Weak<Node> watch = watched.get();
            ++othersDied;
        }
        drainAutoreleasePool();
        for (const Hung& hung : crowd) {
            if (hung.figure.get() || !hung.balloon.get()) continue;
            ASSERT_TRUE(game->IsBalloonObject(hung.balloon.get()));
            goneBefore.push_back(&hung);
        }
        orphaned += static_cast<int>(goneBefore.size());
        runFrames(1);
        for (const Hung& hung : crowd) {
            const bool listed = hung.balloon.get() && game->IsBalloonObject(hung.balloon.get());
            EXPECT_EQ(listed, hung.figure.get() != nullptr) << "the balloon of character " << hung.index;
        }
    }
    EXPECT_GT(orphaned, 3) << "owners gone under a balloon that stayed";
    EXPECT_GT(othersDied, 10);
}

// Whichever way a figure is moved, and the map under it, the figure shows exactly while the map has its place in
// view, and its balloon reads where it stands.
TEST_F(BalloonOwners, AFigureMovedAnyWayShowsWhileInViewAndItsBalloonKnowsWhereItStands) {
    constexpr int kCrowd = 12, kFrames = 90;
    CIsometricMap& map = *CIsometricMap::sharedMap();
    Node* mapLayer = game->getLayerMap();
    std::vector<CzamCharacter*> crowd;
    for (int i = 0; i < kCrowd; ++i) {
        const TilePos tile = kShopOrigin.shifted(i % 4, i / 4);
        GCharacter* person =
            game->getM_charManager()->getM_character(game->addPlayer(PeopleType::Clerk, tile.x, tile.y, i % 2, 0, 0));
        ASSERT_NE(person, nullptr);
        person->getM_zamCharacter()->unscheduleAll();  // moved by nothing but this test
        crowd.push_back(person->getM_zamCharacter());
    }
    using Move = void (*)(CzamCharacter&, int step);
    const Move kMoves[] = {
        [](CzamCharacter& f, int step) {
            f.setPosition(f.getPosition() + Point{0.5f * step, -0.25f * step});
        },
        [](CzamCharacter& f, int step) { f.setPositionX(f.getPosition().x - 40.f * step); },
        [](CzamCharacter& f, int step) { f.setPositionY(f.getPosition().y + 30.f * step); },
        [](CzamCharacter& f, int step) { f.setCoord(f.getPosition().x + step, f.getPosition().y - step); },
        [](CzamCharacter& f, int step) {
            f.runAction(act::moveBy(0.1f, {60.f * step, 0}));
        },
    };
    std::mt19937 chance(11);
    int shown = 0, hidden = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        for (CzamCharacter* figure : crowd) {
            const int step = static_cast<int>(chance() % 5) - 2;
            if (chance() % 3 == 0) kMoves[chance() % std::size(kMoves)](*figure, step);
            if (chance() % 17 == 0) figure->m_isShowable = !figure->m_isShowable;
        }
        if (frame % 15 == 0) mapLayer->setPosition(mapLayer->getPosition() + Point{frame % 30 ? -250.f : 250.f, 0});
        runFrames(1);
        for (CzamCharacter* figure : crowd) {
            EXPECT_EQ(figure->getCoord(), figure->getPosition());
            figure->checkVisible();
            EXPECT_EQ(figure->isVisible(), figure->m_isShowable && map.isSpriteInVisibleAreaCharac(figure));
            ++(figure->isVisible() ? shown : hidden);
        }
    }
    EXPECT_GT(shown, kFrames);
    EXPECT_GT(hidden, kFrames);
}

// A balloon over a figure that shows nothing, out of sight or still loading, waits hidden, and shows again with the
// figure: the same pictures as before.
TEST_F(BalloonOwners, ABalloonWaitsHiddenWhileItsFigureShowsNothing) {
    constexpr int kLoadingFrames = 120;
    GCharacter* person = game->getM_charManager()->getM_character(
        game->addPlayer(PeopleType::Clerk, kShopOrigin.x, kShopOrigin.y, 0, 0, 0));
    ASSERT_NE(person, nullptr);
    CzamCharacter* figure = person->getM_zamCharacter();
    // The map brings the figure to the middle of the window.
    Node* mapLayer = game->getLayerMap();
    const Point offCentre = figure->getParent()->convertToWorldSpace(figure->getPosition()) - kWindowSize.center();
    mapLayer->setPosition(mapLayer->getPosition() - offCentre);
    game->AddStateBalloonWithKind(balloon::kStrolling, person, balloon::kPermanent);
    for (int frame = 0; frame < kLoadingFrames && !figure->isDrawn(); ++frame) runFrames(1);
    ASSERT_TRUE(figure->isDrawn());
    figure->unscheduleAll();  // shown and hidden by nothing but this test
    const Sprite* bubble = person->getM_stateBalloon()->GetSprite();
    ASSERT_NE(bubble, nullptr);
    const auto shown = [&] {
        std::vector<const Node*> nodes;
        for (const Ref<Node>& child : mapLayer->getChildren())
            if (child != figure && child->isVisible()) nodes.push_back(child);
        return nodes;
    };
    const std::vector<const Node*> before = shown();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        figure->setVisible(false);
        runFrames(2);
        std::vector<const Node*> waiting = shown();
        waiting.push_back(bubble);
        EXPECT_TRUE(std::ranges::is_permutation(waiting, before));
        figure->setVisible(true);
        runFrames(1);
        EXPECT_EQ(shown(), before);
    }
}

// A balloon over a figure that stands still and shown shows exactly while the figure draws something, whatever
// changes what it draws: its parts losing their pictures, a new pose, clothes taken off, the frames that bring the
// pictures back. Most frames change nothing, and the balloons have nothing to do but wait for the next change.
TEST_F(BalloonOwners, ABalloonOverAStillFigureShowsExactlyWhileTheFigureDrawsWhateverChangesIt) {
    constexpr int kCrowd = 4, kFrames = 240, kLoadingFrames = 120;
    constexpr std::int64_t kLongerThanTheTest = 3'600'000;  // milliseconds
    using Change = void (*)(CzamCharacter&);
    const Change kChanges[] = {
        [](CzamCharacter& f) {
            for (CbaseSprite* part : f.drawList()) part->changeClotheAndRemoveResource();
        },
        [](CzamCharacter& f) {
            if (!f.drawList().empty()) f.drawList().front()->changeClotheAndRemoveResource();
        },
        [](CzamCharacter& f) { f.setAnimation(anim::kStretch, CzamCharacter::kMirrored); },
        [](CzamCharacter& f) { f.delClothesWithSubParts(part::kHat); },
        [](CzamCharacter& f) { f.setAnimation(anim::kIdle); },
    };
    struct Hung {
        CzamCharacter* figure;
        const Node* bubble;
    };
    std::vector<Hung> crowd;
    for (int i = 0; i < kCrowd; ++i) {
        const TilePos tile = kShopOrigin.shifted(3 * i, 6);
        GCharacter* person =
            game->getM_charManager()->getM_character(game->addPlayer(PeopleType::Clerk, tile.x, tile.y, i % 2, 0, 0));
        ASSERT_NE(person, nullptr);
        person->waitThen(kLongerThanTheTest, AIStep::None);  // no behaviour of its own replaces the balloon
        game->AddStateBalloonWithKind(balloon::kStrolling, person, balloon::kPermanent);
        crowd.push_back({person->getM_zamCharacter(), person->getM_stateBalloon()->GetSprite()});
        ASSERT_NE(crowd.back().bubble, nullptr);
    }
    Node* mapLayer = game->getLayerMap();
    const Point offCentre = crowd[1].figure->convertToWorldSpace({}) - kWindowSize.center();
    mapLayer->setPosition(mapLayer->getPosition() - offCentre);
    const auto allDrawn = [&] { return std::ranges::all_of(crowd, [](const Hung& h) { return h.figure->isDrawn(); }); };
    for (int frame = 0; frame < kLoadingFrames && !allDrawn(); ++frame) runFrames(1);
    ASSERT_TRUE(allDrawn());
    for (const Hung& hung : crowd) hung.figure->unscheduleAll();  // changed by nothing but this test
    std::mt19937 chance(17);
    int changes = 0, drawn = 0, notDrawn = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        for (const Hung& hung : crowd) {
            if (chance() % 9 == 0) {
                kChanges[chance() % std::size(kChanges)](*hung.figure);
                ++changes;
            } else if (chance() % 4 == 0) {
                hung.figure->goOneFrame();  // which takes the steps towards the pictures missing
            }
        }
        runFrames(1);
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            const CzamCharacter& figure = *crowd[i].figure;
            ASSERT_TRUE(figure.isVisible());
            EXPECT_EQ(crowd[i].bubble->isVisible(), figure.isDrawn()) << "the balloon of figure " << i;
            ++(figure.isDrawn() ? drawn : notDrawn);
        }
    }
    EXPECT_GT(changes, kFrames / 3);
    EXPECT_GT(drawn, kFrames);
    EXPECT_GT(notDrawn, kFrames / 4);
}

// Off the stage a balloon's timer pauses, as a node's own do, even where it had nothing to do over a figure that
// stood still: it stays where it stands while its owner steps, and follows it once it is back on the stage.
TEST_F(BalloonOwners, ABalloonOffTheStageWaitsThereWhileItsStillOwnerStepsAndFollowsOnceBack) {
    constexpr int kLoadingFrames = 120, kStillFrames = 10;
    constexpr Point kStep{6, -3};
    GCharacter* person = game->getM_charManager()->getM_character(
        game->addPlayer(PeopleType::Clerk, kShopOrigin.x, kShopOrigin.y, 0, 0, 0));
    ASSERT_NE(person, nullptr);
    CzamCharacter* figure = person->getM_zamCharacter();
    Node* mapLayer = game->getLayerMap();
    mapLayer->setPosition(mapLayer->getPosition() - (figure->convertToWorldSpace({}) - kWindowSize.center()));
    game->AddStateBalloonWithKind(balloon::kStrolling, person, balloon::kPermanent);
    for (int frame = 0; frame < kLoadingFrames && !figure->isDrawn(); ++frame) runFrames(1);
    ASSERT_TRUE(figure->isDrawn());
    figure->unscheduleAll();  // moved by nothing but this test
    runFrames(kStillFrames);
    const Ref<CStateBalloon> balloon = person->getM_stateBalloon();
    const Node* bubble = balloon->GetSprite();
    ASSERT_NE(bubble, nullptr);
    const Point over = bubble->getPosition() - figure->getCoord();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const Point where = bubble->getPosition();
        balloon->removeFromParent(false);  // its timers kept
        figure->setPosition(figure->getPosition() + kStep);
        runFrames(2);
        EXPECT_EQ(bubble->getPosition(), where);
        game->addChild(balloon);
        runFrames(1);
        EXPECT_EQ(bubble->getPosition(), figure->getCoord() + over);
        runFrames(kStillFrames);
    }
}

// Frame after frame some of a crowd's owners step, some hide or show again and now and then one goes, while the
// others stand still and other things that someone watched die: each balloon stands over its owner as it stood at
// first, and its bubble shows exactly while the owner's figure does, whether the owner stood still for many frames or
// not; one over a hidden figure stands out of sight, and one whose owner went leaves at the next frame.
TEST_F(BalloonOwners, ABalloonKeepsOverItsOwnerThroughStepsAndStillFrames) {
    constexpr int kCrowd = 8, kFrames = 150, kLoadingFrames = 120;
    constexpr int kWobbleFrames = 90;                       // as a balloon comes
    constexpr std::int64_t kLongerThanTheTest = 3'600'000;  // milliseconds
    // Two rows, side by side across the window and far enough apart that the layout leaves the balloons where they
    // hang.
    constexpr int kColumns = 4, kApart = 2, kFirstRow = 6;
    struct Hung {
        int index;
        Weak<CzamCharacter> figure;
        Weak<CStateBalloon> balloon;
        const Node* bubble;
        Point over = {};  // the bubble's position from its owner's
        bool gone = false;
    };
    std::vector<Hung> crowd;
    Node* mapLayer = game->getLayerMap();
    for (int i = 0; i < kCrowd; ++i) {
        const int column = i % kColumns, row = i / kColumns;
        const TilePos tile = kShopOrigin.shifted((column + row) * kApart, kFirstRow + (row - column) * kApart);
        const int index = game->addPlayer(PeopleType::Clerk, tile.x, tile.y, i % 2, 0, 0);
        GCharacter* person = game->getM_charManager()->getM_character(index);
        ASSERT_NE(person, nullptr);
        person->waitThen(kLongerThanTheTest, AIStep::None);  // no behaviour of its own replaces the balloon
        game->AddStateBalloonWithKind(balloon::kStrolling, person, balloon::kPermanent);
        CStateBalloon* balloon = person->getM_stateBalloon();
        crowd.push_back({index, person->getM_zamCharacter(), balloon, balloon->GetSprite()});
        ASSERT_NE(crowd.back().bubble, nullptr);
    }
    // The map brings the middle of the crowd a little below the middle of the window, the balloons above them.
    constexpr Point kBelowMiddle{0, 50};
    Point middle;
    for (const Hung& hung : crowd) middle = middle + hung.figure->convertToWorldSpace({}) / kCrowd;
    mapLayer->setPosition(mapLayer->getPosition() - (middle - kWindowSize.center() + kBelowMiddle));
    const auto allDrawn = [&] { return std::ranges::all_of(crowd, [](const Hung& h) { return h.figure->isDrawn(); }); };
    for (int frame = 0; frame < kLoadingFrames && !allDrawn(); ++frame) runFrames(1);
    ASSERT_TRUE(allDrawn());
    runFrames(kWobbleFrames);
    for (Hung& hung : crowd) {
        hung.figure->unscheduleAll();  // moved, shown and hidden by nothing but this test
        hung.over = hung.bubble->getPosition() - hung.figure->getCoord();
        ASSERT_EQ(hung.over, crowd.front().over) << "the layout moved a balloon aside";
    }
    using Step = void (*)(CzamCharacter&, float by);
    const Step kSteps[] = {
        [](CzamCharacter& f, float by) {
            f.setPosition(f.getPosition() + Point{by, -by / 2});
        },
        [](CzamCharacter& f, float by) { f.setCoord(f.getPosition().x - by, f.getPosition().y); },
    };
    // Two owners go after standing still for a while; one lets go of its balloon first.
    struct Going {
        int frame, owner;
        bool letsGo;
    };
    constexpr Going kGoings[] = {{60, 6, false}, {100, 7, true}};
    std::mt19937 chance(13);
    int steps = 0, hidings = 0, stillFrames = 0, gone = 0, othersDied = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        for (Hung& hung : crowd) {
            if (hung.gone) continue;
            // Most stand still for many frames on end.
            if (chance() % 6 == 0) {
                const float by = static_cast<float>(chance() % 3) - 1.f;
                kSteps[chance() % std::size(kSteps)](*hung.figure, by == 0 ? 1.f : by);
                ++steps;
            } else if (chance() % 15 == 0) {
                hung.figure->setVisible(!hung.figure->isVisible());
                ++hidings;
            } else {
                ++stillFrames;
            }
        }
        for (const Going& going : kGoings) {
            if (frame != going.frame) continue;
            Hung& hung = crowd[going.owner];
            GCharacter* person = game->getM_charManager()->getM_character(hung.index);
            if (going.letsGo) person->setM_stateBalloon(nullptr);  // it stays in the scene
            game->getM_charManager()->deleteChar(hung.index);
            hung.gone = true;
            ++gone;
        }
        if (chance() % 3 == 0) {
            const Ref<Node> watched = makeRef<Node>();
            const Weak<Node> watch = watched.get();
            ++othersDied;
        }
        drainAutoreleasePool();
        runFrames(1);
        for (const Hung& hung : crowd) {
            const CStateBalloon* balloon = hung.balloon.get();
            if (hung.gone) {
                EXPECT_FALSE(hung.figure.get()) << "owner " << hung.index;
                EXPECT_FALSE(balloon && game->IsBalloonObject(balloon)) << "the balloon of owner " << hung.index;
                continue;
            }
            ASSERT_TRUE(balloon && game->IsBalloonObject(balloon)) << "the balloon of owner " << hung.index;
            const CzamCharacter& figure = *hung.figure.get();
            EXPECT_EQ(hung.bubble->isVisible(), figure.isDrawn()) << "the balloon of owner " << hung.index;
            // One over a hidden figure goes out of sight with it.
            if (!figure.isDrawn()) continue;
            const Point over = hung.bubble->getPosition() - figure.getCoord();
            EXPECT_NEAR(over.x, hung.over.x, 1e-3) << "the balloon of owner " << hung.index;
            EXPECT_NEAR(over.y, hung.over.y, 1e-3) << "the balloon of owner " << hung.index;
        }
    }
    EXPECT_GT(steps, kFrames);
    EXPECT_GT(hidings, kFrames / 4);
    EXPECT_GT(stillFrames, 4 * kFrames);
    EXPECT_EQ(gone, 2);
    EXPECT_GT(othersDied, kFrames / 4);
}

}  // namespace

#include <gmock/gmock.h>

#include "engine/ActionRunner.h"
#include "engine/Director.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "tests/support/Sandbox.h"

namespace engine {
namespace {

using namespace act;
using sandbox::runSeconds;

template <class T = Node, class... Args>
T* onStage(Args&&... args) {
    const auto node = makeRef<T>(std::forward<Args>(args)...);
    sandbox::showScene()->addChild(node);
    return node;
}

TEST(Action, MovesThroughTheRightPlaces) {
    const Action out = sequence({moveBy(0.25f, {10, 0}), moveBy(0.75f, {0, 30})});
    const struct {
        const char* name;
        Action action;
        Point halfway, end;
    } kCases[] = {
        {"moveTo", moveTo(1, {30, 10}), {20, 10}, {30, 10}},
        {"jump", jumpBy(1, {20, 0}, 50, 1), {20, 60}, {30, 10}},
        {"bezier", bezierTo(1, {10, 50}, {30, 50}, {30, 10}), {20, 40}, {30, 10}},
        {"ease", easeIn(moveBy(1, {40, 0}), 2), {20, 10}, {50, 10}},
        {"bounce", easeBounceOut(moveBy(1, {64, 0})), {59, 10}, {74, 10}},
        {"sequence", out, {20, 20}, {20, 40}},
        {"reverse", out.reverse(), {10, -10}, {0, -20}},
        {"repeat", repeat(moveBy(0.01f, {1, 0}), 100), {60, 10}, {110, 10}},
        {"forever", forever(moveBy(0.3f, {3, 0})), {15, 10}, {20, 10}},
        {"spawn", spawn({delay(1), moveBy(0.25f, {5, 0})}), {15, 10}, {15, 10}},
    };
    for (const auto& [name, action, halfway, end] : kCases) {
        Node* node = onStage();
        node->setPosition({10, 10});
        node->runAction(action);
        for (const Point expected : {halfway, end}) {
            runSeconds(0.5f);
            EXPECT_LT((node->getPosition() - expected).length(), 0.01f) << name;
        }
    }
}

TEST(Action, ScaleByMultipliesWhileOtherActionsRunBesideIt) {
    Node* node = onStage();
    node->setScale(0.4f);
    node->runAction(sequence({scaleBy(0.2f, 3), scaleBy(0.2f, 0.84f)}));
    node->runAction(fadeOut(0.4f));
    node->runAction(rotateTo(0.4f, 270));
    runSeconds(0.4f);
    EXPECT_NEAR(node->getScale(), 1.008f, 1e-5f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FLOAT_EQ(node->getRotation(), -90);
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST(Action, ACallMayCloseItsOwnNodeAndNothingFollows) {
    const Weak<Node> node = onStage();
    std::string calls;
    node->runAction(sequence({call([&] { calls += 'a'; }), delay(0.1f), removeSelf(), call([&] { calls += 'b'; })}));
    runSeconds(1);
    EXPECT_EQ(calls, "a");
    EXPECT_FALSE(node);
}

TEST(Action, ACallOnADeadTargetIsSkipped) {
    struct Target : Object {
        void fail() { ADD_FAILURE(); }
    };
    Node* node = onStage();
    node->runAction(sequence({delay(0.1f), call(make<Target>(), &Target::fail)}));
    runSeconds(1);
}

TEST(Action, AnEndlessCallRunsOnceAFrame) {
    int calls = 0;
    Node* node = onStage();
    node->runAction(forever(call([&] { ++calls; })));
    sandbox::runFrames(5);
    node->stopAllActions();
    EXPECT_EQ(calls, 5);
}

TEST(Action, AnimatesFramesAndProgress) {
    auto* strip = make<Texture>(Image{80, 20, std::vector<std::uint8_t>(80 * 20 * 4)});
    auto* sprite = onStage<Sprite>(strip);
    auto* bar = make<ProgressBar>(strip);
    sprite->addChild(bar);
    sprite->runAction(animate(SpriteFrame::grid(strip, 4), 0.25f, true));
    bar->runAction(progressFromTo(1, 20, 120));
    runSeconds(0.6f);
    EXPECT_EQ(sprite->getTextureRect(), Rect(20, 0, 10, 10));
    EXPECT_NEAR(bar->getPercentage(), 80, 0.01);
    runSeconds(0.4f);
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 40, 10));
    EXPECT_EQ(bar->getPercentage(), 100);
}

// What an action captured goes as the action ends, however it ends: by itself, stopped by its tag, stopped with all
// the node's actions, or with the node.
TEST(Action, WhatAnActionHeldGoesTheFrameAfterItEnds) {
    constexpr int kTag = 7;
    const struct {
        const char* name;
        std::function<void(Node&)> end;
    } kCases[] = {
        {"by itself", [](Node&) {}},
        {"by its tag", [](Node& node) { node.stopActionByTag(kTag); }},
        {"with the others", [](Node& node) { node.stopAllActions(); }},
        {"with its node", [](Node& node) { node.removeFromParent(); }},
    };
    for (const auto& [name, end] : kCases) {
        Node* node = onStage();
        auto held = makeRef<Object>();
        const Weak<Object> watched = held.get();
        node->runAction(sequence({delay(0.1f), call([held = std::move(held)] {})}), kTag);
        node->runAction(forever(delay(1)));  // another that keeps running beside it
        sandbox::runFrames(1);
        end(*node);
        sandbox::runFrames(10);
        EXPECT_FALSE(watched) << name;
    }
}

// Running actions are found by their node after others before them have ended and the list has closed up, and
// after a call has started so many that it moved: stopping or pausing a node's actions reaches that node's alone,
// and the others go on from where they were.
TEST(Action, ANodesActionsAreItsOwnAfterTheListChanged) {
    constexpr int kMovers = 8, kStartedInACall = 300;
    constexpr float kSecond = 1, kStep = 60;
    Scene* const scene = sandbox::showScene();
    const auto added = [scene] {
        auto* node = make<Node>();
        scene->addChild(node);
        return node;
    };
    Node* const crowd = added();
    std::vector<Node*> movers;
    for (int i = 0; i < kMovers; ++i) {
        movers.push_back(added());
        // The even ones end early, the odd ones keep moving by kStep points a second.
        movers.back()->runAction(moveBy(i % 2 ? 4 * kSecond : kSecond / 4, {i % 2 ? 4 * kStep : kStep / 4, 0}));
    }
    movers[1]->runAction(sequence({delay(kSecond / 10), call([crowd] {
                                       for (int i = 0; i < kStartedInACall; ++i) crowd->runAction(forever(delay(1)));
                                   })}));
    runSeconds(kSecond / 2);  // the even ones ended and were swept
    EXPECT_EQ(crowd->runningActionCount(), kStartedInACall);

    Node* const stopped = movers[3];
    const Ref<Node> paused = movers[5];  // held, so that it lives off stage
    stopped->stopAllActions();
    paused->removeFromParent(false);
    const float stoppedAt = stopped->getPosition().x, pausedAt = paused->getPosition().x;
    runSeconds(kSecond);
    EXPECT_EQ(stopped->getPosition().x, stoppedAt);
    EXPECT_EQ(paused->getPosition().x, pausedAt);
    for (const int i : {1, 7})
        EXPECT_NEAR(movers[static_cast<std::size_t>(i)]->getPosition().x, 1.5f * kStep, 0.5f) << i;
    for (const int i : {0, 2, 4, 6})
        EXPECT_NEAR(movers[static_cast<std::size_t>(i)]->getPosition().x, kStep / 4, 0.01f) << i;
}

// The picture is set only as a frame comes: over many laps of endless and repeated animations, on every tick each
// sprite still shows the frame that its time since the start calls for.
TEST(Action, AnAnimationShowsTheFrameOfItsTimeOnEveryTick) {
    constexpr int kFrames = 4, kTicks = 200;
    constexpr float kSecondsPerFrame = 0.13f;  // no lap ends on a tick
    auto* strip = make<Texture>(Image{80, 20, std::vector<std::uint8_t>(80 * 20 * 4)});
    const auto frames = SpriteFrame::grid(strip, kFrames);
    auto* endless = onStage<Sprite>(strip);
    auto* repeated = make<Sprite>(strip);
    endless->addChild(repeated);
    endless->runAction(forever(animate(frames, kSecondsPerFrame)));
    repeated->runAction(repeat(sequence({animate(frames, kSecondsPerFrame), delay(kSecondsPerFrame)}), 3));
    for (int tick = 1; tick <= kTicks; ++tick) {
        sandbox::runFrames(1);
        const double time = tick * static_cast<double>(kFrameSeconds);
        const auto frameAt = [&](double lap) {
            const int lapsDone = static_cast<int>(time / lap);
            return std::min(static_cast<int>((time - lapsDone * lap) / kSecondsPerFrame), kFrames - 1);
        };
        EXPECT_EQ(endless->getTextureRect(), frames[frameAt(kFrames * kSecondsPerFrame)]->rect) << tick;
        const bool repeating = time < 3 * (kFrames + 1) * kSecondsPerFrame;
        EXPECT_EQ(repeated->getTextureRect(), frames[repeating ? frameAt((kFrames + 1) * kSecondsPerFrame) : 3]->rect)
            << tick;
    }
}

// The runner calls an action only on the ticks on which it would change something: over ticks of uneven length, and
// again after a long while, each node looks on every tick just as one that is handed its action's time on every tick.
TEST(Action, ARunnerThatSkipsQuietTicksChangesWhatOneCallingOnEveryTickWould) {
    constexpr int kTicks = 900;
    constexpr float kTickLengths[] = {1 / 60.0f, 1 / 60.0f, 1 / 30.0f, 1 / 120.0f, 0.05f, 1 / 60.0f, 0.021f};
    constexpr float kLongWhile = 3600;  // seconds, at the middle tick
    constexpr double kTolerance = 1e-4;
    auto* strip = make<Texture>(Image{80, 20, std::vector<std::uint8_t>(80 * 20 * 4)});
    const auto frames = SpriteFrame::grid(strip, 4);
    const struct {
        const char* name;
        Action action;
    } kCases[] = {
        {"endless", forever(animate(frames, 0.8f))},
        {"restored", repeat(sequence({animate(frames, 0.07f, true), delay(0.05f), moveBy(0.1f, {3, 0})}), 40)},
        {"beside a fade", spawn({forever(animate(frames, 0.2f)), sequence({delay(0.3f), fadeOut(0.2f)})})},
        {"steps", sequence({delay(0.25f), animate(frames, 0.5f), hide(), delay(0.4f), show(), animate(frames, 0.01f)})},
        {"eased", forever(easeIn(animate(frames, 0.3f), 2))},
        {"pausing", forever(sequence({animate(frames, 0.1f), delay(0.15f)}))},
        {"repeated", forever(repeat(animate(frames, 0.13f), 3))},
    };
    struct Looks {
        Rect picture;
        Point position;
        int opacity;
        bool visible;
        bool operator==(const Looks&) const = default;
    };
    const auto looksOf = [](const Sprite& sprite) {
        return Looks{sprite.getTextureRect(), sprite.getPosition(), sprite.getOpacity(), sprite.isVisible()};
    };
    for (const auto& [name, action] : kCases) {
        auto* run = onStage<Sprite>(strip);
        const auto handed = makeRef<Sprite>(strip);
        bool stopped = false;
        const Action::Run everyTick = action.start(*handed, stopped);
        run->runAction(action);
        double time = 0;
        bool ended = false;
        for (int tick = 0; tick < kTicks; ++tick) {
            const float elapsed = tick == kTicks / 2 ? kLongWhile : kTickLengths[tick % std::size(kTickLengths)];
            actionRunner().tick(elapsed);
            time += elapsed;
            if (!ended) {
                ended = time + kTolerance >= action.duration();
                everyTick(ended ? action.duration() : static_cast<float>(time));
            }
            if (looksOf(*run) != looksOf(*handed)) {
                ADD_FAILURE() << name << ": not as called on every tick at tick " << tick;
                break;
            }
        }
        run->removeFromParent();
    }
}

}  // namespace
}  // namespace engine

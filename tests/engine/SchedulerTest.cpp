#include <gmock/gmock.h>

#include "engine/Director.h"
#include "tests/support/Sandbox.h"

namespace engine {
namespace {

using sandbox::runFrames;
using testing::ElementsAre;
using testing::FloatNear;

struct Ticker : Node {
    std::vector<float> ticks;
    std::function<void()> onTick;

    void tick(float elapsed) {
        if (onTick) onTick();
        ticks.push_back(elapsed);
    }
};

Ticker* addTicker(Node* parent, float interval = 0) {
    auto* ticker = make<Ticker>();
    ticker->schedule(&Ticker::tick, interval);
    parent->addChild(ticker);
    return ticker;
}

TEST(Scheduler, FiresAfterAWholeIntervalAtMostOnceAFrame) {
    const struct {
        float interval;
        std::size_t ticksInASecond;
    } kCases[] = {{0, 60}, {1.0f / 60, 60}, {0.033f, 30}, {0.1f, 10}, {1, 1}, {1.01f, 0}};
    for (const auto& [interval, ticks] : kCases) {
        const Ticker* ticker = addTicker(sandbox::showScene(), interval);
        runFrames(60);
        EXPECT_EQ(ticker->ticks.size(), ticks) << interval;
    }

    const Ticker* ticker = addTicker(sandbox::showScene(), 0.1f);
    director().step(0.55f);
    EXPECT_THAT(ticker->ticks, ElementsAre(0.55f));
}

TEST(Scheduler, SchedulingAgainChangesOnlyTheInterval) {
    Ticker* ticker = addTicker(sandbox::showScene(), 10);
    runFrames(30);
    ticker->schedule(&Ticker::tick, 1);
    runFrames(30);
    EXPECT_THAT(ticker->ticks, ElementsAre(FloatNear(1, 1e-3f)));
}

TEST(Scheduler, ServesTargetsThatAreNotNodes) {
    struct Plain {
        int count = 0;
        void tick() { ++count; }
    } plain;
    scheduler().schedule(&plain, &Plain::tick);
    runFrames(3);
    scheduler().unschedule(&plain, &Plain::tick);
    runFrames(3);
    EXPECT_EQ(plain.count, 3);
}

// Whether an object or a node, and also where it asks for a timer as it dies, a target's timers end with it.
TEST(Scheduler, TheTimersOfAnObjectEndWithIt) {
    struct Counter : Object {
        int* count;
        explicit Counter(int* count) : count(count) {}
        void tick() { ++*count; }
    };
    struct Late : Object {
        int* count;
        explicit Late(int* count) : count(count) {}
        ~Late() override { scheduler().schedule(this, &Late::tick); }
        void tick() { ++*count; }
    };
    struct LateNode : Node {
        int* count;
        explicit LateNode(int* count) : count(count) {}
        ~LateNode() override { schedule(&LateNode::tick); }
        void tick() { ++*count; }
    };
    const struct {
        const char* what;
        Ref<Object> (*make)(int* count);
        int ticksWhileAlive;  // in two frames
    } kCases[] = {
        {"an object",
         [](int* count) -> Ref<Object> {
             const auto target = makeRef<Counter>(count);
             scheduler().schedule(target.get(), &Counter::tick);
             return target.get();
         },
         2},
        {"a node",
         [](int* count) -> Ref<Object> {
             const auto target = makeRef<Ticker>();
             target->onTick = [count] { ++*count; };
             target->schedule(&Ticker::tick);
             sandbox::showScene()->addChild(target);
             return target.get();
         },
         2},
        {"an object that asks as it dies", [](int* count) -> Ref<Object> { return makeRef<Late>(count).get(); }, 0},
        {"a node that asks as it dies", [](int* count) -> Ref<Object> { return makeRef<LateNode>(count).get(); }, 0},
    };
    for (const auto& test : kCases) {
        int ticks = 0;
        Ref<Object> target = test.make(&ticks);
        runFrames(2);
        EXPECT_EQ(ticks, test.ticksWhileAlive) << test.what;
        if (auto* node = dynamic_cast<Node*>(target.get())) node->removeFromParent();
        target.reset();
        runFrames(3);
        EXPECT_EQ(ticks, test.ticksWhileAlive) << test.what;
    }
}

TEST(Scheduler, TimersAndActionsRunOnlyOnStage) {
    Scene* scene = sandbox::showScene();
    const auto ticker = makeRef<Ticker>();
    ticker->setVisible(false);
    ticker->schedule(&Ticker::tick);
    ticker->runAction(act::moveBy(1, {60, 0}));
    const auto expectFramesPlayed = [&](std::size_t frames) {
        runFrames(10);
        EXPECT_EQ(ticker->ticks.size(), frames);
        EXPECT_NEAR(ticker->getPosition().x, frames, 0.01);
    };

    expectFramesPlayed(0);
    scene->addChild(ticker);
    expectFramesPlayed(10);
    ticker->removeFromParent(false);
    expectFramesPlayed(10);
    scene->addChild(ticker);
    expectFramesPlayed(20);
    ticker->removeFromParent(true);
    scene->addChild(ticker);
    expectFramesPlayed(20);
}

TEST(Scheduler, ACallbackMayDestroyItsTargetAndChangeTheList) {
    Scene* scene = sandbox::showScene();
    const Weak<Ticker> first = addTicker(scene);
    const Weak<Ticker> second = addTicker(scene);
    Ticker* newcomer = nullptr;
    runFrames(1);
    second->onTick = [] { ADD_FAILURE() << "ticked after its removal"; };
    first->onTick = [&] {
        scene->removeAllChildren();
        for (int i = 0; i < 100; ++i) newcomer = addTicker(scene);
        EXPECT_TRUE(first);
    };

    runFrames(2);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(newcomer->ticks.size(), 1u);
}

TEST(Director, PollsFirstAndChangesTheSceneBetweenFrames) {
    struct Forwarding : Scene {
        void onEnter() override {
            Scene::onEnter();
            director().replaceScene(make<Scene>());
            EXPECT_EQ(director().getRunningScene(), this);
        }
    };
    struct Poll : zamSslInterface {
        std::string order;
        void pooling() override { order += 'p'; }
    } poll;

    Ticker* ticker = addTicker(sandbox::showScene());
    director().setPollTarget(&poll);
    const Weak<Scene> forwarding = make<Forwarding>();
    ticker->onTick = [&] { poll.order += 't'; };
    director().replaceScene(forwarding);
    runFrames(1);
    EXPECT_EQ(poll.order, "pt");
    EXPECT_EQ(director().getRunningScene(), forwarding);
    runFrames(1);
    EXPECT_FALSE(forwarding);
    director().setPollTarget(nullptr);
}

TEST(Director, PausedOrStoppedNothingTicks) {
    const Ticker* ticker = addTicker(sandbox::showScene());
    director().pause();
    runFrames(2);
    director().resume();
    director().stopAnimation();
    runFrames(2);
    director().startAnimation();
    runFrames(2);
    EXPECT_EQ(ticker->ticks.size(), 2u);
}

}  // namespace
}  // namespace engine

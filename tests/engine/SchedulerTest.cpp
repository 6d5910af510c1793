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

// Timers are found by their target after others before them have ended and the list has closed up, and after a
// callback has added so many that it moved: pausing, rescheduling or stopping one reaches that one alone.
TEST(Scheduler, ATimerFoundByItsTargetIsItsOwnAfterTheListChanged) {
    constexpr int kTickers = 12, kAddedInACallback = 300;
    Scene* scene = sandbox::showScene();
    std::vector<Ticker*> tickers;
    for (int i = 0; i < kTickers; ++i) tickers.push_back(addTicker(scene));
    tickers[1]->onTick = [&] {
        for (int i = 0; i < kAddedInACallback; ++i) addTicker(scene);
        tickers[1]->onTick = nullptr;
    };
    runFrames(1);
    for (int i = 0; i < kTickers; i += 3) tickers[static_cast<std::size_t>(i)]->removeFromParent();
    runFrames(2);  // the ended ones are swept, and the others move up

    const Ref<Ticker> paused = tickers[4];  // held, so that it lives off stage
    Ticker* const slowed = tickers[7];
    Ticker* const stopped = tickers[11];
    const std::vector<const Ticker*> others = {tickers[1], tickers[2], tickers[5], tickers[8], tickers[10]};
    paused->removeFromParent(false);
    slowed->schedule(&Ticker::tick, 1);
    stopped->unscheduleAll();
    const auto counts = [](const std::vector<const Ticker*>& some) {
        std::vector<std::size_t> ticks;
        for (const Ticker* ticker : some) ticks.push_back(ticker->ticks.size());
        return ticks;
    };
    const std::vector<std::size_t> before = counts(others), changedBefore = counts({paused.get(), slowed, stopped});
    runFrames(10);
    EXPECT_THAT(counts({paused.get(), slowed, stopped}),
                ElementsAre(changedBefore[0], changedBefore[1], changedBefore[2]));
    const std::vector<std::size_t> after = counts(others);
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], before[i] + 10) << "other " << i;
}

// Each timer is handed the time that passed since it last fired as its own sum of the ticks' times, whatever the
// ticks last, however long it waits, and wherever it is paused, resumed or rescheduled: between frames, or by a
// callback of a timer before or after it in the list, which this tick has or has not reached yet.
TEST(Scheduler, HandsEachTimerTheTicksTimesAddedUpSinceItLastFired) {
    constexpr float kTolerance = 1e-4f;  // as the timers allow
    constexpr float kIntervals[] = {0, 0.033f, 0.25f, 1, 40, 0.033f, 0, 3, 0.25f, 0};
    constexpr std::size_t kTimers = std::size(kIntervals), kStartedLater = 8;  // the last ones start by a change
    constexpr float kTickTimes[] = {1.0f / 60, 1.0f / 60, 0.02f, 1.0f / 30, 0.001f, 1.0f / 60, 0.4f, 0.0166f};
    enum class Change { Start, Pause, Resume, Every };
    // Timers 0 (until it is slowed) and 6 fire on every tick that reaches them, and so make the changes asked of a
    // callback: 0 before the timers it changes, 6 after them.
    const struct {
        int frame;
        int by;  // the timer whose callback makes the change, or -1 for between frames
        std::size_t timer;
        Change change;
        float interval = 0;  // for Every
    } kChanges[] = {
        {40, -1, 2, Change::Pause},       {45, 0, 1, Change::Pause},           {45, 6, 5, Change::Pause},
        {90, -1, 2, Change::Resume},      {90, 0, 5, Change::Resume},          {95, 6, 1, Change::Resume},
        {200, 6, 0, Change::Every, 0.5f}, {300, 6, 6, Change::Pause},          {350, -1, 6, Change::Resume},
        {700, -1, 4, Change::Pause},      {1000, -1, 8, Change::Start},        {1100, 6, 9, Change::Start},
        {1300, -1, 4, Change::Resume},    {1400, 6, 3, Change::Every, 0.033f}, {1500, -1, 7, Change::Pause},
        {1501, -1, 7, Change::Resume},    {1600, -1, 2, Change::Pause},        {1600, -1, 2, Change::Resume},
        {2000, 6, 2, Change::Every, 12},  {2500, -1, 1, Change::Every, 0},
    };
    constexpr int kFrames = 3000;

    struct Timer {
        std::vector<float> handed;
        std::function<void()> onTick;
        void tick(float elapsed) {
            handed.push_back(elapsed);
            if (onTick) onTick();
        }
    };
    // The same rules worked out whole: each timer sums up the time of every tick that reaches it unpaused.
    struct Model {
        float interval;
        int startsAt = 0;  // the first frame that it counts
        bool paused = false;
        double time = 0;
        std::vector<float> handed;
    };
    std::vector<Timer> timers(kTimers);
    std::vector<Model> models;
    for (std::size_t i = 0; i < kTimers; ++i) {
        if (i < kStartedLater) scheduler().schedule(&timers[i], &Timer::tick, kIntervals[i]);
        models.push_back({kIntervals[i], i < kStartedLater ? 0 : kFrames});
    }
    int frame = 0;
    // Makes the changes of this frame that `by` makes, on the timers or on the model.
    const auto apply = [&](int by, bool onModel) {
        for (const auto& [when, changer, timer, change, interval] : kChanges) {
            if (when != frame || changer != by) continue;
            if (onModel) {
                // One that a callback starts counts from the next frame.
                if (change == Change::Start) models[timer].startsAt = by < 0 ? frame : frame + 1;
                if (change == Change::Every) models[timer].interval = interval;
                if (change == Change::Pause || change == Change::Resume) models[timer].paused = change == Change::Pause;
            } else if (change == Change::Start) {
                scheduler().schedule(&timers[timer], &Timer::tick, kIntervals[timer]);
            } else if (change == Change::Every) {
                scheduler().schedule(&timers[timer], &Timer::tick, interval);
            } else {
                scheduler().setPaused(&timers[timer], change == Change::Pause);
            }
        }
    };
    for (std::size_t i = 0; i < kTimers; ++i) timers[i].onTick = [&, i] { apply(static_cast<int>(i), false); };

    for (; frame < kFrames; ++frame) {
        apply(-1, false);
        apply(-1, true);
        const float elapsed = kTickTimes[static_cast<std::size_t>(frame * 7 / 3) % std::size(kTickTimes)];
        scheduler().tick(elapsed);
        for (std::size_t i = 0; i < kTimers; ++i) {
            Model& model = models[i];
            if (model.paused || frame < model.startsAt) continue;
            model.time += elapsed;
            if (model.time + kTolerance < model.interval) continue;
            model.handed.push_back(static_cast<float>(std::exchange(model.time, 0)));
            apply(static_cast<int>(i), true);
        }
    }
    for (std::size_t i = 0; i < kTimers; ++i) {
        EXPECT_GE(timers[i].handed.size(), 3u) << "timer " << i;
        EXPECT_EQ(timers[i].handed, models[i].handed) << "timer " << i;
        scheduler().unscheduleAll(&timers[i]);
    }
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

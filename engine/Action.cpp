/*
 * Turns descriptions of change into runs that set a node's properties as time passes. An `Action`
 * pairs a duration with a starter, which makes a fresh run for one node, and perhaps a reverser.
 * The simple changes go through `tween`, which reads the node's starting state when the run starts
 * and then turns time into a share of the whole. `Chain`, `spawn` and `ease` wrap the runs of
 * other actions: time is handed inwards, and chains and spawns pass the answer about when
 * something next changes back outwards in their own time. Runs keep references to the node and to
 * the stopped flag, so both must outlive them.
 */
#include "engine/Action.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <type_traits>

#include "engine/ProgressBar.h"
#include "engine/Sprite.h"

namespace engine {

// Shared and constant: copies of an action point to the same parts, so anything that belongs to
// one run must live in the `Run` that the starter gives, not here.
struct Action::Parts {
    Starter starter;
    std::function<Action()> reverser;
};

// A negative or NaN duration fails the comparison and becomes 0, so sums and maxima of durations
// stay sound.
Action::Action(float duration, Starter starter, std::function<Action()> reverser)
    : m_duration(duration > 0 ? duration : 0),
      m_parts(std::make_shared<Parts>(Parts{std::move(starter), std::move(reverser)})) {}

Action::Run Action::start(Node& node, const bool& stopped) const {
    if (!m_parts) return [](float time) -> double { return time; };
    return m_parts->starter(node, stopped);
}

Action Action::reverse() const { return m_parts && m_parts->reverser ? m_parts->reverser() : *this; }

namespace act {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kEndless = std::numeric_limits<float>::infinity();
// All of a change: what a tween's apply answers when nothing changes before the tween ends.
constexpr double kWhole = 1;

using Reverser = std::function<Action()>;
// Takes how far the change has come, 0 to 1 (an ease may overshoot).
using Apply = std::function<void(float)>;
using Curve = std::function<float(float)>;

// `begin` takes the node and gives what applies the change to it. It is kept as the very type that `begin` gives,
// so that a tick reaches the change through one call rather than two. What applies a change that comes in steps may
// answer how far the change is to come before its next step; any other changes on every tick.
template <class Begin>
Action tween(float seconds, Begin begin, Reverser reverser = {}) {
    // `begin` is called as the run starts, not as the action is built, so one action run twice
    // starts from wherever the node is each time.
    const auto starter = [seconds, begin](Node& node, const bool&) -> Action::Run {
        // Mutable because what `begin` gives may keep state between ticks, as `animate` does with
        // the picture it last showed.
        return [seconds, apply = begin(node)](float time) mutable -> double {
            // Without a duration there is nothing to divide by: the change is whole at once.
            const float t = seconds > 0 ? time / seconds : 1;
            if constexpr (std::is_void_v<decltype(apply(t))>) {
                apply(t);
                return time;
            } else {
                // From a share back to seconds: a two-second tween whose change answers 0.25 is
                // next due at 0.5.
                return apply(t) * seconds;
            }
        };
    };
    return {seconds, starter, std::move(reverser)};
}

// The effect happens when the run is handed a time, not when it is started, so inside a sequence
// it waits for its turn.
Action instant(std::function<void(Node&)> effect, Reverser reverser = {}) {
    return tween(
        0, [effect](Node& node) { return [effect, &node](float) { effect(node); }; }, std::move(reverser));
}

template <class T>
T mix(T from, T to, float t) {
    // Not clamped: with an ease that overshoots, t = 1.1 between 10 and 20 gives 21.
    return from + (to - from) * t;
}

// `route` gives the offset from the starting point.
Action travel(float seconds, std::function<Point(Point start, float t)> route, Reverser reverser = {}) {
    const auto begin = [route](Node& node) {
        // Each tick sets the position anew from the start, so rounding does not pile up, but a
        // position set by anything else during the run is overwritten.
        return [route, &node, start = node.getPosition()](float t) { node.setPosition(start + route(start, t)); };
    };
    return tween(seconds, begin, std::move(reverser));
}

// The height follows a parabola that is 0 at both ends of a jump and `height` in its middle. With
// 2 jumps of height 40, t = 0.25 gives phase 0.5, so 40 up and a quarter of the way along. At t =
// 1 the phase is back to 0 and the node lands on the offset itself.
Point hop(Point offset, float height, int jumps, float t) {
    const float phase = std::fmod(t * jumps, 1.0f);
    return offset * t + Point{0, height * 4 * phase * (1 - phase)};
}

Point bezier(Point control1, Point control2, Point end, float t) {
    const float u = 1 - t;
    return control1 * (3 * t * u * u) + control2 * (3 * t * t * u) + end * (t * t * t);
}

// `goalOf` gets the scale at the start of the run, which lets one helper serve both absolute goals
// and factors.
Action scale(float seconds, std::function<Point(Point)> goalOf, Reverser reverser = {}) {
    const auto begin = [goalOf](Node& node) {
        const Point from{node.getScaleX(), node.getScaleY()};
        return [&node, from, to = goalOf(from)](float t) {
            const Point now = mix(from, to, t);
            node.setScaleX(now.x);
            node.setScaleY(now.y);
        };
    };
    return tween(seconds, begin, std::move(reverser));
}

// `angleOf` answers how far to turn from the starting angle, not the angle to end on.
Action turn(float seconds, std::function<float(float)> angleOf, Reverser reverser = {}) {
    const auto begin = [angleOf](Node& node) {
        const float from = node.getRotation();
        return [&node, from, angle = angleOf(from)](float t) { node.setRotation(from + angle * t); };
    };
    return tween(seconds, begin, std::move(reverser));
}

auto fading(Node& node, float from, float to) {
    return [&node, from, to](float t) { node.setOpacity(static_cast<int>(mix(from, to, t))); };
}

Action progress(float seconds, std::optional<float> from, float to, Reverser reverser = {}) {
    // The return type is spelled out because the two lambdas below have different types.
    const auto begin = [from, to](Node& node) -> Apply {
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        // On any other node the action does nothing, yet still takes its full time, so a sequence
        // around it keeps its pace.
        if (!bar) return [](float) {};
        return
            [bar, start = from.value_or(bar->getPercentage()), to](float t) { bar->setPercentage(mix(start, to, t)); };
    };
    return tween(seconds, begin, std::move(reverser));
}

Action ease(Action inner, Curve curve) {
    const float seconds = inner.duration();
    const auto starter = [=](Node& node, const bool& stopped) -> Action::Run {
        return [=, run = inner.start(node, stopped)](float time) -> double {
            // The end bypasses the curve, as not every curve gives exactly 1 there: the elastic
            // one with period 0.3 gives about 1.0005. It also keeps a duration of 0 out of the
            // division.
            run(time >= seconds ? seconds : curve(time / seconds) * seconds);
            // The inner run's answer is in bent time and means nothing on the outer clock, so an
            // eased action asks to be called on every tick.
            return time;
        };
    };
    // The way back needs the curve turned round as well, so that it passes the same places. With a
    // squared curve, a quarter of the time forward reaches 0.0625; three quarters of the way back
    // has undone 1 - 0.0625 = 0.9375, which is the same place.
    return {seconds, starter, [=] { return ease(inner.reverse(), [curve](float t) { return 1 - curve(1 - t); }); }};
}

// Makes an ease-out of an ease-in: the slow start becomes a slow end.
Curve mirrored(Curve curve) {
    return [curve](float t) { return 1 - curve(1 - t); };
}

// Goes below 0 first, to about -0.088 at t = 0.5, turns positive near t = 0.63 and reaches 1 at t
// = 1.
float backIn(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Starts at 2^-10, about 0.001, rather than at 0, so the first tick already shows a trace of
// change.
float exponentialIn(float t) { return std::exp2(10 * (t - 1)); }

float sineIn(float t) { return 1 - std::cos(t * kPi / 2); }

// A fall and three ever smaller bounces, all on the same parabola.
float bounceOut(float t) {
    // `end` is where the arc stops on the stretched axis, `middle` where its parabola is lowest,
    // and `peak` the value there. Neighbouring arcs both give 1 where they meet, so there is no
    // jump.
    struct Arc {
        float end, middle, peak;
    };
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.75f, 2.625f, 0.984375f}};
    // Stretches t to the end of the last arc, 2.75. For t = 0.5, x is 1.375, which falls in the
    // second arc: 0.75 + 0.125² = 0.765625.
    const float x = t * std::end(kArcs)[-1].end;
    for (const Arc& arc : kArcs) {
        if (x < arc.end) return arc.peak + (x - arc.middle) * (x - arc.middle);
    }
    // Reached at t = 1, where x is no longer below the last end.
    return 1;
}

// The steps of a chain, taken in turn and from the first again after the last.
using Steps = std::shared_ptr<const std::vector<Action>>;

// Plays `count` steps back to back. A step starts only once the one before has ended, and ends at its exact duration.
class Chain {
public:
    Chain(Node& node, const bool& stopped, Steps steps, int count, float duration)
        : m_node(node), m_stopped(stopped), m_steps(std::move(steps)), m_count(count), m_duration(duration) {}

    // The step under way is read from the list only as it starts: most ticks just go on with it. Nothing changes
    // before the step under way would change, nor after it ends, when the next one starts.
    double operator()(float time) {
        // One tick may finish several steps. With a move of 0.5 s, a call and a second move, time
        // 0.6 ends the first move at 0.5, makes the call and starts the second move at 0.1. The
        // flag is read again before each step, because a callback in the last one may have stopped
        // the action.
        while (m_index < m_count && !m_stopped) {
            if (!m_run) {
                const Action& step = (*m_steps)[m_at];
                // Started only now, so the step reads the node as the steps before have left it.
                m_run = step.start(m_node, m_stopped);
                m_stepDuration = step.duration();
            }
            const auto local = static_cast<float>(time - m_stepStart);
            // The second test is for the last tick: the summed duration may be a rounding short of
            // the steps' own ends, and once the whole time is up every step left must still be
            // brought to its end.
            if (local < m_stepDuration && time < m_duration) {
                // The step's answer is in its own time. It is cut at the step's end, since the
                // next step has to start then, and moved onto the chain's clock.
                return m_stepStart + std::min<double>(m_run(local), m_stepDuration);
            }
            // Empties `m_run` before the call, so the next round starts a new step, and lets the
            // finished run go right after it.
            std::exchange(m_run, nullptr)(m_stepDuration);
            m_stepStart += m_stepDuration;
            ++m_index;
            if (++m_at == m_steps->size()) m_at = 0;
            // Endless repeats of something that takes no time go at one a frame.
            if (m_duration == kEndless && m_count == kEndlessCount && m_stepDuration == 0) break;
        }
        // Nothing more to foresee: the chain is over, was stopped, or waits for the next frame. An
        // empty list has a count of 0 and comes straight here without reading a step.
        return time;
    }

    static constexpr int kEndlessCount = std::numeric_limits<int>::max();

private:
    Node& m_node;
    // Refers to the flag of the whole action, shared with the runs of the steps inside, so a stop
    // is seen at every depth.
    const bool& m_stopped;
    Steps m_steps;
    int m_count;
    float m_duration;
    int m_index = 0;
    std::size_t m_at = 0;  // m_index within the steps
    // A double, as an endless chain goes on adding to it and a float would lose the small steps.
    double m_stepStart = 0;
    float m_stepDuration = 0;
    Action::Run m_run;  // the step under way; empty between steps
};

// The list is shared by all runs, while each start gets its own `Chain` with its own place in it.
Action chain(Steps steps, int count, float duration, Reverser reverser) {
    const auto starter = [=](Node& node, const bool& stopped) -> Action::Run {
        return Chain(node, stopped, steps, count, duration);
    };
    return {duration, starter, std::move(reverser)};
}

Steps only(Action action) { return std::make_shared<const std::vector<Action>>(1, std::move(action)); }

// Reverses each action but keeps their order; `sequence` hands over the list already back to
// front, while `spawn` needs no new order.
std::vector<Action> eachReversed(std::vector<Action> actions) {
    for (Action& action : actions) action = action.reverse();
    return actions;
}

}  // namespace

Action moveTo(float seconds, Point position) {
    return travel(seconds, [=](Point start, float t) { return (position - start) * t; });
}

Action moveBy(float seconds, Point offset) {
    return travel(
        seconds, [=](Point, float t) { return offset * t; }, [=] { return moveBy(seconds, -offset); });
}

Action jumpTo(float seconds, Point position, float height, int jumps) {
    return travel(seconds, [=](Point start, float t) { return hop(position - start, height, jumps, t); });
}

Action jumpBy(float seconds, Point offset, float height, int jumps) {
    return travel(
        seconds, [=](Point, float t) { return hop(offset, height, jumps, t); },
        [=] { return jumpBy(seconds, -offset, height, jumps); });
}

// The points are absolute, while `travel` wants offsets, so the start is taken off each.
Action bezierTo(float seconds, Point control1, Point control2, Point end) {
    return travel(seconds,
                  [=](Point start, float t) { return bezier(control1 - start, control2 - start, end - start, t); });
}

Action bezierBy(float seconds, Point control1, Point control2, Point end) {
    // The way back sees the curve from its end: the controls swap and all points are taken
    // relative to `end`. Controls (0, 10) and (10, 10) with end (10, 0) become (0, 10) and (-10,
    // 10) with end (-10, 0).
    return travel(
        seconds, [=](Point, float t) { return bezier(control1, control2, end, t); },
        [=] { return bezierBy(seconds, control2 - end, control1 - end, -end); });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(float seconds, float x, float y) {
    return scale(seconds, [=](Point) { return Point{x, y}; });
}

Action scaleBy(float seconds, float factor) { return scaleBy(seconds, factor, factor); }

// Multiplies the scale found at the start; the way back uses the inverse factor, so 2 is undone by
// 0.5.
Action scaleBy(float seconds, float x, float y) {
    return scale(
        seconds,
        [=](Point from) {
            return Point{from.x * x, from.y * y};
        },
        [=] { return scaleBy(seconds, 1 / x, 1 / y); });
}

Action rotateTo(float seconds, float degrees) {
    // The remainder lies between -180 and 180. From 350 to 10 degrees the difference of -340
    // becomes 20, and the node ends at 370, which looks the same as 10.
    return turn(seconds, [=](float from) { return std::remainder(degrees - from, 360.0f); });
}

Action rotateBy(float seconds, float degrees) {
    return turn(
        seconds, [=](float) { return degrees; }, [=] { return rotateBy(seconds, -degrees); });
}

Action fadeTo(float seconds, int opacity) {
    return tween(seconds, [=](Node& node) { return fading(node, node.getOpacity(), opacity); });
}

// Starts from 0 whatever the node's opacity is, unlike `fadeTo`, which goes on from the present
// one.
Action fadeIn(float seconds) {
    return tween(
        seconds, [](Node& node) { return fading(node, 0, kOpaque); }, [=] { return fadeOut(seconds); });
}

Action fadeOut(float seconds) {
    return tween(
        seconds, [](Node& node) { return fading(node, kOpaque, 0); }, [=] { return fadeIn(seconds); });
}

Action tintTo(float seconds, Color color) {
    return tween(seconds, [color](Node& node) {
        return [&node, from = node.getColor(), color](float t) {
            const auto channel = [t](float a, float b) {
                // An ease that overshoots can push a channel outside 0 to 255, and converting such
                // a float to a byte is undefined.
                return static_cast<std::uint8_t>(std::clamp(mix(a, b, t), 0.0f, 255.0f));
            };
            node.setColor({channel(from.r, color.r), channel(from.g, color.g), channel(from.b, color.b)});
        };
    });
}

Action blink(float seconds, int times) {
    return tween(seconds, [times](Node& node) {
        // Each blink is hidden in its first half and visible in its second. The test for the end
        // leaves the node visible, even if it was hidden before.
        return [&node, times](float t) { node.setVisible(t >= 1 || std::fmod(t * times, 1.0f) > 0.5f); };
    });
}

Action progressTo(float seconds, float percentage) { return progress(seconds, std::nullopt, percentage); }

Action progressFromTo(float seconds, float from, float to) {
    return progress(seconds, from, to, [=] { return progressFromTo(seconds, to, from); });
}

Action animate(const std::vector<Ref<SpriteFrame>>& frames, float secondsPerFrame, bool restore) {
    // One copy of the list for the action, its copies and all their runs.
    const auto shared = std::make_shared<const std::vector<Ref<SpriteFrame>>>(frames);
    const auto begin = [shared, restore](Node& node) {
        // An empty list is treated like a node that is no sprite, so the index below never has to
        // deal with a count of 0.
        Sprite* sprite = shared->empty() ? nullptr : dynamic_cast<Sprite*>(&node);
        const auto original =
            sprite && restore ? makeRef<SpriteFrame>(sprite->getTexture(), sprite->getTextureRect()) : nullptr;
        // A picture is set as its frame comes, not again on each tick that the frame lasts; nothing changes before
        // the next frame comes, or the picture is restored at the end.
        return [sprite, shared, original, shown = -1](float t) mutable -> double {
            if (!sprite) return kWhole;
            // Comes before a frame is picked, so that the last tick shows the original and not the
            // last frame again.
            if (t >= 1 && original) {
                sprite->setDisplayFrame(original);
                return kWhole;
            }
            const int count = static_cast<int>(shared->size());
            // At t = 1 the product equals the count, one past the last frame, hence the clamp.
            // With 4 frames, t = 0.3 picks frame 1, and the answer below is 0.5, when frame 2
            // comes.
            const int index = std::clamp(static_cast<int>(t * count), 0, count - 1);
            if (index != std::exchange(shown, index)) sprite->setDisplayFrame((*shared)[index]);
            return static_cast<double>(index + 1) / count;
        };
    };
    return tween(secondsPerFrame * frames.size(), begin, [=] {
        return animate({frames.rbegin(), frames.rend()}, secondsPerFrame, restore);
    });
}

Action delay(float seconds) {
    return tween(seconds, [](Node&) { return [](float) { return kWhole; }; });
}

Action show() {
    // `hide` is passed as a function and called only when a reverse is asked for; otherwise
    // building the two would never end.
    return instant([](Node& node) { node.setVisible(true); }, hide);
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); }, show);
}

Action place(Point position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action call(std::function<void()> function) {
    // An empty function gives an empty action, as calling an empty `std::function` would throw.
    return function ? instant([function](Node&) { function(); }) : Action();
}

Action callWithNode(std::function<void(Node*)> function) {
    return function ? instant([function](Node& node) { function(&node); }) : Action();
}

Action sequence(std::vector<Action> steps) {
    float duration = 0;
    for (const Action& step : steps) duration += step.duration();
    const auto shared = std::make_shared<const std::vector<Action>>(std::move(steps));
    return chain(shared, static_cast<int>(shared->size()), duration, [shared] {
        // Both the order and each step are turned round: move then show becomes hide then move
        // back.
        return sequence(eachReversed({shared->rbegin(), shared->rend()}));
    });
}

Action repeat(Action action, int times) {
    if (times <= 0) return {};
    return chain(only(action), times, action.duration() * times, [=] { return repeat(action.reverse(), times); });
}

Action forever(Action action) {
    // The infinite duration is given outright: anything placed after this in a sequence never gets
    // its turn.
    return chain(only(action), Chain::kEndlessCount, kEndless, [=] { return forever(action.reverse()); });
}

Action spawn(std::vector<Action> strands) {
    float duration = 0;
    for (const Action& strand : strands) duration = std::max(duration, strand.duration());
    const auto starter = [strands](Node& node, const bool& stopped) -> Action::Run {
        std::vector<Action::Run> runs;
        // All strands start before any of them changes the node, so each reads the same starting
        // state.
        for (const Action& strand : strands) runs.push_back(strand.start(node, stopped));
        // Nothing changes before the first of the strands still under way changes or ends.
        return [strands, runs, &stopped](float time) mutable {
            double quiet = kEndless;
            for (std::size_t i = 0; i < runs.size() && !stopped; ++i) {
                if (!runs[i]) continue;
                const float end = strands[i].duration();
                // A strand shorter than the tick's time is handed exactly its own duration, as a
                // run expects of its last call.
                const double strandQuiet = runs[i](std::min(time, end));
                if (time >= end) {
                    // Dropped once ended, so it is not applied again over what longer strands do.
                    runs[i] = nullptr;
                } else {
                    // The strand's end counts as well as its answer, because it must be called
                    // then. A one-second delay beside four pictures of 0.5 s, handed 0.2, gives
                    // 0.5, when the second picture comes.
                    quiet = std::min({quiet, strandQuiet, static_cast<double>(end)});
                }
            }
            return stopped ? time : quiet;
        };
    };
    return {duration, starter, [strands] { return spawn(eachReversed(strands)); }};
}

Action easeIn(Action action, float rate) {
    return ease(action, [rate](float t) { return std::pow(t, rate); });
}

// The inverse exponent gives the opposite bend: at half the time, rate 2 is at 0.25 easing in and
// at about 0.71 easing out.
Action easeOut(Action action, float rate) { return easeIn(action, 1 / rate); }

// Two mirrored halves that meet at 0.5. With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives
// 0.875.
Action easeInOut(Action action, float rate) {
    return ease(action,
                [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

Action easeSineIn(Action action) { return ease(action, sineIn); }

Action easeSineOut(Action action) { return ease(action, mirrored(sineIn)); }

Action easeSineInOut(Action action) {
    return ease(action, [](float t) { return (1 - std::cos(t * kPi)) / 2; });
}

Action easeExponentialIn(Action action) { return ease(action, exponentialIn); }

Action easeExponentialOut(Action action) { return ease(action, mirrored(exponentialIn)); }

Action easeBackIn(Action action) { return ease(action, backIn); }

Action easeBackOut(Action action) { return ease(action, mirrored(backIn)); }

Action easeBounceOut(Action action) { return ease(action, bounceOut); }

// Swings around the goal with a shrinking width. With period 0.3, t = 0.15 is half a swing and
// gives about 1.35; smaller periods swing more often.
Action easeElasticOut(Action action, float period) {
    return ease(action, [period](float t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / period); });
}

}  // namespace act
}  // namespace engine

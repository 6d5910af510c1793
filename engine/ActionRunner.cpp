#include "engine/ActionRunner.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "engine/Multimaps.h"
#include "engine/Node.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-4f;
// A run reckons in floats the time that the runner keeps in doubles, so it is woken a little before the time that
// it answered, never after: at most a tick early, which changes nothing.
constexpr double kEarlyBy = 1e-4, kEarlyByShare = 1e-6;
// What the roundings of the ticks' own reckoning may take from a time at which to look at an action again.
constexpr double kWakeMargin = 1e-6;

}  // namespace

// What a tick reads of a running action, one action after another: a crowd has hundreds, asleep on most ticks, and
// a line of memory holds eight of them, each with no more than when to look at it again. The tick writes none of a
// sleeping one.
struct ActionRunner::Due {
    // On the runner's clock, a little before the run has something to do or the action ends: a tick that reaches it
    // asks the action itself, which may find it a tick too early. Never for one paused, and never as a mark for one
    // stopped, which the sweep reads.
    double wakeAt = 0;
};

// The node of a running action lives for as long as the action is not stopped: a node stops all of its actions as it
// dies. A running action stays where it is while the walked list closes up behind it, as its run reads its flag.
struct ActionRunner::Running {
    bool stopped = false;
    bool paused;
    int tag;
    float duration;
    // On the runner's clock, when its time was 0; while paused, its time itself, which stands still.
    double start;
    double quietUntil = 0;  // as the run last answered
    std::size_t slot;       // its place in the walked list
    Node* node;
    Action::Run run;
};

namespace {

constexpr double kStopped = std::numeric_limits<double>::infinity();
constexpr double kPaused = std::numeric_limits<double>::max();

// The next double below, as std::nextafter towards minus infinity finds it, without a call into the maths library on
// every wake of every action.
constexpr double nextBelow(double value) {
    if (value == 0) return -std::numeric_limits<double>::denorm_min();
    if (value == -kStopped || value != value) return value;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return std::bit_cast<double>(value > 0 ? bits - 1 : bits + 1);
}
static_assert(nextBelow(1) == 0x1.fffffffffffffp-1 && nextBelow(-1) == -0x1.0000000000001p0 &&
              nextBelow(0) == -std::numeric_limits<double>::denorm_min() && nextBelow(kStopped) == kPaused &&
              nextBelow(-kPaused) == -kStopped);

// The runner's clock before which a tick neither ends the action nor finds its run awake, a little earlier.
double wakeOf(double start, float duration, double quietUntil) {
    const double ends = static_cast<double>(duration) - kTolerance;
    const double wakes = (quietUntil - kEarlyBy) / (1 + kEarlyByShare);
    return nextBelow(start + (std::min(ends, wakes) - kWakeMargin));
}

}  // namespace

void ActionRunner::add(Node& node, const Action& action, int tag, bool paused) {
    auto running = std::make_unique<Running>(Running{.paused = paused,
                                                     .tag = tag,
                                                     .duration = action.duration(),
                                                     .start = paused ? 0 : m_clock,
                                                     .slot = m_running.size(),
                                                     .node = &node});
    running->run = action.start(node, running->stopped);
    m_due.push_back({.wakeAt = paused ? kPaused : m_clock});
    m_byNode.emplace(&node, running.get());
    m_running.push_back(std::move(running));
}

std::vector<ActionRunner::Running*> ActionRunner::of(const Node& node, std::optional<int> tag) const {
    std::vector<Running*> found;
    for (auto [entry, end] = m_byNode.equal_range(&node); entry != end; ++entry) {
        Running* running = entry->second;
        if (!running->stopped && (!tag || running->tag == *tag)) found.push_back(running);
    }
    return found;
}

void ActionRunner::stop(const Node& node, std::optional<int> tag) {
    for (Running* running : of(node, tag)) {
        running->stopped = m_anyStopped = true;
        m_due[running->slot].wakeAt = kStopped;
    }
}

int ActionRunner::count(const Node& node, std::optional<int> tag) const {
    return static_cast<int>(of(node, tag).size());
}

void ActionRunner::setPaused(const Node& node, bool paused) {
    for (Running* running : of(node, std::nullopt)) {
        if (running->paused == paused) continue;
        running->paused = paused;
        // The time stands still while paused: it is kept as it was, and then counted on from the clock.
        running->start = m_clock - running->start;
        m_due[running->slot].wakeAt = paused ? kPaused : wakeOf(running->start, running->duration, running->quietUntil);
    }
}

void ActionRunner::tick(float elapsed) {
    m_clock += elapsed;
    const std::size_t count = m_due.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_clock < m_due[i].wakeAt) continue;
        Running& running = *m_running[i];
        const double time = m_clock - running.start;
        const bool finished = time + kTolerance >= running.duration;
        if (!finished && time + kEarlyBy + time * kEarlyByShare < running.quietUntil) continue;
        const Ref<Node> node = running.node;
        running.quietUntil = running.run(finished ? running.duration : static_cast<float>(time));
        // The run may have started or stopped actions, and so moved the list.
        Due& after = m_due[i];
        if (finished) running.stopped = m_anyStopped = true;
        after.wakeAt = running.stopped  ? kStopped
                       : running.paused ? kPaused
                                        : wakeOf(running.start, running.duration, running.quietUntil);
    }
    // Most frames no action ends, and the list is not walked a second time.
    if (std::exchange(m_anyStopped, false)) sweep();
}

void ActionRunner::sweep() {
    // What an action captured may run game logic as it dies, so it goes only after the lists are whole again.
    std::vector<std::unique_ptr<Running>> leaving;
    closeUp(
        m_due, m_running, [this](std::size_t slot) { return m_due[slot].wakeAt == kStopped; },
        [&](std::unique_ptr<Running>& running) {
            eraseEntry(m_byNode, running->node, running.get());
            leaving.push_back(std::move(running));
        });
}

ActionRunner& actionRunner() {
    static auto& instance = *new ActionRunner;
    return instance;
}

}  // namespace engine

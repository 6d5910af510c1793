#include "engine/ActionRunner.h"

#include <algorithm>
#include <cmath>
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
// a line of memory holds four of them, each with no more than its time and when to look at it again.
struct ActionRunner::Due {
    double time = 0;
    // A little before the run has something to do or the action ends, in a float rounded down: a tick that reaches
    // it asks the action itself, which may find it a tick too early.
    float wakeAt = 0;
    bool stopped = false;  // as the running action's own
    bool paused;
};

// The node of a running action lives for as long as the action is not stopped: a node stops all of its actions as it
// dies. A running action stays where it is while the walked list closes up behind it, as its run reads its flag.
struct ActionRunner::Running {
    bool stopped = false;
    int tag;
    float duration;
    double quietUntil = 0;  // as the run last answered
    std::size_t slot;       // its place in the walked list
    Node* node;
    Action::Run run;
};

namespace {

// The time of the action before which a tick neither ends it nor finds its run awake, in a float a little earlier.
float wakeOf(float duration, double quietUntil) {
    const double ends = static_cast<double>(duration) - kTolerance;
    const double wakes = (quietUntil - kEarlyBy) / (1 + kEarlyByShare);
    const double latest = std::min(ends, wakes) - kWakeMargin;
    if (latest >= std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (latest <= std::numeric_limits<float>::lowest()) return -std::numeric_limits<float>::infinity();
    const auto wake = static_cast<float>(latest);
    return wake > latest ? std::nextafter(wake, -std::numeric_limits<float>::infinity()) : wake;
}

}  // namespace

void ActionRunner::add(Node& node, const Action& action, int tag, bool paused) {
    auto running = std::make_unique<Running>(
        Running{.tag = tag, .duration = action.duration(), .slot = m_running.size(), .node = &node});
    running->run = action.start(node, running->stopped);
    m_due.push_back({.paused = paused});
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
        running->stopped = m_due[running->slot].stopped = true;
        m_anyStopped = true;
    }
}

int ActionRunner::count(const Node& node, std::optional<int> tag) const {
    return static_cast<int>(of(node, tag).size());
}

void ActionRunner::setPaused(const Node& node, bool paused) {
    for (Running* running : of(node, std::nullopt)) m_due[running->slot].paused = paused;
}

void ActionRunner::tick(float elapsed) {
    const std::size_t count = m_due.size();
    for (std::size_t i = 0; i < count; ++i) {
        Due& due = m_due[i];
        if (due.stopped | due.paused) continue;
        due.time += elapsed;
        if (due.time < due.wakeAt) continue;
        Running& running = *m_running[i];
        const bool finished = due.time + kTolerance >= running.duration;
        if (!finished && due.time + kEarlyBy + due.time * kEarlyByShare < running.quietUntil) continue;
        const Ref<Node> node = running.node;
        running.quietUntil = running.run(finished ? running.duration : static_cast<float>(due.time));
        // The run may have started actions, and so moved the list.
        Due& after = m_due[i];
        after.wakeAt = wakeOf(running.duration, running.quietUntil);
        if (finished) after.stopped = running.stopped = m_anyStopped = true;
    }
    // Most frames no action ends, and the list is not walked a second time.
    if (std::exchange(m_anyStopped, false)) sweep();
}

void ActionRunner::sweep() {
    // What an action captured may run game logic as it dies, so it goes only after the lists are whole again.
    std::vector<std::unique_ptr<Running>> leaving;
    closeUp(
        m_due, m_running, [this](std::size_t slot) { return m_due[slot].stopped; },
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

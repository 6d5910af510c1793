#include "engine/ActionRunner.h"

#include <algorithm>

#include "engine/Multimaps.h"
#include "engine/Node.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-4f;
// A run reckons in floats the time that the runner keeps in doubles, so it is woken a little before the time that
// it answered, never after: at most a tick early, which changes nothing.
constexpr double kEarlyBy = 1e-4, kEarlyByShare = 1e-6;

}  // namespace

// The node of a running action lives for as long as the action is not stopped: a node stops all of its actions as it
// dies. What a tick reads of every action comes first; the run, on the next line, is reached only when it is called.
struct alignas(kCacheLine) ActionRunner::Running {
    bool stopped = false;
    bool paused;
    int tag;
    float duration;
    double time = 0;
    double quietUntil = 0;  // as the run last answered
    Node* node;
    Action::Run run;
};

void ActionRunner::add(Node& node, const Action& action, int tag, bool paused) {
    const auto running =
        std::make_shared<Running>(Running{.paused = paused, .tag = tag, .duration = action.duration(), .node = &node});
    running->run = action.start(node, running->stopped);
    m_running.push_back(running);
    m_byNode.emplace(&node, running.get());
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
        running->stopped = true;
        m_anyStopped = true;
    }
}

int ActionRunner::count(const Node& node, std::optional<int> tag) const {
    return static_cast<int>(of(node, tag).size());
}

void ActionRunner::setPaused(const Node& node, bool paused) {
    for (Running* running : of(node, std::nullopt)) running->paused = paused;
}

void ActionRunner::tick(float elapsed) {
    const std::size_t count = m_running.size();
    for (std::size_t i = 0; i < count; ++i) {
        Running& running = *m_running[i];
        if (running.stopped || running.paused) continue;
        running.time += elapsed;
        const bool finished = running.time + kTolerance >= running.duration;
        if (!finished && running.time + kEarlyBy + running.time * kEarlyByShare < running.quietUntil) continue;
        const Ref<Node> node = running.node;
        running.quietUntil = running.run(finished ? running.duration : static_cast<float>(running.time));
        if (finished) running.stopped = m_anyStopped = true;
    }
    // Most frames no action ends, and the list is not walked a second time.
    if (std::exchange(m_anyStopped, false)) sweep();
}

void ActionRunner::sweep() {
    // What an action captured may run game logic as it dies, so it goes only after the lists are whole again.
    std::vector<std::shared_ptr<Running>> leaving;
    std::erase_if(m_running, [&](const std::shared_ptr<Running>& running) {
        if (!running->stopped) return false;
        eraseEntry(m_byNode, running->node, running.get());
        leaving.push_back(running);
        return true;
    });
}

ActionRunner& actionRunner() {
    static auto& instance = *new ActionRunner;
    return instance;
}

}  // namespace engine

// The actions that are running. Nodes are its only clients.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/Action.h"

namespace engine {

class ActionRunner {
public:
    void add(Node& node, const Action& action, int tag, bool paused);
    // Without a tag: all the node's actions.
    void stop(const Node& node, std::optional<int> tag);
    int count(const Node& node, std::optional<int> tag) const;
    void setPaused(const Node& node, bool paused);

    void tick(float elapsed);

private:
    struct Due;
    struct Running;

    std::vector<Running*> of(const Node& node, std::optional<int> tag) const;
    void sweep();

    // Side by side, one entry an action in each: what a tick walks, and what the index finds.
    std::vector<Due> m_due;
    std::vector<std::unique_ptr<Running>> m_running;
    std::unordered_multimap<const Node*, Running*> m_byNode;
    bool m_anyStopped = false;  // an action ended or was stopped since the last sweep
    // The ticks' times summed up, which a double holds exactly for days of play: a running action's time is the
    // clock's since its start, and a sleeping one is left as it is.
    double m_clock = 0;
};

ActionRunner& actionRunner();

}  // namespace engine

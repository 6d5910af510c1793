// Telling what kind of node a node is, cheaply enough to ask of every node in every frame.
#pragma once

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "game/core/Engine.h"

/// Whether the node is a T: a node's class, or another base of it such as a touch delegate. A cast that searches a
/// node's classes costs more than most of the per-frame work that asks it, and the answer depends on the node's class
/// alone: so it is found once for each class.
template <class T>
bool isKind(const Node& node) {
    struct Known {
        const std::type_info* type;
        bool isKind;
    };
    static std::vector<Known> known;
    // A walk meets nodes of one class in runs (a figure's parts, a list's rows): the class last asked of comes first.
    static std::size_t last = 0;
    const std::type_info* type = &typeid(node);
    if (last < known.size() && known[last].type == type) return known[last].isKind;
    auto found = std::ranges::find(known, type, &Known::type);
    if (found == known.end()) found = known.insert(known.end(), {type, dynamic_cast<const T*>(&node) != nullptr});
    last = static_cast<std::size_t>(found - known.begin());
    return found->isKind;
}

/// The node as a T, or null when it is not one.
template <class T>
const T* asKind(const Node& node) {
    return isKind<T>(node) ? static_cast<const T*>(&node) : nullptr;
}

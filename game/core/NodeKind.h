// Telling what kind of node a node is, cheaply enough to ask of every node in every frame.
#pragma once

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "game/core/Engine.h"

/// The node as a T, or null when it is not one. A cast that searches a node's classes costs more than most of the
/// per-frame work that asks it, and the answer depends on the node's class alone: so it is found once for each class.
template <class T>
const T* asKind(const Node& node) {
    struct Known {
        const std::type_info* type;
        bool isKind;
    };
    static std::vector<Known> known;
    const std::type_info* type = &typeid(node);
    auto found = std::ranges::find(known, type, &Known::type);
    if (found == known.end()) found = known.insert(known.end(), {type, dynamic_cast<const T*>(&node) != nullptr});
    return found->isKind ? static_cast<const T*>(&node) : nullptr;
}

template <class T>
bool isKind(const Node& node) {
    return asKind<T>(node) != nullptr;
}

// The drawing order of the people and the furniture: what stands further down the screen is drawn later.
#pragma once

#include <vector>

#include "game/core/Engine.h"

class GameObject;

/// True when the first object is drawn before the second.
struct LSortGameObject {
    bool operator()(const GameObject& first, const GameObject& second) const;
};

/// Sorts the sprites of map objects among themselves; any other node keeps its place in the list.
void sortByDepth(std::vector<Ref<Node>>& sprites);

// The drawing order of the people and the furniture: what stands further down the screen is drawn later.
#pragma once

#include <vector>

#include "game/core/Engine.h"

class GameObject;

/// True when the first object is drawn before the second.
struct LSortGameObject {
    bool operator()(const GameObject& first, const GameObject& second) const;
};

/// Sorts the sprites of map objects among themselves; any other node keeps its place in the list. False when the
/// order was already right.
bool sortByDepth(std::vector<Ref<Node>>& sprites);

/// Keeps a layer's map sprites in depth order frame after frame. Most frames nothing moves to another tile, and an
/// order that a sort left as it was is right until a sprite comes, goes or changes places, or a map object moves.
class DepthOrder {
public:
    void keep(std::vector<Ref<Node>>& sprites);

private:
    std::vector<const Node*> m_settled;  // the sprites as a sort left them unchanged, else empty
    unsigned m_mapChanges = 0;           // the map's count of changes at that sort
};

#include "game/scene/DepthOrder.h"

#include <algorithm>

#include "game/core/GameIsoSprite.h"
#include "game/map/GameObject.h"

namespace {

struct Entry {
    Ref<Node> sprite;
    const GameObject* object;
};

// On one tile, walls are drawn last and people over furniture.
bool belongsAfter(const GameObject& first, const GameObject& second) {
    if (first.getTilePos() != second.getTilePos() || second.getObjectType() == MapObjectType::Wall) return false;
    if (first.getObjectType() == MapObjectType::Wall) return true;
    return first.getObjectType() == MapObjectType::Character && second.getObjectType() != MapObjectType::Character;
}

}  // namespace

bool LSortGameObject::operator()(const GameObject& first, const GameObject& second) const {
    const TilePos a = first.getTilePos();
    const TilePos b = second.getTilePos();
    return a.y != b.y ? a.y < b.y : b.x < a.x;
}

void sortByDepth(std::vector<Ref<Node>>& sprites) {
    std::vector<Entry> entries;
    entries.reserve(sprites.size());
    for (Ref<Node>& node : sprites) {
        const auto* sprite = dynamic_cast<const GameIsoSprite*>(node.get());
        if (const GameObject* object = sprite ? sprite->getGameObject() : nullptr)
            entries.push_back({std::move(node), object});
    }

    const auto objectOf = [](const Entry& entry) -> const GameObject& { return *entry.object; };
    if (!std::ranges::is_sorted(entries, LSortGameObject{}, objectOf))
        std::ranges::stable_sort(entries, LSortGameObject{}, objectOf);
    for (std::size_t next = 1; next < entries.size(); ++next) {
        if (belongsAfter(*entries[next - 1].object, *entries[next].object)) std::swap(entries[next - 1], entries[next]);
    }

    auto entry = entries.begin();
    for (Ref<Node>& place : sprites) {
        if (!place) place = std::move((entry++)->sprite);
    }
}

#include "game/scene/DepthOrder.h"

#include <algorithm>

#include "game/core/GameIsoSprite.h"
#include "game/core/NodeKind.h"
#include "game/map/GameObject.h"

namespace {

// A map object's sprite, with where the object stands and what it is, read once a sort.
struct Entry {
    Ref<Node> sprite;
    TilePos tile;
    MapObjectType type;
};

bool drawnBefore(TilePos a, TilePos b) { return a.y != b.y ? a.y < b.y : b.x < a.x; }

// On one tile, walls are drawn last and people over furniture.
bool belongsAfter(const Entry& first, const Entry& second) {
    if (first.tile != second.tile || second.type == MapObjectType::Wall) return false;
    if (first.type == MapObjectType::Wall) return true;
    return first.type == MapObjectType::Character && second.type != MapObjectType::Character;
}

// As a stable sort orders them, in steps that grow with how far each entry is out of place rather than with all the
// entries: between two sorts only the few sprites of the people who have walked on move.
void sortNearlySorted(std::vector<Entry>& entries) {
    for (auto next = entries.begin(); next != entries.end(); ++next) {
        if (next == entries.begin() || !drawnBefore(next->tile, next[-1].tile)) continue;
        const auto place = std::upper_bound(entries.begin(), next, next->tile, [](TilePos tile, const Entry& entry) {
            return drawnBefore(tile, entry.tile);
        });
        std::rotate(place, next, next + 1);
    }
}

}  // namespace

bool LSortGameObject::operator()(const GameObject& first, const GameObject& second) const {
    return drawnBefore(first.getTilePos(), second.getTilePos());
}

bool sortByDepth(std::vector<Ref<Node>>& sprites) {
    std::vector<Entry> entries;
    entries.reserve(sprites.size());
    for (Ref<Node>& node : sprites) {
        const GameIsoSprite* sprite = asKind<GameIsoSprite>(*node);
        if (const GameObject* object = sprite ? sprite->getGameObject() : nullptr)
            entries.push_back({std::move(node), object->getTilePos(), object->getObjectType()});
    }

    bool changed = !std::ranges::is_sorted(entries, drawnBefore, &Entry::tile);
    if (changed) sortNearlySorted(entries);
    for (std::size_t next = 1; next < entries.size(); ++next) {
        if (!belongsAfter(entries[next - 1], entries[next])) continue;
        std::swap(entries[next - 1], entries[next]);
        changed = true;
    }

    auto entry = entries.begin();
    for (Ref<Node>& place : sprites) {
        if (!place) place = std::move((entry++)->sprite);
    }
    return changed;
}

void DepthOrder::keep(std::vector<Ref<Node>>& sprites) {
    const unsigned changes = GameIsoSprite::mapChanges();
    if (changes == m_mapChanges && !m_settled.empty() && std::ranges::equal(sprites, m_settled, {}, &Ref<Node>::get))
        return;
    m_settled.clear();
    m_mapChanges = changes;
    if (sortByDepth(sprites)) return;
    m_settled.reserve(sprites.size());
    for (const Ref<Node>& sprite : sprites) m_settled.push_back(sprite.get());
}

#include "game/scene/DepthOrder.h"

#include <algorithm>

#include "game/core/GameIsoSprite.h"
#include "game/core/NodeKind.h"

namespace {

using Entry = DepthOrder::Entry;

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

// By tile, then one pass that puts what shares a tile in its order there. False when nothing moved.
bool order(std::vector<Entry>& entries) {
    bool changed = !std::ranges::is_sorted(entries, drawnBefore, &Entry::tile);
    if (changed) sortNearlySorted(entries);
    for (std::size_t next = 1; next < entries.size(); ++next) {
        if (!belongsAfter(entries[next - 1], entries[next])) continue;
        std::swap(entries[next - 1], entries[next]);
        changed = true;
    }
    return changed;
}

const GameObject* objectOf(const Node& node) {
    const GameIsoSprite* sprite = asKind<GameIsoSprite>(node);
    return sprite ? sprite->getGameObject() : nullptr;
}

// Puts the map sprites, whose places in the list are `slots`, in the order of `entries`.
void reorder(std::vector<Ref<Node>>& sprites, const std::vector<std::size_t>& slots, std::vector<Entry>& entries) {
    std::vector<Ref<Node>> before;
    before.reserve(slots.size());
    for (const std::size_t slot : slots) before.push_back(std::move(sprites[slot]));
    for (std::size_t index = 0; index < entries.size(); ++index) {
        sprites[slots[index]] = std::move(before[entries[index].from]);
        entries[index].from = index;
    }
}

}  // namespace

bool LSortGameObject::operator()(const GameObject& first, const GameObject& second) const {
    return drawnBefore(first.getTilePos(), second.getTilePos());
}

bool sortByDepth(std::vector<Ref<Node>>& sprites) {
    std::vector<std::size_t> slots;
    std::vector<Entry> entries;
    for (std::size_t slot = 0; slot < sprites.size(); ++slot) {
        if (const GameObject* object = objectOf(*sprites[slot])) {
            entries.push_back({object, object->getTilePos(), object->getObjectType(), entries.size()});
            slots.push_back(slot);
        }
    }
    if (!order(entries)) return false;
    reorder(sprites, slots, entries);
    return true;
}

void DepthOrder::keep(std::vector<Ref<Node>>& sprites) {
    const unsigned changes = GameIsoSprite::mapChanges(), steps = GameIsoSprite::mapSteps();
    const bool sameList = std::ranges::equal(sprites, m_children, {}, &Ref<Node>::get);
    if (sameList && m_settled && changes == m_mapChanges) return;
    if (sameList && changes - m_mapChanges == steps - m_steps) {
        rereadPeople();
    } else {
        gather(sprites);
    }
    m_mapChanges = changes;
    m_steps = steps;
    m_settled = !order(m_entries);
    if (m_settled) return;
    reorder(sprites, m_slots, m_entries);
    m_children.clear();
    for (const Ref<Node>& sprite : sprites) m_children.push_back(sprite.get());
}

void DepthOrder::gather(const std::vector<Ref<Node>>& sprites) {
    m_children.clear();
    m_slots.clear();
    m_entries.clear();
    for (std::size_t slot = 0; slot < sprites.size(); ++slot) {
        m_children.push_back(sprites[slot].get());
        if (const GameObject* object = objectOf(*sprites[slot])) {
            m_entries.push_back({object, object->getTilePos(), object->getObjectType(), m_entries.size()});
            m_slots.push_back(slot);
        }
    }
}

void DepthOrder::rereadPeople() {
    for (Entry& entry : m_entries) {
        if (entry.type == MapObjectType::Character) entry.tile = entry.object->getTilePos();
    }
}

#include "game/scene/DepthOrder.h"

#include <algorithm>
#include <utility>

#include "game/core/GameIsoSprite.h"
#include "game/core/NodeKind.h"
#include "game/core/PartitionPoint.h"

namespace {

using Entry = DepthOrder::Entry;

std::uint32_t asPlace(std::size_t index) { return static_cast<std::uint32_t>(index); }

// Rows down the screen and, along a row, from right to left, as one number: which of two tiles is drawn first is then a
// single comparison, with no branch to foresee.
constexpr std::int64_t kRowDepth = std::int64_t{1} << 32;  // more than any two columns lie apart
std::int64_t depthOf(TilePos tile) { return std::int64_t{tile.y} * kRowDepth - tile.x; }

bool drawnBefore(TilePos a, TilePos b) { return depthOf(a) < depthOf(b); }

using Entries = std::vector<Entry>;

// The entries on a tile: found by a search, and then, as they are few, passed along.
std::pair<Entries::iterator, Entries::iterator> entriesOn(Entries& entries, TilePos tile) {
    const auto begin = partitionPoint(entries.begin(), entries.end(),
                                      [&](const Entry& entry) { return drawnBefore(entry.tile, tile); });
    auto end = begin;
    while (end != entries.end() && end->tile == tile) ++end;
    return {begin, end};
}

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

// Over one run of entries on the same tile: what belongs after its neighbour swaps with it, once along the run. The
// tile is noted among `swapped` where anything did.
bool passAlong(std::vector<Entry>::iterator begin, std::vector<Entry>::iterator end, std::vector<TilePos>& swapped) {
    bool any = false;
    for (auto next = begin; next != end; ++next) {
        if (next == begin || !belongsAfter(next[-1], *next)) continue;
        std::swap(next[-1], *next);
        any = true;
    }
    if (any) swapped.push_back(begin->tile);
    return any;
}

// By tile, then one pass that puts what shares a tile in its order there. False when nothing moved.
bool order(std::vector<Entry>& entries, std::vector<TilePos>& swapped) {
    bool changed = !std::ranges::is_sorted(entries, drawnBefore, &Entry::tile);
    if (changed) sortNearlySorted(entries);
    swapped.clear();
    for (auto run = entries.begin(); run != entries.end();) {
        const auto end = std::find_if(run, entries.end(), [&](const Entry& entry) { return entry.tile != run->tile; });
        changed = passAlong(run, end, swapped) || changed;
        run = end;
    }
    return changed;
}

const GameObject* objectOf(const Node& node) {
    const GameIsoSprite* sprite = asKind<GameIsoSprite>(node);
    return sprite ? sprite->getGameObject() : nullptr;
}

// Puts the map sprites, whose places in the list are `slots`, in the order of `entries`, from the first entry that
// came from elsewhere to the last: the entries outside those kept their places. `before` is room to hold them
// meanwhile.
void reorder(std::vector<Ref<Node>>& sprites, const std::vector<std::size_t>& slots, std::vector<Entry>& entries,
             std::size_t first, std::size_t last, std::vector<Ref<Node>>& before) {
    before.clear();
    for (std::size_t index = first; index < last; ++index) before.push_back(std::move(sprites[slots[index]]));
    for (std::size_t index = first; index < last; ++index) {
        sprites[slots[index]] = std::move(before[entries[index].from - first]);
        entries[index].from = asPlace(index);
    }
}

// The entries from the first that came from elsewhere to the last; empty when all kept their places.
std::pair<std::size_t, std::size_t> movedRange(const std::vector<Entry>& entries) {
    std::size_t first = 0, last = entries.size();
    while (first < last && entries[first].from == first) ++first;
    while (last > first && entries[last - 1].from == last - 1) --last;
    return {first, last};
}

// Hands on each stretch of entries within [first, last) that came from elsewhere and holds just the entries that left
// it, which can thus be put in its new order on its own: those who stepped in different parts of the map move their
// own stretches, not all that lies between them.
template <class Each>
void forEachMovedStretch(const std::vector<Entry>& entries, std::size_t first, std::size_t last, Each each) {
    while (first < last) {
        if (entries[first].from == first) {
            ++first;
            continue;
        }
        std::size_t end = first, farthest = first;  // the farthest place that an entry of the stretch came from
        for (; end <= farthest; ++end) farthest = std::max<std::size_t>(farthest, entries[end].from);
        each(first, end);
        first = end;
    }
}

// The same places as the stretches, in stretches that neither overlap nor touch, in order.
void joinOverlapping(std::vector<std::pair<std::size_t, std::size_t>>& stretches) {
    std::ranges::sort(stretches);
    std::size_t kept = 0;
    for (const auto& stretch : stretches) {
        if (kept > 0 && stretch.first <= stretches[kept - 1].second) {
            stretches[kept - 1].second = std::max(stretches[kept - 1].second, stretch.second);
        } else {
            stretches[kept++] = stretch;
        }
    }
    stretches.resize(kept);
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
            entries.push_back({object, object->getTilePos(), object->getObjectType(), asPlace(entries.size())});
            slots.push_back(slot);
        }
    }
    std::vector<TilePos> swapped;
    if (!order(entries, swapped)) return false;
    std::vector<Ref<Node>> before;
    reorder(sprites, slots, entries, 0, entries.size(), before);
    return true;
}

bool DepthOrder::keep(Node& layer) {
    // The layer counts the changes to its list of children, among them the reorders made here.
    const bool sameLayer = m_layer.get() == &layer;
    const bool sameList = sameLayer && m_listChanges == layer.childListChanges();
    const bool changed = layer.reorderChildren(
        [&](std::vector<Ref<Node>>& sprites, Reordered& reordered) { return keep(sprites, sameList, reordered); });
    if (!sameLayer) m_layer = &layer;
    m_listChanges = layer.childListChanges();
    return changed;
}

bool DepthOrder::keep(std::vector<Ref<Node>>& sprites, bool sameList, Reordered& reordered) {
    const unsigned changes = GameIsoSprite::mapChanges(), steps = GameIsoSprite::mapSteps();
    if (sameList && m_settled && changes == m_mapChanges) return false;
    const bool onlySteps = sameList && changes - m_mapChanges == steps - m_steps;
    const bool followed = onlySteps && steps - m_steps <= GameIsoSprite::kStepsKept && followSteps(m_steps, steps);
    if (!followed) {
        if (onlySteps) {
            rereadPeople();
        } else {
            gather(sprites);
        }
        order(m_entries, m_swappedTiles);
        m_followed.assign(1, movedRange(m_entries));
    }
    m_mapChanges = changes;
    m_steps = steps;
    const bool moved =
        std::ranges::any_of(m_followed, [](const Stretch& stretch) { return stretch.first != stretch.second; });
    m_settled = !moved && m_swappedTiles.empty();
    if (!moved) return false;
    for (const auto& [first, last] : m_followed) putBack(sprites, first, last, reordered);
    return true;
}

// Puts back in their new order the sprites of the entries in [first, last) that came from elsewhere, and tells the
// layer where.
void DepthOrder::putBack(std::vector<Ref<Node>>& sprites, std::size_t first, std::size_t last, Reordered& reordered) {
    forEachMovedStretch(m_entries, first, last, [&](std::size_t begin, std::size_t end) {
        reorder(sprites, m_slots, m_entries, begin, end, m_moving);
        reordered.stretch(m_slots[begin], m_slots[end - 1] + 1);
    });
}

void DepthOrder::gather(const std::vector<Ref<Node>>& sprites) {
    m_slots.clear();
    m_entries.clear();
    for (std::size_t slot = 0; slot < sprites.size(); ++slot) {
        if (const GameObject* object = objectOf(*sprites[slot])) {
            m_entries.push_back({object, object->getTilePos(), object->getObjectType(), asPlace(m_entries.size())});
            m_slots.push_back(slot);
        }
    }
}

void DepthOrder::rereadPeople() {
    for (Entry& entry : m_entries) {
        if (entry.type == MapObjectType::Character) entry.tile = entry.object->getTilePos();
    }
}

// The order is sorted by tile, and settled but for the runs where the last pass swapped: a stable sort of it with the
// new tiles of those who stepped moves them alone, each among those on its new tile by the place it had; and only the
// runs that lost or gained one of them, or were swapped last time, can swap again. The same order as a whole sort
// gives, then, from the steps alone; false, with nothing changed, where someone who stepped is not found once where
// the last sort left them, and the whole list is to be read again.
bool DepthOrder::followSteps(unsigned first, unsigned last) {
    const auto placeOf = [&](const GameIsoSprite::Step& step) {
        const auto [begin, end] = entriesOn(m_entries, step.from);
        const auto isWho = [&](const Entry& entry) { return entry.object == step.who; };
        const auto found = std::find_if(begin, end, isWho);
        return found == end || std::find_if(std::next(found), end, isWho) != end ? m_entries.end() : found;
    };
    std::vector<Mover>& movers = m_movers;  // each who stepped once, from where the last sort found them
    movers.clear();
    for (unsigned count = first; count != last; ++count) {
        const GameIsoSprite::Step& step = GameIsoSprite::stepAt(count);
        if (std::ranges::any_of(movers, [&](const Mover& mover) { return mover.step.who == step.who; })) continue;
        const auto at = placeOf(step);
        if (at == m_entries.end()) return false;
        movers.push_back({step, static_cast<std::size_t>(at - m_entries.begin())});
    }
    // One by one, each goes where a stable sort puts it, past those between its old place and its new one only:
    // among those on its tile by the place it had. Those it passes stay in that order, so each next one finds its
    // place as well.
    const auto before = [](const Entry& a, const Entry& b) {
        const std::int64_t depthA = depthOf(a.tile), depthB = depthOf(b.tile);
        return (depthA < depthB) | ((depthA == depthB) & (a.from < b.from));
    };
    std::vector<TilePos>& runs = m_runs;
    runs = m_swappedTiles;
    m_followed.clear();
    const auto follow = [&](auto begin, auto end) {
        m_followed.emplace_back(begin - m_entries.begin(), end - m_entries.begin());
    };
    // Each who moves shifts those it passes by one place, the next movers among them.
    const auto shift = [&](std::size_t next, std::size_t first, std::size_t last, bool onwards) {
        for (; next < movers.size(); ++next) {
            std::size_t& place = movers[next].at;
            if (place >= first && place < last) onwards ? ++place : --place;
        }
    };
    for (std::size_t index = 0; index < movers.size(); ++index) {
        const Mover& mover = movers[index];
        const auto at = m_entries.begin() + static_cast<std::ptrdiff_t>(mover.at);
        Entry entry = *at;
        entry.tile = entry.object->getTilePos();
        runs.push_back(mover.step.from);
        runs.push_back(entry.tile);
        const auto isBefore = [&](const Entry& other) { return before(other, entry); };
        if (before(entry, *at)) {
            const auto to = partitionPoint(m_entries.begin(), at, isBefore);
            std::move_backward(to, at, std::next(at));
            *to = entry;
            follow(to, std::next(at));
            shift(index + 1, to - m_entries.begin(), mover.at, true);
        } else {
            const auto to = partitionPoint(std::next(at), m_entries.end(), isBefore);
            std::move(std::next(at), to, at);
            to[-1] = entry;
            follow(at, to);
            shift(index + 1, mover.at + 1, to - m_entries.begin(), false);
        }
    }

    std::ranges::sort(runs, drawnBefore);
    runs.erase(std::unique(runs.begin(), runs.end()), runs.end());
    m_swappedTiles.clear();
    for (const TilePos tile : runs) {
        const auto [begin, end] = entriesOn(m_entries, tile);
        if (passAlong(begin, end, m_swappedTiles)) follow(begin, end);
    }
    joinOverlapping(m_followed);
    return true;
}

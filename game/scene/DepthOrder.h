// The drawing order of the people and the furniture: what stands further down the screen is drawn later.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/core/Engine.h"
#include "game/core/GameIsoSprite.h"
#include "game/map/GameObject.h"

/// True when the first object is drawn before the second.
struct LSortGameObject {
    bool operator()(const GameObject& first, const GameObject& second) const;
};

/// Sorts the sprites of map objects among themselves; any other node keeps its place in the list. False when the
/// order was already right.
bool sortByDepth(std::vector<Ref<Node>>& sprites);

/// Keeps a layer's map sprites in depth order frame after frame, as sortByDepth orders them. Most frames nothing moves
/// to another tile, and an order that a sort left as it was is right until a sprite comes, goes or changes places, or a
/// map object changes. Where only people have stepped onto other tiles, the sprites and what they show are known from
/// the last sort: only those who stepped are placed again, or, after more steps than the map keeps, all the people's
/// tiles are read again.
class DepthOrder {
public:
    /// Puts the layer's children in order; true when it changed the order.
    bool keep(Node& layer);

    // A map sprite as the last sort found it, with where its object stands and what it is. A walker's step moves
    // dozens of them by one place, so they are kept small.
    struct Entry {
        const GameObject* object;
        TilePos tile;
        MapObjectType type;
        std::uint32_t from;  // its place among the map sprites before this sort
    };

private:
    using Stretch = std::pair<std::size_t, std::size_t>;  // of places in m_entries, from the first to past the last
    // One who stepped, and the place of its entry.
    struct Mover {
        GameIsoSprite::Step step;
        std::size_t at;
    };

    bool keep(std::vector<Ref<Node>>& sprites, bool sameList, Reordered& reordered);
    void gather(const std::vector<Ref<Node>>& sprites);
    void rereadPeople();
    bool followSteps(unsigned first, unsigned last);
    void putBack(std::vector<Ref<Node>>& sprites, std::size_t first, std::size_t last, Reordered& reordered);

    Weak<Node> m_layer;  // the layer as this left it, with its count of changes to its children
    std::uint32_t m_listChanges = 0;
    std::vector<std::size_t> m_slots;     // where the map sprites stand among its children
    std::vector<Entry> m_entries;         // the map sprites, in the order of m_slots
    std::vector<TilePos> m_swappedTiles;  // the runs on one tile where the last sort's pass swapped neighbours
    std::vector<Stretch> m_followed;      // where following the steps moved entries: nothing moved outside them
    // Room that each sort uses anew.
    std::vector<Mover> m_movers;
    std::vector<TilePos> m_runs;
    std::vector<Ref<Node>> m_moving;
    bool m_settled = false;     // the last sort left the order as it was
    unsigned m_mapChanges = 0;  // the map's counts of changes and of steps at that sort
    unsigned m_steps = 0;
};

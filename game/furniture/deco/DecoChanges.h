// What decoration mode tells the server when it saves.
#pragma once

#include "game/core/TilePos.h"

#include <string>
#include <vector>

enum class ItemDealKind { Buy = 1, Sell = 2 };

enum class ItemCurrencyKind { None = 0, Gold = 1, Gems = 2, Free = 3, Hearts = 4 };

// A door, a window, a wall covering or a plain decoration.
struct ItemTrade {
    int objNum = 0;
    ItemDealKind deal{};
    ItemCurrencyKind currency{};
    int count = 0;
};

// A piece of functional furniture: a sale names its key, a purchase its tile.
struct FuncItemTrade {
    int objNum = 0;
    ItemDealKind deal{};
    ItemCurrencyKind currency{};
    int key = 0;
    TilePos tile;
};

struct StorageChange {
    enum class Kind { TakenOut = 1, PutBack = 2, Moved = 3 };

    int key = 0;
    Kind kind{};
    TilePos tile;
};

struct DecoChanges {
    std::vector<ItemTrade> items;
    std::vector<FuncItemTrade> funcItems;
    std::vector<StorageChange> storage;
    std::string furnitureLayout;
    std::string tileLayout;
    int tileGold = 0;
    int tileCash = 0;
};

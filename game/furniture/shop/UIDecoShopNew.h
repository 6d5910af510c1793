// What remains in use of the earlier furniture shop: the salon's size by extension level, and the place it kept.
#pragma once

class UIDecoShopNew {
public:
    /// Where the earlier shop reopens.
    struct LastState {
        bool ownItems = false;
        int tab = 0;
        int category = 1;
        int listPosition = 0;
        int chosenRow = -1;
    };

    /// The side of the salon's floor in tiles. Past the table it is one more than the last; 0 for a level that the
    /// table lacks.
    static int getShopSizeWithShopLevel(int level);
    static LastState& lastState();
    static bool removeInfoForLastState();
};

// The stages that the game layer goes through, from waiting for the tables to leaving for the title.
#pragma once

enum class GameState : unsigned {
    WaitingForTables = 0,
    InitSent = 1,
    MapMade = 2,  // the map's pictures are being fetched
    DataLoaded = 3,
    Playing = 4,
    Decorating = 5,
    Leaving = 7,
};

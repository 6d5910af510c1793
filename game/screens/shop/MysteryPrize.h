// What a mystery box can give, as the tables and the server number it.
#pragma once

enum class MysteryPrize : int {
    None = 0,
    Furniture = 1,
    Material = 3,
    CatMaterial = 4,
    Gold = 5,
    Exp = 6,
    Clerk = 8,
    WholeBox = 9,
    FurnitureByImage = 100,
};

// The numbers by which furniture is classified: its kind, its shop category and the zones it may stand in.
#pragma once

// What a piece is. Most kinds exist only in the tables; these are the ones that the code treats specially.
enum class FurnitureKind : int {
    None = -1,
    Door = 0,
    Window = 1,
    Decoration = 2,
    FloorTile = 3,
    Wall = 4,
    FirstFunctional = 5,
    Chair = 17,  // the two chair kinds have a separate picture for the back
    Armchair = 18,
    BabyBox = 22,
    Dog = 151,
    Cat = 152,
    FirstExpansion = 200,
    LastExpansion = 218,
    FirstOutdoorTask = 251,
    LastOutdoorTask = 264,
    LastFunctional = 9998,
    WallLike = 10997,
    Rug = 10998,  // lies on the floor and can be walked over
    BackBuilding = 11000,
    FrontBuilding = 11001,
};

// Functional furniture: the server keeps each piece under a key of its own.
constexpr bool isHasDbKey(FurnitureKind kind) {
    return kind >= FurnitureKind::FirstFunctional && kind <= FurnitureKind::LastFunctional;
}

constexpr bool isOutTaskFur(FurnitureKind kind) {
    return kind >= FurnitureKind::FirstOutdoorTask && kind <= FurnitureKind::LastOutdoorTask;
}

constexpr bool isExpandFur(FurnitureKind kind) {
    return kind >= FurnitureKind::FirstExpansion && kind <= FurnitureKind::LastExpansion;
}

constexpr bool isChairBackFur(FurnitureKind kind) {
    return kind == FurnitureKind::Chair || kind == FurnitureKind::Armchair;
}

constexpr bool isPetFur(FurnitureKind kind) { return kind == FurnitureKind::Dog || kind == FurnitureKind::Cat; }

// The object number of the baby box.
constexpr int kBabyBoxObjectNum = 30000;

// The shop category, as the tables number it.
using eFURNITURE_CATEGORY = int;
using eFURNITURE_NEW_KIND = eFURNITURE_CATEGORY;

namespace furnitureCategory {
constexpr eFURNITURE_CATEGORY kAll = -1;
constexpr eFURNITURE_CATEGORY kDoor = 0;
constexpr eFURNITURE_CATEGORY kWindow = 1;
constexpr eFURNITURE_CATEGORY kDecoration = 2;
constexpr eFURNITURE_CATEGORY kFloorTile = 3;
constexpr eFURNITURE_CATEGORY kWall = 4;
constexpr eFURNITURE_CATEGORY kFirstFunctional = 5;
}  // namespace furnitureCategory

// A part of a map that furniture may stand in.
using ZONE_NUM = int;

namespace zone {
constexpr ZONE_NUM kNone = 0;
constexpr ZONE_NUM kHome = 1;
constexpr ZONE_NUM kGarden = 2;
constexpr ZONE_NUM kSalon = 5;
constexpr ZONE_NUM kFirstHomeLife = 6;  // the life items have a group of five zones on each map
constexpr ZONE_NUM kLastHomeLife = 10;
constexpr ZONE_NUM kFirstSalonLife = 11;
constexpr ZONE_NUM kLastSalonLife = 15;
}  // namespace zone

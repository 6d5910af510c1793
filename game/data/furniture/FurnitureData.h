// One entry of the furniture catalogue, and the rules that every shop list applies to it.
#pragma once

#include <array>
#include <string>

#include "game/data/RecordTypes.h"
#include "game/data/furniture/FurnitureKind.h"
#include "game/data/player/Place.h"

enum class eDECOSHOP_TAB_KIND : int { Home = 0, Salon = 1, Structure = 2, Heart = 3, Garden = 4, Life = 5, Pet = 6 };

// The shop's sort buttons. All but the first hide what is above the player's level.
enum class DECOSHOP_DP_SORT_KIND : int { Default = 0, DecoPoints = 1, Gold = 2, Cash = 3, New = 4 };

// The numbers are those of the state balloons.
enum class RepairBalloon : int { None = 0, Clean = 7, Water = 8, Fix = 9 };

struct FurnitureData {
    int rowIndex = 0;
    int ObjectNum = 0;  // the furniture id
    int ImgNum = 0;
    int Tile = 0;  // footprint: 1, 2 (a pair) or 10 x width + height
    int Level = 0;
    int Price = 0;
    int Price_cash = 0;
    int Price_heart = 0;
    int learnXP = 0;
    int work_point = 0;
    int Sell = 0;
    int Time = 0;
    int POP = 0;  // decoration points
    int Type = 0;
    std::string Name;
    std::string Cut;
    std::string Cut_ment;
    std::string kind_name;
    std::string category_name;
    eBUY_TYPE Price_type = eBUY_TYPE::None;
    FurnitureKind Kind = FurnitureKind::Door;
    eFURNITURE_CATEGORY category = furnitureCategory::kAll;
    Place where = Place::Both;
    eNPC_CATEGORY NPC = 0;
    MaterialIds mtrl = kNoMaterials;
    int Grade = 0;  // above 0 for a piece that another was upgraded into
    int LearnXP = 0;
    int EXP = 0;
    int view = -1;      // below 0: not listed in the shop
    int Block = 0;      // 1: not among what a new level brings (upgrades, rewards, what no shop sells)
    int heartsort = 0;  // above 0: heart furniture, and its order among them
    int sortnum = 0;
    int carereward = 0;
    int standard_xp = 0;
    int standard_gold = 0;
    int DeliverTime = 0;
    int DelayTime = 0;          // milliseconds between two runs of the animation
    int IcMaxFurnitureNum = 0;  // highest upgrade level
    int NewFurniture = 0;       // granted at the highest upgrade level
    int OriFurniture = 0;       // what this piece was upgraded from
    int SetNum = 0;
    int spy_reward = 0;
    int New = 0;
    int sale_f = 0;
    bool isBig = false;
    bool Spin = false;                // can face four directions
    std::array<ZONE_NUM, 16> zone{};  // ends at the first 0
    eDECOSHOP_TAB_KIND decoShopTabKind = eDECOSHOP_TAB_KIND::Home;
    int cash_buff = 0;  // task reward bonus in percent
    int frame = 0;
    int FrameTime = 0;  // milliseconds
    int Location = -1;  // the side that a user stands on
    int Tier = 1;

    RepairBalloon getRepairBalloonKind() const;

    // Doors, windows, plain decorations, floor tiles and walls.
    bool isStructure() const { return Kind < FurnitureKind::FirstFunctional; }
    bool isInGarden() const { return zone.front() == ::zone::kGarden; }

    // The level and currency filter of a sort button.
    bool passesSortFilter(DECOSHOP_DP_SORT_KIND sort) const;
    // The filter of a shop page; category, npc and place may each be "any".
    bool isOnShopPage(eDECOSHOP_TAB_KIND tab, eFURNITURE_CATEGORY category, eNPC_CATEGORY npc, Place place,
                      bool heart) const;
    bool isInGardenCategory(eFURNITURE_CATEGORY category) const;
    bool isInCategory(eFURNITURE_NEW_KIND category, bool listedApart) const;
    // Shop lists show the lowest rank first.
    int shopRank(DECOSHOP_DP_SORT_KIND sort, bool heart = false) const;
};

// The furniture that the player owns: an entry for each functional piece and one for each kind of decoration.
// It also decides, as time passes, which piece asks to be repaired.
#pragma once

#include <vector>

#include "game/data/Holding.h"
#include "game/data/furniture/FurnitureData.h"

struct InvenFurnitureInfo {
    InvenFurnitureInfo(int key, int id, int level, int amount);
    InvenFurnitureInfo(int id, int amount) : InvenFurnitureInfo(0, id, 0, amount) {}

    int key;  // the server's key of a functional piece; 0 for a decoration
    int id;
    int taskValue = 0;  // see FurnitureInven::pushDatas
    int level;
    int amount;                 // how many lie in storage: 0 for a functional piece that is placed
    const FurnitureData* data;  // null when the catalogue lacks the id
};

enum class LIST_FURN_KIND : int { All = 0, Decoration = 1, Functional = 2 };

class FurnitureInven : public Holding<FurnitureInven, InvenFurnitureInfo> {
public:
    InvenFurnitureInfo* getFurniture(int id) const;
    InvenFurnitureInfo* get(int id) const { return getFurniture(id); }
    // The stored piece with that id and key.
    InvenFurnitureInfo* getFurnitureForSell(int id, int key) const;
    InvenFurnitureInfo* getForSell(int id, int key) const { return getFurnitureForSell(id, key); }
    InvenFurnitureInfo* getByNo_Key(int key) const;
    InvenFurnitureInfo* getFurnitureByKind(FurnitureKind kind) const;
    // The placed piece with that id and tier.
    InvenFurnitureInfo* getFurnitureByObjIDAndTier(int id, int tier) const;
    bool checkOpenQuest(int id, int count) const;
    // Entries, not amounts; without the baby box, pets and outdoor task furniture.
    int getHaveFurnitureCount() const;
    int getHavePetCount() const;
    // The reward bonus of an upgrade level, in percent.
    static int getBonusByLevel(int level);

    // Each gives the entry that it touched, and all but the two reductions create one when there is none.
    InvenFurnitureInfo* set(bool alwaysNew, int key, int id, int level, int amount);
    InvenFurnitureInfo* add(int key, int id, int level, int amount);  // replaces the amount; addAmount adds
    InvenFurnitureInfo* addAmount(int key, int id, int level);        // one more of that id
    InvenFurnitureInfo* addAmountFunc(int key, int id, int level);    // one more of that key
    InvenFurnitureInfo* reduceAmount(int id);
    InvenFurnitureInfo* reduceAmountFunc(int key);
    void clear();

    using Holding::getList;
    List getList(LIST_FURN_KIND kind, bool noOutdoor) const;
    List getListByKind(eFURNITURE_NEW_KIND category, bool listedApart) const;
    List getMyFurnitureListByKind(eFURNITURE_CATEGORY category) const;
    List getExtendZoneFurnitureList(DECOSHOP_DP_SORT_KIND sort) const;
    List getGardenFurnitureList(DECOSHOP_DP_SORT_KIND sort, eFURNITURE_CATEGORY category) const;
    List getListMyFurniture(DECOSHOP_DP_SORT_KIND sort, eDECOSHOP_TAB_KIND tab, eFURNITURE_CATEGORY category,
                            eNPC_CATEGORY npc, Place place, bool heart) const;
    std::vector<const FurnitureData*> getListFurniture(DECOSHOP_DP_SORT_KIND sort, eDECOSHOP_TAB_KIND tab,
                                                       eFURNITURE_CATEGORY category, eNPC_CATEGORY npc,
                                                       Place place) const;
    // The pieces below their highest level whose three materials the player holds.
    List ableToUpgradeAll() const;
    // The first of those that needs this material, or nothing. The last two arguments have no effect.
    List ableToUpgrade(int mtrlId, LIST_FURN_KIND kind, bool noOutdoor) const;
    List getHighLevelFuncFurniture(LIST_FURN_KIND kind, bool noOutdoor) const;
    // One material slot of one entry, both drawn at random; kNoId without such an entry.
    int getRandomIdInInven(LIST_FURN_KIND kind) const;

    // Choosing the piece for a gem-paid task: push each candidate with a value of the caller's, ask for the value of
    // the one with the best bonus (-1 without candidates), then clear the candidates.
    InvenFurnitureInfo* pushDatas(int id, int value);
    int getCashTaskFromDatas() const;
    void clearDatas() { m_cashTaskCandidates.clear(); }

    // A piece on the map, drawn at random, that could show a repair balloon now; null when there is none.
    InvenFurnitureInfo* getPossibleRepairNeedState() const;
    void furniture_update(float dt);

private:
    bool isRepairDue();

    List m_cashTaskCandidates;
    float m_repairTick = 0;     // seconds since the last whole-second step
    float m_repairElapsed = 0;  // seconds since the last repair
    int m_repairTarget = 0;     // seconds that the next repair waits for; 0 until drawn
};

// The furniture won from the mystery boxes opened last, in the order won.
class MyGachaFurniture : public Holding<MyGachaFurniture, InvenFurnitureInfo> {
public:
    InvenFurnitureInfo* set(int id) { return append({id, 1}); }
    InvenFurnitureInfo* getFurniture(int id) const { return findIf(linkedFieldIs(&FurnitureData::ObjectNum, id)); }
};

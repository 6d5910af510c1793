// Decides whether a material drops and which, favouring those that the player's furniture and clerks need
// ("dropBase.plist").
#pragma once

#include "game/data/items/MtrlManager.h"

enum class tItemDrop : int { Own = 0, Friend = 1, Always = 2 };
enum class NUM_MTRL_TYPE : int { Cat = 1, Material = 2 };

// The chances, in percent, of one band of player levels.
struct MtrlDropData {
    int lowLevel = -1;
    int highLevel = -1;
    int catChance = -1;
    int ownChance = -1;
    int friendChance = -1;
    int randomShare = -1;  // of the drops: any material
    int ownedShare = -1;   // of the drops: one that is needed
    int upDown = -1;

    bool contains(int level) const { return lowLevel <= level && level <= highLevel; }
};

// Nothing drops at a level that no band contains. Where bands overlap, the later row decides.
class MtrlDropManage : public Catalogue<MtrlDropManage, MtrlDropData> {
public:
    MtrlDropManage();

    // What drops: null or kNoId when nothing does.
    const MtrlData* getDropItemByLevel(int level, tItemDrop kind) const;
    const CatMtrlData* getDropCatItemByLevel(int level, tItemDrop kind) const;
    int getDropItem(int level, tItemDrop kind, NUM_MTRL_TYPE type) const;

    // The chance rolls alone: whether anything drops, and whether it is a cat material.
    bool getItemDropState(int level, tItemDrop kind) const;
    bool isDropItemByType(int level) const;

    // The choice alone.
    const MtrlData* getDropItemByLevel_New(int level, tItemDrop) const;
    const CatMtrlData* getDropCatItemByLevel_New(int level, tItemDrop) const;
    static int getItemIdNumber(const MtrlDropData* band);
    static int getCatItemIdNumber(const MtrlDropData* band);

    // The first band that contains the level.
    const MtrlDropData* getItemByLevel(int level) const;

private:
    const MtrlDropData* bandOf(int level) const;
};

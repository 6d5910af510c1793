// The catalogue of everything that the decoration shop sells or the map can hold ("ShopItems.plist").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/Catalogue.h"
#include "game/data/furniture/FurnitureData.h"

enum class PetShopPage : int { Dog = 0, Cat = 1, Baby = 2 };

class FurnituresManager : public Catalogue<FurnituresManager, FurnitureData> {
public:
    FurnituresManager();

    const FurnitureData* getItemByID(int id) const;
    const FurnitureData* getItemByIDWithTier(int id, int tier) const;
    const FurnitureData* getItemByKind(FurnitureKind kind) const;
    const FurnitureData* getItemByKindAndTier(FurnitureKind kind, int tier) const;
    // Falls back on any piece of the kind.
    const FurnitureData* getItemByKindAndBuyType(FurnitureKind kind, eBUY_TYPE type) const;
    const FurnitureData* getItemByIndex(int index) const { return at(index); }
    // The piece of that kind and tier which the shop lists first.
    const FurnitureData* getItemMinLevelByKind(FurnitureKind kind, int tier) const;

    // One value of the piece with that id; an unknown id gives the default noted, or else 0 or false.
    eFURNITURE_CATEGORY getCategoryByObjNum(int id) const;  // -1
    Place getWhereByObjNum(int id) const;                   // functional garden pieces answer Garden
    eNPC_CATEGORY getNpcByObjNum(int id) const;
    int getPopByObjNum(int id) const;
    int getFurnitureTireNumber(int id) const;   // -1
    int getImgNum(int id) const;                // -1
    std::int64_t getDeliverTime(int id) const;  // -1
    bool isFourDir(int id) const;
    bool haveToChangeBgSprite(int id) const;
    int getDifferentEffectRewardValue(int id) const;
    int getFurnituresAniFrameByObjNum(int id) const;
    int getFurnituresAniFrameTimeByObjNum(int id) const;
    int getFurnituresAniDelayTimeByObjNum(int id) const;
    bool getIsMatchZone(int id, ZONE_NUM zone) const;
    bool isCashFurniture(int id) const;
    bool isFurnitureTierMatch(int id, int tier) const;

    // One value of the first piece of that kind.
    eFURNITURE_CATEGORY getCategoryByKind(FurnitureKind kind) const;  // -1
    eFURNITURE_CATEGORY getKindByCategory(FurnitureKind kind) const { return getCategoryByKind(kind); }
    Place getWhereByKind(FurnitureKind kind) const;
    eNPC_CATEGORY getNpcByKind(FurnitureKind kind) const;
    int getOccupyPosByKind(FurnitureKind kind) const;  // -1
    int getIsKindForTileCnt(FurnitureKind kind) const;

    eFURNITURE_CATEGORY getCategoryByCategoryName(const std::string& name) const;  // -1
    std::string getListCategoryName(eFURNITURE_CATEGORY category, bool functional) const;

    // The category buttons of one shop tab.
    std::vector<eFURNITURE_CATEGORY> getListCategory(eDECOSHOP_TAB_KIND tab, eNPC_CATEGORY npc, Place place,
                                                     bool twoFixed) const;
    List getListFurniture(DECOSHOP_DP_SORT_KIND sort, eDECOSHOP_TAB_KIND tab, eFURNITURE_CATEGORY category,
                          eNPC_CATEGORY npc, Place place, bool heart) const;
    List getGardenFurnitureList(DECOSHOP_DP_SORT_KIND sort, eFURNITURE_CATEGORY category) const;
    // An upgraded piece, hidden until then, is listed once the piece it comes from has reached its highest level.
    List getListByCategory(eFURNITURE_NEW_KIND category, bool listedApart) const;
    List getListByPerItems(PetShopPage page) const;
    // Group 0 is the first group of life-item zones. A piece is listed once for each of its zones in the group.
    List getListByLifeItems(int group) const;
    List getListByKind(FurnitureKind kind) const;
    // The functional pieces that open at exactly that level; the second leaves out the baby box.
    List getListByLevel(int level) const;
    List getSortListByLimitLevel(int level) const;
    // The next level at which a functional piece opens; 0 when there is none.
    int getNextFurOpenLevel(int level) const;

    static eDECOSHOP_TAB_KIND getDecoShopTabKind(const FurnitureData& piece);
};

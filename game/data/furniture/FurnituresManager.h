// The catalogue of everything that the decoration shop sells or the map can hold ("ShopItems.plist").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/Catalogue.h"
#include "game/data/furniture/FurnitureData.h"

enum class PetShopPage : int { Dog = 0, Cat = 1, Baby = 2 };

class FurnituresManager : public Catalogue<FurnituresManager, FurnitureData> {
    using Piece = FurnitureData;

    template <class Field>
    Field ofId(int id, Field Piece::*field, Field unknown) const {
        return fieldOr(getItemByID(id), field, unknown);
    }

    template <class Field>
    Field ofKind(FurnitureKind kind, Field Piece::*field, Field unknown) const {
        return fieldOr(getItemByKind(kind), field, unknown);
    }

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

    // One value of the piece with that id.
    eFURNITURE_CATEGORY getCategoryByObjNum(int id) const { return ofId(id, &Piece::category, -1); }
    Place getWhereByObjNum(int id) const;  // functional garden pieces answer Garden
    eNPC_CATEGORY getNpcByObjNum(int id) const { return ofId(id, &Piece::NPC, 0); }
    int getPopByObjNum(int id) const { return ofId(id, &Piece::POP, 0); }
    int getFurnitureTireNumber(int id) const { return ofId(id, &Piece::Tier, -1); }
    int getImgNum(int id) const { return ofId(id, &Piece::ImgNum, -1); }
    std::int64_t getDeliverTime(int id) const { return ofId(id, &Piece::DeliverTime, -1); }
    bool isFourDir(int id) const { return ofId(id, &Piece::Spin, false); }
    bool haveToChangeBgSprite(int id) const { return getDifferentEffectRewardValue(id) > 0; }
    int getDifferentEffectRewardValue(int id) const { return ofId(id, &Piece::cash_buff, 0); }
    int getFurnituresAniFrameByObjNum(int id) const { return ofId(id, &Piece::frame, 0); }
    int getFurnituresAniFrameTimeByObjNum(int id) const { return ofId(id, &Piece::FrameTime, 0); }
    int getFurnituresAniDelayTimeByObjNum(int id) const { return ofId(id, &Piece::DelayTime, 0); }
    bool getIsMatchZone(int id, ZONE_NUM wanted) const;
    bool isCashFurniture(int id) const;
    bool isFurnitureTierMatch(int id, int tier) const { return getItemByIDWithTier(id, tier); }

    // One value of the first piece of that kind.
    eFURNITURE_CATEGORY getCategoryByKind(FurnitureKind kind) const { return ofKind(kind, &Piece::category, -1); }
    eFURNITURE_CATEGORY getKindByCategory(FurnitureKind kind) const { return getCategoryByKind(kind); }
    Place getWhereByKind(FurnitureKind kind) const { return ofKind(kind, &Piece::where, Place::Both); }
    eNPC_CATEGORY getNpcByKind(FurnitureKind kind) const { return ofKind(kind, &Piece::NPC, 0); }
    int getOccupyPosByKind(FurnitureKind kind) const { return ofKind(kind, &Piece::Location, -1); }
    int getIsKindForTileCnt(FurnitureKind kind) const { return ofKind(kind, &Piece::Tile, 0); }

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

// Owns every object of the map shown and the server's rows of functional furniture, shows the balloons over
// furniture, and chooses furniture for characters and tasks.
#pragma once

#include "game/core/ResourceRequest.h"
#include "game/data/player/Place.h"
#include "game/furniture/FurnitureFunc.h"

#include <functional>

class cZamSprite;

enum class TaskFurnitureState : int;

// What the value given to getLocationForAI() stands for.
enum class FurnitureLookup { ByDbKey, ByObjectId, AnyForCharacter };

class CFurnitureMng {
public:
    using ObjectList = std::vector<Ref<Furniture>>;

    static CFurnitureMng* sharedMng();
    ~CFurnitureMng();

    bool init();
    // Empties the scene's object layer and ends every object. Rows and balloons stay.
    void furnitureInit();

    // ---- Creation

    int furnitureCreateByFurnitureType(int type, int imgNum, TilePos tile, Facing direction, Footprint size,
                                       FurnitureKind kind);
    // The same with an object of a class that the kind does not choose, such as a salon station.
    int furnitureCreateAs(const Ref<Furniture>& object, int type, int imgNum, TilePos tile, Facing direction,
                          Footprint size, FurnitureKind kind);
    // Scenery and lock signs, shown from a frame of the background sheets.
    int furnitureCreate(int type, const std::string& name, FurnitureKind kind, bool flipX);
    void furnitureBind2(int mainId, int secondId);
    void deleteObjectFromList(Furniture* furniture);

    static std::vector<std::string> picturesOf(FurnitureKind kind, int type, int imgNum, Footprint size);
    // The number of picture files that are not ready; each is queued for download.
    int loadFurnitureDownloadResource(FurnitureKind kind, int type, int imgNum, Footprint size,
                                      const ResourceRequest& request);
    int loadFurniture(FurnitureKind kind, int type, int imgNum, Footprint size);

    // ---- Lookups

    // In creation order, so ids ascend. Copy it before a loop that creates or removes objects.
    const ObjectList& getM_furnitureObjectIDList() const { return m_furnitureObjectIDList; }
    std::vector<FurnitureFunc*> getFuncFurnitures() const;
    int getObjectIdForNewFurniture() const;
    Furniture* getFurniture(int id) const;
    FurnitureFunc* getFuncFurniture(int id) const;
    FurnitureFunc* getFuncFurnitureWithKeyForDB(int key) const;
    ZamSpriteMap* getFurnitureBitmap(int id) const;
    ZamSpriteMap* getFurnitureBitmapForTouch(int id) const { return getFurnitureBitmap(id); }
    Furniture* getLinkedFurniture(int id) const;
    Furniture* getSelectedFurniture() const;
    Furniture* getFurnitureByTileXY(TilePos tile, StackLayer layer) const;
    Furniture* getFurnitureByTileXYFromList(TilePos tile, bool dbKeyOnly) const;
    std::optional<FurnitureKind> getFurnitureKind(int id) const;
    int getCFurnitureType(int id) const;
    bool getCFurnitureFlipX(int id) const;
    std::optional<Facing> getCFurnitureDirection(int id) const;
    Footprint getFurnitureSizeByID(int id) const;
    bool isFourDirectionFurniture(FurnitureKind) const { return false; }
    int getFurnitureCount(FurnitureKind kind) const;

    // The zone, and the tile in it, where a newly bought item is first put.
    int getFurnitureInstZone(int type) const;
    TilePos getFurnitureInstPosByZone(int zone) const;

    void ClearFuncFuniCnt() { m_funcCount.fill(0); }
    void MakeFuncFuniCnt() {}
    int GetFuncFuniCount(int index) const;
    void AddFuncFuniCount(int index);

    // ---- Spare lookups, which the salon's stations and older screens ask

    // The signs over an object, each made afresh and without a parent; null for an unknown id.
    cZamSprite* getFurnitureBubble(int id);
    cZamSprite* getFurnitureMtrlBox(int id);
    cZamSprite* getMaterialBubble(int id, int type);
    void getFurnitureBubbleRemove(int id);
    void getFurnitureMtrlBoxRemove(int id);
    void getFurnitureMaterialRemove(int id);
    float getCFurnitureScale(int id) const;  // 0 for an unknown id
    // The piece that occupies this one, when the main piece says it is occupied.
    Furniture* getOccupiedFurniture(int id) const;
    // Drops the last object of the list, and one more when n is above 1.
    void removeLastFurnitureObject(unsigned n);
    // Takes the balloon of that piece off, and with it any ownerless balloon met on the way.
    void removeBalloon(int id);
    bool isShowBalloonKind(int kind) const;
    // The first main piece of the kind (or the second piece of its pair) whose assignment matches.
    Furniture* getLocationForFurniture(FurnitureKind kind, bool assigned, unsigned id) const;
    // Puts a care balloon on a randomly drawn main piece of the kind; false when no draw hits one.
    bool litterBoxBalloonSet(unsigned kind);
    // The kind of a randomly drawn piece that cats act at (kind 5), or -1.
    int getCatsActionFurKind() const;
    int getLitterboxKind() const { return -1; }
    bool getLocationFree(FurnitureKind kind) const;
    bool getLocationShop(FurnitureKind kind) const { return !mainPieces(kind).empty(); }
    void setUnusedForAI_One(FurnitureKind kind, int charIndex);
    Facing GetDirCareFurniture(int kind) const;
    std::optional<TilePos> GetPosFirstFurniture(FurnitureKind kind) const;
    // Main pieces apart from baby boxes and pets; and the pets.
    int getFurnitureCount() const;
    int getPetCount() const;

    // ---- The server's rows

    const std::vector<FurnitureDbRow>& getFuncDbList() const { return m_funcDbList; }
    void setFuncDbList(std::vector<FurnitureDbRow> rows) { m_funcDbList = std::move(rows); }
    const FurnitureDbRow* getInfoFurnitureFunc(TilePos tile, Place map) const;
    const FurnitureDbRow* getInfoFurnitureFunc(int key) const;
    // Gives a fresh row to the piece that it is about; false when that piece is not on the map.
    bool renewDbRow(const FurnitureDbRow& row);
    void removeFromFuncListByDbKey(int key);
    std::optional<std::string> getCompleteTime(TilePos tile) const;
    int getBabyFurnitureCount() const;

    // ---- Balloons and signs

    // A piece carries one balloon at most.
    void createBalloon(Furniture* furniture, int kind, int life = 0);
    bool isShowBalloon(int id) const { return getBalloonAtFurniture(id) != nullptr; }
    CStateBalloon* getBalloonAtFurniture(int id) const;
    void removeBalloonByKind(int kind);
    void removeBalloonByInstance(CStateBalloon* balloon);
    void removeAllBalloon();
    // Puts the letter balloon on the post box while a grown child's letter waits.
    void showLetterBalloon();
    // Marks the functional furniture that cannot be used where it stands.
    void setUnusableSign();

    // ---- Baby boxes and pets

    void setBoxNotInstall();
    void setBoxUpdateInstall();
    void setBoxInstallComplete(int key);
    void setVisibleBabyFurniture(bool visible);
    void setVisiblePetFurniture(bool visible);
    void setFurnituresAni(bool on);

    // ---- Finished work

    bool setCollectForFurniture(FurnitureKind kind, int dbKey, int gold, int exp);
    bool clearCollectForFurniture(FurnitureKind kind, int dbKey);
    void cashFunitureTaskCollect(int dbKey, int gold, int exp);

    // ---- Furniture for characters and tasks

    // The tile where the user of the piece stands; (0, 0) when there is no such piece.
    TilePos getLocationForAI(FurnitureKind kind, int value, FurnitureLookup mode);
    Facing GetDirFurniture(int dbKey) const;
    std::optional<TilePos> GetPosOccupiedFurniture(int charIndex, FurnitureKind kind) const;
    void setUnusedForAI(int charIndex);
    void resetAllUsingValueForAllFurniture();

    TaskFurnitureState getTaskFurKind(FurnitureKind kind, int tier) const;
    FurnitureFunc* getFurnitureForAI(FurnitureKind kind, int tier, bool byCash) const;
    FurnitureFunc* getTaskFurniture(FurnitureKind kind, bool includeInUse) const;
    FurnitureFunc* getTaskFurnitureForTier(FurnitureKind kind, int tier) const;
    FurnitureFunc* getTaskFurniture_old(FurnitureKind kind, bool includeInUse) const;
    FurnitureFunc* getBabyFurnitureForAI(int step) const;
    FurnitureFunc* getBabyFurniture(int dbKey, bool includeInUse) const;
    bool isBabyFurnitureCanUse(int dbKey) const { return getBabyFurniture(dbKey, false) != nullptr; }

private:
    static constexpr int kClerkJobCount = 3;

    CFurnitureMng();

    int add(Furniture* furniture, FurnitureSetup setup);
    std::vector<FurnitureFunc*> mainPieces(FurnitureKind kind) const;
    FurnitureFunc* mainPiece(FurnitureKind kind, int dbKey) const;

    std::array<int, kClerkJobCount> m_funcCount{};
    std::vector<Ref<CStateBalloon>> m_balloonList;
    ObjectList m_furnitureObjectIDList;
    std::vector<FurnitureDbRow> m_funcDbList;
};

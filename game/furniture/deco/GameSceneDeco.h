// Decoration mode: places what the shops hand over, moves and stores standing furniture, and saves the layout.
#pragma once

#include "game/core/Engine.h"
#include "game/data/furniture/FurnitureKind.h"
#include "game/furniture/deco/DecoChanges.h"
#include "game/map/FurnitureDbRow.h"
#include "game/map/MapTypes.h"

#include <optional>
#include <vector>

class CIsometricMap;
class CursorCircle;
class Furniture;
class FurnitureFunc;
class GameSceneDecoPopup;
class GameSceneDecoProcess;
class ZamSpriteMap;

// What the player is looking at: a shop's list, or the map with something to place.
enum class DecoLocation { ShopList, Placing };

enum class FurnitureShop { BabyBox = -1, Decoration, Life };

// The shop a kind belongs to; without a kind, that of the selected furniture.
FurnitureShop decideFurnitureUI(std::optional<FurnitureKind> kind = std::nullopt);

// Menu callbacks that no menu binds.
void onSelectBackToDecoList(Object* sender);
void onSelectExitDecoMode(Object* sender);

// The shop's data of the item being bought or sold.
struct DecoItem {
    int price = 0;
    int heart = 0;
    int cash = 0;
    int exp = 0;
    int objectNum = 0;
    int imgNum = 0;
    FurnitureKind kind{};
    int category = 0;
    int sell = 0;
};

class GameSceneDeco : public Object {
public:
    GameSceneDeco();
    ~GameSceneDeco() override;

    bool init(CIsometricMap* map);

    // ---- Touches, forwarded by the game scene

    void touchBegan(Point point);
    void touchMoved(Point point);
    void touchEnded(Point point, int touchCount);
    bool isDisableMapTileMove() const;

    // ---- Entering and leaving

    DecoLocation getM_popupCategoryLocation() const { return m_popupCategoryLocation; }
    void setM_popupCategoryLocation(DecoLocation location) { m_popupCategoryLocation = location; }
    // Also shows the bottom buttons, or hides them and reopens the last shop.
    void setPopupCategoryLocation(DecoLocation location);
    void showBottomMenuIcons();
    void hideBottomMenuIcons();
    void exitDecoMode();
    void exitDecoModeAtBuying();
    GameSceneDecoProcess* getM_decoProcess() const { return m_decoProcess.get(); }
    GameSceneDecoPopup* getBuySellPopup() const;
    void closeBuySellPopup();

    // ---- Hand-over from the shops

    void selectTile(int objNum) { select(objNum, FurnitureKind::FloorTile, {}); }
    void selectWall(int objNum) { select(objNum, FurnitureKind::Wall, {}); }
    void selectSmallSizeObject(int objNum, FurnitureKind kind) { select(objNum, kind, {}); }
    void selectBigSizeObject(int objNum, FurnitureKind kind, Footprint size) { select(objNum, kind, size); }
    // Puts the handed-over item on the map and selects it.
    void generateObject(TilePos tile, int floor = kGroundFloor);
    void deleteAndDrawShopTiles();

    FurnitureKind getSelectedObjectKind() const { return m_selectedOBjectKind; }
    int getSelectedObjectNum() const { return m_selectedObjectNum; }
    ZamSpriteMap* getSelectedTile() const;
    Sprite* getSelectedFurnitureSprite() const;
    const DecoItem& getInfoSelectedFurniture() const { return m_item; }
    int getGoldSelectedFurniture() const { return m_item.price; }
    int getCashSelectedFurniture() const { return m_item.cash; }
    int getHeartSelectedFurniture() const { return m_item.heart; }

    // ---- Selection

    // An item stands on the map but is not paid for.
    bool isBeforeBuyItem() const;
    void resetIdxBuyingItem() { m_idxBuyingItem = kNoObject; }
    bool isCanSelectFurniture() const { return m_popupCategoryLocation == DecoLocation::Placing; }
    bool isCursorTouchEnable() const;
    bool isRealFurnitureSelected() const;
    void resetSelectedFurniture();
    void resetFirstFurnitureInfo();
    void resetSelectedFurnitureComplete();
    // Puts the selection back where it was picked up.
    void relocateSelectedFurniture();
    void createCircleCursor();
    void removeCircleCursor();

    // ---- Placement rules, all about the selected furniture

    bool isCanFurnitureSet(TilePos tile, bool firstCheck) const;
    bool isCanFurnitureSetDoor(TilePos tile) const;
    bool isCanFurnitureSetWallDeco(TilePos tile) const;
    bool isCanFurnitureSetEtc(TilePos tile) const;
    // False where it would block furniture that is in use.
    bool isCanFurnitureSetCharOccupied(TilePos tile) const;
    bool isMovableShopTile(TilePos tile) const;
    // Selects the object when the touch may pick it up.
    bool checkSelectFurniture(TilePos tile, StackLayer layer, Point touch);

    // ---- Purchases and the save

    void setPurchaseItem(int objNum, ItemDealKind deal, ItemCurrencyKind currency, int count, int key);
    void initPurchaseItemList();
    // Sends the purchases and the layout; with `exit` the mode ends.
    void touchEndedButtonCompleteDP(bool exit);
    // Gives a piece on the map its fresh server row, or puts back a piece that the layout lacks.
    void processForRenewDBInfo(FurnitureDbRow& row);
    std::vector<FurnitureFunc*> getAllFurnitureFuncInMap() const;
    std::vector<StorageChange> getAddedFuncItemList();
    std::vector<StorageChange> getMovedFuncItemList();
    std::vector<StorageChange> getRemovedFuncItemList() const;

    // ---- Spare operations, which no button reaches at present

    // 0 or 1: the list of the player's furniture; 2: the shop. Other looks leave the button alone.
    void changeDecoBtnImage(int look);
    // The tile is one of the selected furniture's own.
    bool isCanFurnitureSetOccupied(TilePos tile, int floor = kGroundFloor) const;
    // Totals of the structure items bought so far, for one furniture kind or every kind (-1). The gem and heart
    // totals are also handed back to the player.
    int getAllPurchaseGold(int kind) const;
    int getAllPurchaseCash(int kind) const;
    int getAllPurchaseHeart(int kind) const;
    void removeItemAtFurnitureFuncFromDBList(int key);
    void mtrlMinusFurnitureFuncByPos(int, int, int, const std::string&) {}
    // Some row, as the tile layout writes it, is a door.
    static bool isDoorExist(const std::vector<std::vector<std::string>>& rows);
    std::vector<TilePos> getSaveXY() const;
    bool isMannequinTargeted(unsigned number) const;
    // Where the next copy of what was just bought appears, beside the last.
    std::optional<TilePos> getNextGenerateLocation() const;

    // Written by the shops.
    DecoItem m_item;
    int m_sellKey = 0;
    bool m_isGeneratePending = false;
    bool m_bResourceDownload = false;
    bool m_isFromInven = false;

private:
    friend class GameSceneDecoProcess;

    void select(int objNum, FurnitureKind kind, Footprint size);
    void forgetChosenItem();
    Furniture* selected() const;

    void initBottomMenuIcons();
    void removeBottomMenuIcons();
    void initRelocateModeIcons();
    void removeRelocateModeIcons();
    void reopenShop();
    bool touchEndedBottomUI(Point point);
    bool touchEndedRelocateBar(Point point);
    bool isTapOn(const Sprite* button, Point point, float reach = 0) const;
    void switchToRelocation();
    void leavePlacement(bool exit);
    bool isHoldingSomething() const;
    void putDownSelection();

    void tryFloorOn(TilePos tile);
    void tryWallOn(int room);
    void rememberGrip(Point point);
    void showValidity(bool valid);
    void focusRoom(int room);
    void generateTile(TilePos tile);
    void generateFurniture(TilePos tile, int floor);
    Furniture* generateObjectSprite(int id, int floor, bool mainOnly);
    bool pickUpFurnitureAt(Point point);
    std::optional<TilePos> dragTarget(Point point) const;
    void moveObject(TilePos tile);
    void moveObjectTile(TilePos tile);
    void moveObjectFurniture(TilePos tile);

    bool canSave() const;
    DecoChanges takeChanges();
    void returnToPlay();
    void offerNextCopy();
    bool restoreAt(TilePos tile, FurnitureDbRow& row);

    CIsometricMap* m_map = nullptr;
    Ref<GameSceneDecoProcess> m_decoProcess;
    Ref<GameSceneDecoPopup> m_buySellPopup;
    Ref<CursorCircle> m_cursorCircle;
    DecoLocation m_popupCategoryLocation = DecoLocation::ShopList;

    bool m_isTouching = false;
    Point m_pointTouchBegan;
    Point m_gapTileAndTouchBegan;

    bool m_isItemChosen = false;
    FurnitureKind m_selectedOBjectKind = FurnitureKind::Decoration;
    int m_selectedObjectNum = 0;
    Footprint m_selectedObjectSize;
    std::optional<TilePos> m_selectedTile;
    int m_idxBuyingItem = kNoObject;
    bool m_isTutorialItemBought = false;

    int m_tileGold = 0;
    int m_tileCash = 0;
    std::vector<ItemTrade> m_purchaseItemList;
    std::vector<FuncItemTrade> m_purchaseFuncItemList;

    Ref<Sprite> m_btnShop;
    Ref<Sprite> m_btnEdit;
    Ref<Sprite> m_btnComplete;
    Ref<Sprite> m_btnRelocateClose;
    Ref<Sprite> m_btnRelocateShop;
    Ref<Sprite> m_relocateBar;
    Ref<Sprite> m_relocateTip;
};

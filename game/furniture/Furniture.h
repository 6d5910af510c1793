// Anything on the map that is not a person: furniture, doors, windows, walls, scenery and lock signs.
#pragma once

#include "game/core/GameIsoSprite.h"
#include "game/data/furniture/FurnitureKind.h"
#include "game/map/GameObject.h"
#include "game/map/MapTypes.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class CStateBalloon;
class ZamSpriteMap;
class cZamSprite;
struct StripSign;

// The sign shown under an object in decoration mode.
enum class TileColor { Blocked, Free };

struct FurnitureSetup {
    int id = kNoObject;
    std::string name;  // of the picture, without ".png"
    FurnitureKind kind{};
    int type = 0;
    TilePos tile;
    Footprint size;
    bool flipX = false;
    bool noBitmap = false;
    bool loadDbRow = false;
    float scale = 1;
};

class Furniture : public GameObject {
public:
    ~Furniture() override;

    // A fixed object has no tile and no type.
    bool init(bool fixed);
    virtual bool init(const FurnitureSetup& setup);

    int getIso_Y() const override { return getTilePos().y; }
    Sprite* getIso_Sprite() const override;
    MapObjectType getObjectType() const override;
    TilePos getTilePos() const override { return m_isFixed ? TilePos{} : m_tile; }

    int getM_objectID() const { return m_objectID; }
    const std::string& getName() const { return m_name; }
    FurnitureKind getKind() const { return m_kind; }
    void changeKind(FurnitureKind kind) {
        m_kind = kind;
        GameIsoSprite::noteMapChange();
    }
    int getType() const { return m_type; }
    int getM_type() const { return m_type; }
    Footprint getSize() const { return m_size; }
    int getM_tileX() const { return m_tile.x; }
    int getM_tileY() const { return m_tile.y; }
    void setM_tileX(int x) { setTile({x, m_tile.y}); }
    void setM_tileY(int y) { setTile({m_tile.x, y}); }
    bool getM_flipX() const { return m_flipX; }
    bool isFixed() const { return m_isFixed; }
    bool isBig() const { return m_isBig; }
    // A baby box drawn as a closed parcel.
    bool isBoxSprite() const { return m_isBoxSprite; }
    // Null when the picture failed to load.
    ZamSpriteMap* getM_sprite() const;

    // ---- Parts: a pair has a second piece, a block one part a tile

    bool isMainFurniture() const { return m_isMain; }
    int getMainFurniture() const { return m_mainFurniture; }
    int getSubFurniture() const { return m_subFurniture; }
    int getSubFurniture(int index) const;
    void setMainFurniture(int id);
    void setSubFurniture(int id);
    void setSubFurniture(int id, int index);
    // The other piece of a pair, or the main part of a block's other parts.
    Furniture* getLinkedFurniture() const;
    // The main piece; this object itself when it is the main one or has lost it.
    Furniture& mainPiece();
    const Furniture& mainPiece() const;
    // Every piece of the whole object, the main one first.
    std::vector<Furniture*> allParts();
    virtual std::optional<TilePos> getSubTilePointByDirection() const;

    // ---- Turning and moving

    Facing getDirection() const { return m_direction; }
    void setDirection(Facing direction);
    void setDirectionForDeco(Facing direction);
    virtual int getMaxDirectionCnt() const;
    virtual void rotateByDirectionValue();
    void flipSpriteByDirection();
    virtual void moveByTile(TilePos tile, bool moveLinked, bool selected);
    // The layer the object stands in when it is not being moved.
    StackLayer restingLayer() const;
    // Turns a door or a window to the wall it would stand on.
    void rotateWallDecoByMove(TilePos tile);
    void setVisibilityAroundWallByMove(TilePos tile);

    // ---- Looks

    void playAni(bool on);
    bool hasAnimation() const { return m_aniFrameCnt > 0; }
    // One play of the picture strip; empty for a still picture.
    const Action& getM_animateDoor() const { return m_animateDoor; }
    void showFirstFrame();
    // Shows another picture of the downloaded furniture folder; false when it is missing.
    bool showPicture(const std::string& name);
    void setSpriteBox(bool boxed);
    void setOpacity(int opacity);
    void setTextureForWallBehindDoor();
    void restoreTextureForOriginalWall();

    void makeSignTileForDeco(TileColor color);
    // Makes both signs if need be, and puts them under the object.
    void placeSignTiles(Point position);
    Sprite* getSignSprite(TileColor color) const;
    void setVisibleSignTile(TileColor color, bool visible);
    void hideSignTile();

    void addBalloon(CStateBalloon* balloon);
    CStateBalloon* getBalloon() const;

    // ---- Signs over the object. Each is made afresh and without a parent: the caller puts it where it shows.

    // A talk bubble and a box, each playing its strip for ever.
    cZamSprite* getM_bSprite();
    cZamSprite* getM_bMtrlBoxSprite();
    // The material sign: failed for type 3, received for any other.
    cZamSprite* getM_MaterialSprite(int type);
    void remove_bSprite();
    void remove_bMtrlBoxSprite();
    void remove_spSprite();

    float getM_scale() const { return m_scale; }
    bool isAssigned() const { return m_isAssigned; }

    // The layer of its tile's stack that holds the object, recorded by the map.
    StackLayer m_stackLayer = StackLayer::Backdrop;
    // Usable where it stands, as the last sign pass found.
    bool m_isUsable = false;

protected:
    Furniture();

private:
    void setTile(TilePos tile) {
        if (tile != m_tile) GameIsoSprite::noteMapChange();
        m_tile = tile;
    }
    void bitmapLoader();
    void bitmapBackgroundBuildingLoader();
    void loadStrip();
    void showSigns(bool blocked, bool free);
    cZamSprite* makeStripSign(Ref<cZamSprite>& sprite, const StripSign& sign);
    void removeStripSign(Ref<cZamSprite>& sprite);

    Ref<ZamSpriteMap> m_sprite;
    int m_objectID = kNoObject;
    std::string m_name;
    FurnitureKind m_kind{};
    int m_type = -1;
    TilePos m_tile;
    Footprint m_size;
    bool m_flipX = false;
    Facing m_direction = Facing::DownRight;
    bool m_isFourDir = false;
    float m_scale = 1;
    int m_subFurniture = kNoObject;
    int m_mainFurniture = kNoObject;
    std::array<int, Footprint::kMaxParts> m_subFurnitures;
    bool m_isMain = true;
    // Nothing assigns a piece yet; the lookup of assigned pieces reads it.
    bool m_isAssigned = false;
    std::array<Ref<Sprite>, 2> m_signSprite;
    int m_aniFrameCnt = 0;
    Ref<SpriteFrame> m_firstFrame;
    Action m_animateDoor;
    Action m_aniRepeat;
    Weak<CStateBalloon> m_balloon;
    bool m_isFixed = false;
    Ref<cZamSprite> m_bSprite;
    Ref<cZamSprite> m_bMtrlBoxSprite;
    Ref<cZamSprite> m_MaterialSprite;
    bool m_isBoxSprite = false;
    bool m_isBig = false;
};

// Doors, windows, walls, plain decoration, scenery and signs: objects that the server keeps no row for.
class CFurniture : public Furniture {};

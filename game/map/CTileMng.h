// The catalogue of floor-tile pictures, and the sprite sheets of the two map backgrounds.
#pragma once

#include "game/core/Engine.h"
#include "game/data/player/Place.h"

#include <map>
#include <string>

enum class TilePicture { None = -1, OwnFile, SheetFrame };

// One entry of the catalogue.
class ZamTile {
public:
    bool init(const std::string& name, bool dummy, TilePicture kind);

    const std::string& getName() const { return m_name; }
    Sprite* getM_sprite() const { return m_sprite.get(); }  // null when the picture is missing
    bool getM_isDummy() const { return m_isDummy; }
    TilePicture getM_kind() const { return m_kind; }

private:
    std::string m_name;
    Ref<Sprite> m_sprite;
    bool m_isDummy = true;
    TilePicture m_kind = TilePicture::None;
};

class CTileMng {
public:
    static constexpr int kSlotCount = 22000;

    static CTileMng* sharedMng();

    bool init();
    // Forgets every entry; the background sheets stay.
    void clearTiles();

    // An entry is registered once: a second try answers false and keeps the first picture.
    bool tileAdd(int index, const std::string& name, TilePicture kind);
    const ZamTile* getTile(int index) const;
    Sprite* getTileBitmap(int index) const;
    TilePicture getTileKind(int index) const;
    bool isDummyTile(int index) const;
    const std::map<int, ZamTile>& getM_tileList() const { return m_tileList; }

    void initBatchNodeBackground(Place mapType);
    void removeBatchNodeBackground();

    // The nodes of the map shown; null until that map has been loaded.
    SpriteBatch* getM_batchNodeBackgroundTile() const { return shownSheets().tile.get(); }
    SpriteBatch* getM_batchNodeBackgroundBack() const { return shownSheets().back.get(); }
    SpriteBatch* getM_batchNodeBackgroundFront() const { return shownSheets().front.get(); }

    int getEdgeTypeCenter() const;
    int getEdgeTypeLeft() const;
    int getEdgeTypeRight() const;
    int getEdgeTypeBoth() const;

private:
    struct Sheets {
        Ref<SpriteBatch> tile;
        Ref<SpriteBatch> back;
        Ref<SpriteBatch> front;
    };

    const Sheets& shownSheets() const;

    std::map<int, ZamTile> m_tileList;
    Sheets m_home;
    Sheets m_work;
};

#include "game/map/CTileMng.h"

#include "game/core/ZamUtility.h"
#include "game/map/MapContext.h"

namespace {

constexpr int kHomeEdgeType = 55;
enum class WorkEdgeType { Center = 2, Left, Right, Both };

int edgeType(WorkEdgeType workType) {
    switch (mapcontext::shownPlace()) {
        case Place::Home: return kHomeEdgeType;
        case Place::Salon: return static_cast<int>(workType);
        default: return -1;
    }
}

void loadSheet(Ref<SpriteBatch>& node, const char* map, const char* part) {
    if (node) return;
    const std::string path = format("Background/%s/%s_%s", map, map, part);
    node = ZamUtility::batchNodeWithFile(path + ".png");
    ZamUtility::addSpriteFrames(path + ".plist");
}

}  // namespace

bool ZamTile::init(const std::string& name, bool dummy, TilePicture kind) {
    m_name = name;
    m_isDummy = dummy;
    m_kind = kind;
    const std::string file = format("%s.png", name);
    if (kind == TilePicture::OwnFile) {
        const std::string path = ZamUtility::getResourceFilePath("/Tile", file);
        logText(path);
        m_sprite = Sprite::fromFile(path);
    } else if (kind == TilePicture::SheetFrame) {
        m_sprite = Sprite::fromFrameName(file);
    }
    return true;
}

CTileMng* CTileMng::sharedMng() {
    static auto* const instance = new CTileMng;
    return instance;
}

bool CTileMng::init() {
    clearTiles();
    m_home = {};
    m_work = {};
    return true;
}

void CTileMng::clearTiles() {
    for (const auto& [index, tile] : m_tileList)
        if (const Sprite* sprite = tile.getM_sprite()) textureCache().remove(sprite->getTexture());
    m_tileList.clear();
}

bool CTileMng::tileAdd(int index, const std::string& name, TilePicture kind) {
    if (!getTile(index)) return false;
    ZamTile& tile = m_tileList[index];
    // An entry whose picture had not arrived yet may try again.
    if (tile.getM_kind() != TilePicture::None && tile.getM_sprite()) return false;
    return tile.init(name, false, kind);
}

const ZamTile* CTileMng::getTile(int index) const {
    static const ZamTile kEmpty;
    if (index < 0 || index >= kSlotCount) return nullptr;
    const auto found = m_tileList.find(index);
    return found == m_tileList.end() ? &kEmpty : &found->second;
}

Sprite* CTileMng::getTileBitmap(int index) const {
    const ZamTile* tile = getTile(index);
    return tile ? tile->getM_sprite() : nullptr;
}

TilePicture CTileMng::getTileKind(int index) const {
    const ZamTile* tile = getTile(index);
    return tile ? tile->getM_kind() : TilePicture::OwnFile;
}

bool CTileMng::isDummyTile(int index) const {
    const ZamTile* tile = getTile(index);
    return !tile || tile->getM_isDummy();
}

void CTileMng::initBatchNodeBackground(Place mapType) {
    logLine("CTileMng::initBatchNodeBackground(%d) start", mapType);
    removeBatchNodeBackground();
    if (mapType == Place::Home || mapType == Place::Salon) {
        Sheets& sheets = mapType == Place::Home ? m_home : m_work;
        const char* map = mapType == Place::Home ? "home" : "work";
        loadSheet(sheets.tile, map, "tile");
        loadSheet(sheets.back, map, "back");
        loadSheet(sheets.front, map, "front");
    }
    logLine("CTileMng::initBatchNodeBackground() end");
}

void CTileMng::removeBatchNodeBackground() {
    for (const Sheets* sheets : {&m_home, &m_work})
        for (SpriteBatch* node : {sheets->tile.get(), sheets->back.get(), sheets->front.get()})
            if (node) node->removeFromParent(false);
}

const CTileMng::Sheets& CTileMng::shownSheets() const { return mapcontext::isAtHome() ? m_home : m_work; }

int CTileMng::getEdgeTypeCenter() const { return edgeType(WorkEdgeType::Center); }

int CTileMng::getEdgeTypeLeft() const { return edgeType(WorkEdgeType::Left); }

int CTileMng::getEdgeTypeRight() const { return edgeType(WorkEdgeType::Right); }

int CTileMng::getEdgeTypeBoth() const { return edgeType(WorkEdgeType::Both); }

#include "game/screens/legacy/small/CPannelMBox.h"

#include <algorithm>

#include "game/core/ZamMath.h"
#include "game/core/ZamSpriteMap.h"
#include "game/map/CIsometricMap.h"
#include "game/map/MapTypes.h"
#include "game/scene/GameScene.h"
#include "game/screens/legacy/HandBuilt.h"

namespace {

constexpr int kBoxZ = 30;

}  // namespace

CPannelMBox::~CPannelMBox() { m_sprite = nullptr; }

void CPannelMBox::init(GameScene* scene) {
    m_scene = scene;
    m_windowSize = kWindowSize;
    m_tile = {};
}

void CPannelMBox::generateSprites() {
    if (m_scene && !m_scene->isVisiting()) generateSpritesUI();
}

// A tile that is taken or that nobody can walk to is drawn again, as long as the draws last. The map may have no
// free tile at all, and a box on a wall or a piece of furniture would be of no use.
std::optional<TilePos> CPannelMBox::chooseTile(CIsometricMap& map) {
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const TilePos tile{ZamMath::randomWithMinMax(0, kMapColumns), ZamMath::randomWithMinMax(0, kMapRows)};
        if (map.isRealShopTile2(tile) && map.checkAccessableTile(tile, tile)) return tile;
    }
    return std::nullopt;
}

void CPannelMBox::generateSpritesUI() {
    if (!m_scene || m_sprite) return;
    CIsometricMap* map = m_scene->getM_isometricManager();
    Layer* mapLayer = m_scene->getLayerMap();
    if (!map || !mapLayer) return;
    const std::optional<TilePos> tile = chooseTile(*map);
    if (!tile) return;
    const auto& tiles = map->getM_arrayTiles();
    const auto found = std::ranges::find_if(tiles, [&](const auto& sprite) { return sprite->getTile() == *tile; });
    if (found == tiles.end()) return;

    cZamSprite* box = ZamUtility::initZamSprite("giftbox.png", "Image_UI/phone/");
    if (!box) return;
    m_tile = *tile;
    box->setPosition((*found)->getPosition());
    mapLayer->addChild(box, kBoxZ);
    m_sprite = box;
}

void CPannelMBox::hideBoxUI() {
    if (m_sprite) m_sprite->setVisible(false);
}

void CPannelMBox::showBoxUI() {
    if (!m_sprite) return;
    m_sprite->setVisible(true);
    if (m_scene && m_scene->isVisiting()) m_sprite->setVisible(false);
}

void CPannelMBox::removeSpriteFromScene() {
    if (m_sprite) m_sprite->removeFromParent();
    m_sprite = nullptr;
}

void CPannelMBox::BackToGamePlay() {
    removeSpriteFromScene();
    if (m_scene) m_scene->setGamePopupState(GAME_POPUP_STATE::Play, true, true);
    hand_built::refreshHudCounters();
    removeFromParent();
    restoreMainMenuTouches();
}

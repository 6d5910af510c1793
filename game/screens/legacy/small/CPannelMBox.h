// A gift box picture on a free tile of the player's own map.
#pragma once

#include "game/core/Engine.h"
#include "game/core/TilePos.h"

#include <optional>

class CIsometricMap;
class GameScene;

class CPannelMBox : public Node {
public:
    /// How many tiles are drawn at most before the box gives up on finding a free one.
    static constexpr int kMaxDraws = 2000;

    ~CPannelMBox() override;

    void init(GameScene* scene);
    /// Not during a visit: the box belongs to the player's own map.
    void generateSprites();
    void generateSpritesUI();
    void hideBoxUI();
    void showBoxUI();
    void removeSpriteFromScene();
    void BackToGamePlay();

    /// A free room tile drawn at random, or none when no draw found one.
    static std::optional<TilePos> chooseTile(CIsometricMap& map);

    Sprite* sprite() const { return m_sprite; }
    TilePos tile() const { return m_tile; }

private:
    GameScene* m_scene = nullptr;
    Size m_windowSize;
    TilePos m_tile;
    Ref<Sprite> m_sprite;
};

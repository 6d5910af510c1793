// The short celebration after the last piece of an all-clean. It pays the reward at once and closes itself.
#pragma once

#include "game/core/Engine.h"
#include "game/core/PopupState.h"

class GameScene;

class CPannelAllClean : public Layer {
public:
    CPannelAllClean();

    void initWithScene(GameScene* scene) { m_scene = scene; }
    void initIcons();
    void BackToGamePlay();
    void RemoveSpritesFromScene();

private:
    GameScene* m_scene = nullptr;
    Ref<Sprite> m_light, m_title, m_goldText;
    // The popup state of a screen that was open when the celebration began.
    GAME_POPUP_STATE m_stateBelow = GAME_POPUP_STATE::Play;
};

// Draws the cleaning: the trash, the all-clean counter, the sweeping animations and the rewards that drop.
#pragma once

#include <array>

#include "game/core/Engine.h"
#include "game/scene/CleaningData.h"

class GameScene;

class CleaningView {
public:
    explicit CleaningView(GameScene& scene) : m_scene(scene) {}

    void generateSprites(int placed, int left);
    void generateSpritesUI(int placed, int left);
    void generateAnimations();
    void addSpritesToScene(const std::list<DirtyThing>& trash);
    void addSpritesForPlayingToScene();
    void addSpriteDirtyThingToScene(const DirtyThing& piece);
    /// The counter and the animations.
    void removeSpritesFromScene();
    void removeAllCleanSpriteFromScene();

    void hideAllCleanUI() { setCounterVisible(false); }
    void showAllCleanUI() { setCounterVisible(true); }
    /// Shows the counter where the HUD shows: in play and on a visit, but not in decoration mode nor over the friend
    /// list, which hide the HUD in play, nor over any other window.
    void followHud();
    void setSpriteNumLeft(int left);

    void runAnimationCleaningWithDirty(const DirtyThing& piece);
    bool getVisibilityOfAnimationWithKind(int kind) const;
    void setVisibilityOfAnimationWithKind(int kind, bool visible);
    bool isDoneAnimationWithKind(int kind) const;
    bool isAnimating() const;

    /// Grants the piece's rewards and takes its sprite off the map.
    void removeSpriteDirtyThingFromScene(DirtyThing& piece);
    void addSpriteMtrlToScene(const MaterialDrop& drop, const DirtyThing& piece);

private:
    void setCounterVisible(bool visible);
    void removeAnimations();

    GameScene& m_scene;
    Ref<Sprite> m_plate;  // under the other four
    Ref<Sprite> m_title, m_slash, m_placedDigit, m_leftDigit;
    std::array<Ref<Sprite>, DirtyThing::kKinds> m_animations;
};

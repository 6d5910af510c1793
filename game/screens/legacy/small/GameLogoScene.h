// The earlier logo scene: two full-window logos for a moment each, then the unpacking of the resources.
#pragma once

#include "game/core/Engine.h"

class GameLogoScene : public Layer {
public:
    static constexpr float kLogoSeconds = 2.5f;

    static Scene* scene();
    /// Null when the layer cannot be set up.
    static GameLogoScene* node();

    virtual bool init();
    Sprite* initSpriteWithFileName(const std::string& name, Point point, int kind);

    static constexpr int kIntroImages = 0;
    static constexpr int kPhoneImages = 3;
    static constexpr int kVspImages = 8;

private:
    void GenerateSpriteVeloraCI();
    void GenerateSpriteIntroCI(float);
    void HideVeloraCI(float);
    void HideIntroCI(float);
    void RemoveSpriteVeloraCI();
    void RemoveSpriteIntroCI();
    void onGameStart();

    Size m_windowSize;
    Sprite* m_introLogo = nullptr;
    Sprite* m_portalLogo = nullptr;
};

/// Takes the node off its parent, and with cleanup also forgets it. Does nothing with null.
template <class NodePointer>
void safe_removeFromParentAndCleanup(NodePointer& node, bool cleanup) {
    if (!node) return;
    node->removeFromParent();
    if (cleanup) node = nullptr;
}

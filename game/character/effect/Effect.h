// An icon with a signed amount, or a caution text, that rises and fades.
#pragma once

#include <string>
#include <vector>

#include "game/character/effect/EffectBase.h"

class Effect : public EffectBase {
public:
    ~Effect() override;

    void InitEffectValue(Node* gameLayer, const EffectReward& reward, Point point);
    void InitEffectEventPoint(Node* gameLayer, int amount, Point point);
    void InitEffectDecoWarning(Node* gameLayer, Point point, eEFFECT kind);
    bool isLive() override { return age(); }

    struct Layout;

private:
    void showAmount(Node* gameLayer, const std::string& icon, int amount, Point point, const Layout& layout);
    Sprite* addRising(Node* gameLayer, const std::string& image, Point point, float scale);

    std::vector<Ref<Sprite>> m_sprites;
};

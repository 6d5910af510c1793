// An icon with a signed amount, or a caution text, that rises and fades.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/character/effect/EffectBase.h"

class Effect : public EffectBase {
public:
    ~Effect() override;

    void InitEffectGold(Node* gameLayer, int amount, Point point);
    void InitEffectCash(Node* gameLayer, int amount, Point point);
    void InitEffectExp(Node* gameLayer, int amount, Point point);
    void InitEffectWorkExp(Node* gameLayer, int amount, Point point);
    void InitEffectHeart(Node* gameLayer, int amount, Point point);
    void InitEffectGoldKey(Node* gameLayer, int amount, Point point);
    void InitEffectQuiz(Node* gameLayer, int amount, Point point);
    void InitEffectBpMrtl(Node* gameLayer, int amount, Point point);
    void InitEffectViral(Node* gameLayer, int amount, Point point);
    void InitEffectPop(Node* gameLayer, int amount, Point point);
    void InitEffectEventMtrl(Node* gameLayer, int points, Point point, StarGrade grade);
    void InitEffectEventPoint(Node* gameLayer, int amount, Point point);
    void InitEffectDecoWarning(Node* gameLayer, Point point, eEFFECT kind);
    bool isLive() override { return age(); }

    // Where its pictures stand now, in their layer's space, and that layer.
    Rect box() const;
    const Node* layer() const;
    // How far up a value whose box is `box` must start to leave every box of `risen` clear: whole rows of its own
    // height, none when no row within reach is clear. All values rise alike, so what starts clear stays clear.
    static float liftClearOf(Rect box, std::span<const Rect> risen);
    // Starts the whole value that much higher.
    void startHigher(float lift);
    // Shows the value only while none of `windows` (in window points) covers any of it: a window drawn over the
    // value would cut it at its edge, and what showed beside the window would read as part of it.
    void showClearOf(std::span<const Rect> windows);

    struct Layout;

private:
    void showAmount(Node* gameLayer, const std::string& icon, int amount, Point point, const Layout& layout);
    Sprite* addRising(Node* gameLayer, const std::string& image, Point point, float scale);
    static void rise(Sprite& sprite);

    std::vector<Ref<Sprite>> m_sprites;
};

// Covers the map while it loads: a picture with a tip, and a gauge.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/Engine.h"
#include "game/scene/ScreenArguments.h"

struct TipDescData {
    int index = 0;
    int kind = 0;
    std::string text;
};

/// The tips of "TipDesc.plist"; none when it cannot be read.
std::vector<TipDescData> LoadTipDesc();
/// A random tip of the kind; an empty one when there is none.
TipDescData pickDescription(const std::vector<TipDescData>& tips, int kind);

class LoadingScreen : public Node {
public:
    static constexpr bool kPictureOnly = false;
    explicit LoadingScreen(LoadingType type, bool withGauge = true);

    /// While the gauge is animated, the animation's value shows instead.
    void showPercent(int percent);
    /// Ignored unless `from` is below `to`.
    void animateGauge(int from, int to, float duration, int step);
    void stopGaugeAnimation();

private:
    struct GaugeAnimation {
        int current;
        int target;
        int step;
    };

    void addPicture(LoadingType type);
    void addGauge();
    void advanceGauge();
    void cycleCaption();

    Sprite* m_gauge = nullptr;
    Label* m_caption = nullptr;
    std::size_t m_captionStep = 0;
    std::optional<GaugeAnimation> m_animation;
};

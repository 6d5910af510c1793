// The title screen's progress gauge. It creeps up by itself until the patch manager has counted its files, and then
// follows those.
#pragma once

#include "game/core/Engine.h"

class TitleGauge : public Node {
public:
    explicit TitleGauge(std::function<void()> onProgress);

    void setAniLoadingGauge(int from, int to, float seconds);
    void stopAnimation();
    // Shows the gauge at this percentage; while it is animated, at the animation's, which then takes one step.
    void UpdateLoadingGauge(int percent);
    void setFileCounts(int total, int remaining);

private:
    void step() { UpdateLoadingGauge(m_current); }
    void followFiles();

    std::function<void()> m_onProgress;
    Sprite* m_track;
    Sprite* m_bar;
    Label* m_percentage;
    Label* m_status;
    bool m_animated = false;
    int m_current = 0;
    int m_previous = 0;
    int m_target = 0;
    int m_totalFiles = 0;
    int m_remainingFiles = 0;
};

// The salon's corner of the HUD: the player's rank at work, the way to the next one, and the bonus it gives.
#pragma once

#include <array>

#include "game/core/Engine.h"

class ZamSpriteTouch;

class WorkExpPanel {
public:
    enum class Tooltip { Progress, Bonus };

    /// Builds everything on the gauge of the work panel.
    explicit WorkExpPanel(Sprite& gauge);

    void resetWorkExpUI();
    void GaugingWithWorkExp();
    void toggleWorkExp(Tooltip tooltip);
    ZamSpriteTouch* questionButton() const { return m_question; }

private:
    void addProgressTooltip();
    void addBonusTooltip();

    Sprite& m_gauge;
    ZamSpriteTouch* m_question = nullptr;
    Node* m_progressTooltip = nullptr;
    Node* m_bonusTooltip = nullptr;
    Label* m_rank = nullptr;
    Label* m_progress = nullptr;
    Label* m_bonusRank = nullptr;
    Label* m_bonusRate = nullptr;
    Label* m_expectedRank = nullptr;
};

// The last window of the coordination game: the score, how the customer takes it, and the rewards.
#pragma once

#include "game/screens/legacy/cody/CodyWindow.h"

class CresultWindow : public CodyWindow {
public:
    CresultWindow() : CodyWindow(GAME_POPUP_STATE::CodyGameResult) {}

    void showWindow() override;
    void touchEndedWithLocation(Point point) override;
    /// Pays the rewards as it closes.
    void BackToGamePlay() override;
    void UpdateDPGameExp();

private:
    void addScore();
    void announceReward();
    void dropRewardAtCustomer();

    int m_score = 0;
    CodyReward m_reward;
    Sprite* m_confirm = nullptr;
    Node* m_levelSteps = nullptr;
};

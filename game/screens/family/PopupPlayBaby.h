// The swipe game with a baby. Winning pays gold and experience, and earns a sticker.
#pragma once

#include "game/screens/family/SwipeGame.h"

class PopupPlayBaby : public SwipeGame {
public:
    PopupPlayBaby(int sex, int furnitureKey);

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;

private:
    void onCorrect() override { m_misses = 0; }
    void onWrong(MotionDir motion) override;
    void onWon() override;
    void onFailed() override;

    int m_misses = 0;  // in a row
    Sprite* m_back = nullptr;
    Sprite* m_success = nullptr;
    Sprite* m_failure = nullptr;
};

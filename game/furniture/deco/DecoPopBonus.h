// The popularity bonus: points collected up to the level's maximum, told to the server as they come, and paid out
// as gold once claimed. Nothing in the game collects them yet.
#pragma once

#include "game/core/Engine.h"

class DecoPop;

class DecoPopBonus : public Node {
public:
    bool init(DecoPop* owner);
    int getBonus() const { return m_bonus; }
    // Up to the maximum, which fills the bonus.
    void addBonus(int points);
    void resetBonus();
    // A second after a claim has been paid, the gold drops at the window's centre.
    void updateFrame(float);

    void showUIAtStart() {}
    void showUI() {}
    void hideUI() {}
    bool touchPopBonusBegin(Point) { return false; }
    bool touchPopBonusEnded(Point) { return false; }

private:
    DecoPop* m_owner = nullptr;
    int m_bonus = 0;
    int m_frames = 0;
};

// What the games with a baby and with a pet share: reading the finger, the time limits, and the good and bad marks.
#pragma once

#include <optional>

#include "game/screens/family/SwipeSequence.h"
#include "game/ui/UIBase.h"

class CzamCharacter;

class SwipeGame : public UIBasePopup {
public:
    const SwipeSequence& sequence() const { return m_sequence; }

    void checkAnswer(MotionDir motion);
    void setFail();

    void createControl(UIResource* resource) override;
    void ccTouchesBegan(const Touches& touches) override;
    void ccTouchesMoved(const Touches& touches) override;
    void ccTouchesEnded(const Touches&) override { m_lastPoint.reset(); }
    void ccTouchesCancelled(const Touches&) override { m_lastPoint.reset(); }

protected:
    /// Starts listening. The first motion has to come within `seconds`.
    void begin(int type, int happyAnimation, float seconds);
    /// Replaces the running time limit.
    void failIn(float seconds);
    /// Ends the game, which closes that much later.
    void finish(float seconds);
    void popBadMark();

    virtual void onFingerDown() {}
    virtual void onFingerMoved(Point) {}
    virtual void onCorrect() {}
    virtual void onWrong(MotionDir motion) = 0;
    virtual void onWon() = 0;
    virtual void onFailed() = 0;

    CzamCharacter* m_figure = nullptr;
    bool m_isListening = false;

private:
    SwipeSequence m_sequence;
    int m_happyAnimation = 0;
    std::optional<Point> m_lastPoint;  // while a finger is down
    Sprite* m_good = nullptr;
    Sprite* m_bad = nullptr;
};

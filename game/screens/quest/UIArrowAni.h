// The tutorial's pointer: a circle with a finger and a pulsing caption over the spot to tap. It takes no touches.
#pragma once

#include "game/ui/UIBase.h"

// The first four place arrows for which the game has no pictures, so only the touch circle ever shows.
enum class tUiMove { Left = 0, Right = 1, Up = 2, Down = 3, None = 4, TouchCircle = 5 };

class UIArrowAni : public UIBase {
public:
    UIArrowAni();

    void AddSprite();
    void setMoveAni(tUiMove direction, Point target, Point offset);
    void stopAni();
    void removeArrow() { BackToGamePlay(); }

    void BackToGamePlay() override;

private:
    Ref<cZamSprite> m_circle;
    Ref<cZamSprite> m_caption;
    Ref<cZamSprite> m_finger;
};

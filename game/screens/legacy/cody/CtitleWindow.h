// The first window of the coordination game: the theme that was drawn, and whether to play.
#pragma once

#include "game/screens/legacy/cody/CodyWindow.h"

class CtitleWindow : public CodyWindow {
public:
    CtitleWindow() : CodyWindow(GAME_POPUP_STATE::CodyGameTitle) {}

    void showWindow() override;
    void touchEndedWithLocation(Point point) override;

private:
    Node* addPanel();

    Sprite* m_start = nullptr;
    Sprite* m_cancel = nullptr;
};

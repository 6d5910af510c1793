// The application object: sets the director up, starts the first scene, and sees the game into and out of the
// background.
#pragma once

#include "game/core/Engine.h"

class GameApplication : public Application {
public:
    bool setUp() override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
    void reloadAllTexturesEnd() override;

    // Stores when play stopped and how far the mini-games had recharged. Does nothing outside the game.
    static void saveGameTime();

private:
    bool m_inBackground = false;
};

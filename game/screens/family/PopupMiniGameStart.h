// The lobby of the two mini-games.
#pragma once

#include "game/core/Engine.h"
#include "game/scene/ScreenArguments.h"

class PopupMiniGameStart : public Layer {
public:
    explicit PopupMiniGameStart(MiniGameKind kind);
};

// The list of recent visitors.
#pragma once

#include "game/core/Engine.h"

class PopupRecentVisitor : public Layer {
public:
    PopupRecentVisitor();

    void onSelectProfile_Callback(int whose);
};

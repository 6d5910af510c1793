// The farewell of a grown child who leaves home.
#pragma once

#include <string>

#include "game/core/Engine.h"

class PopupBabyGrownComplete : public Layer {
public:
    void initData(const std::string& name, int babyType, int babyNumber);
};

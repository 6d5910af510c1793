// A letter from a grown child, with its reward.
#pragma once

#include <string>

#include "game/core/Engine.h"

class PopupBabyLetter : public Layer {
public:
    void initData(const std::string& name, int babyType, int babyNumber);
};

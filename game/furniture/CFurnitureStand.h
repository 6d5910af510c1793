// A sale stand: it earns its reward over a fixed time. The furniture manager makes none at present.
#pragma once

#include <algorithm>
#include <array>

#include "game/furniture/FurnitureFunc.h"

class CFurnitureStand : public FurnitureFunc {
public:
    // Hours, minutes and seconds.
    std::array<int, 3> getFormattedLeftTime() const {
        const int seconds = static_cast<int>(std::max<std::int64_t>(getTimeForDB(), 0));
        return {seconds / 3600, seconds / 60 % 60, seconds % 60};
    }

    std::int64_t m_rewardTime = 0;  // seconds
    int m_rewardValue = 0;
};

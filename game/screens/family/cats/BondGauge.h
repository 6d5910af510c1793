// The gauge of a cat's bonding level with an icon for each level, as the bonding panel and its card both show it.
#pragma once

#include <array>

#include "game/ui/UIBase.h"

class BondGauge {
public:
    static constexpr int kFullBond = 4;

    /// Adds the element to the panel when it is a part of the gauge.
    void createControl(UIBase& panel, const UIResource& resource);
    /// Gives the icon that now shows, if any.
    Sprite* show(int level);

private:
    Sprite* m_bar = nullptr;
    Rect m_fullBar;
    std::array<Sprite*, kFullBond + 1> m_icons{};
};

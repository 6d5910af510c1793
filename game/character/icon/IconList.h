// The panels of one kind that stand on the map.
#pragma once

#include <utility>
#include <vector>

#include "game/core/Engine.h"

template <class Icon>
class IconList {
protected:
    void remove(Icon* icon) {
        const Ref<Icon> held = icon;
        std::erase_if(m_icons, [icon](const Ref<Icon>& listed) { return listed.get() == icon; });
        icon->removeFromParent();
    }

    void removeAll() {
        for (const Ref<Icon>& icon : std::exchange(m_icons, {})) icon->removeFromParent();
    }

    std::vector<Ref<Icon>> m_icons;
};

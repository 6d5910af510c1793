// A development aid: records touch areas in two lists and outlines them on screen.
#pragma once

#include "game/core/Engine.h"

#include <array>
#include <vector>

class DebugManager {
public:
    enum class List { Magenta = 0, Blue = 1 };

    static DebugManager* sharedDebug();

    /// Kept in whole points.
    void addTouchRect(Rect rect, List list);
    /// Call it from a node's draw.
    void drawTouchRect(List list);
    void removeToucRect(List list) { rects(list).clear(); }

private:
    std::vector<Rect>& rects(List list) { return m_lists.at(static_cast<int>(list)); }

    std::array<std::vector<Rect>, 2> m_lists;
};

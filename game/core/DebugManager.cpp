/*
 * Collects rectangles per list and outlines them on each draw call; they pile up until their list
 * is cleared.
 */
#include "game/core/DebugManager.h"

#include "engine/Renderer.h"

#include <cmath>

namespace {

constexpr Color kMagenta{255, 0, 255};
constexpr Color kBlue{0, 0, 255};
constexpr float kLineWidth = 2;

}  // namespace

DebugManager* DebugManager::sharedDebug() {
    static DebugManager instance;
    return &instance;
}

void DebugManager::addTouchRect(Rect rect, List list) {
    // rint sends halves to the even neighbour by default: 10.5 becomes 10, 11.5 becomes 12.
    rects(list).emplace_back(std::rint(rect.x), std::rint(rect.y), std::rint(rect.width), std::rint(rect.height));
}

void DebugManager::drawTouchRect(List list) {
    for (const Rect& rect : rects(list)) {
        // The corners go round the edge in order; another order would cross the outline.
        const Point corners[] = {
            rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}};
        renderer().drawPolygon(corners, list == List::Magenta ? kMagenta : kBlue, kLineWidth);
    }
}

#include "desktop/script/Browse.h"

#include <algorithm>
#include <cmath>

#include "desktop/script/GameProbe.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "game/ui/VerticalLists.h"
#include "game/ui/cUICustomScroll.h"

namespace desktop {
namespace {

using namespace engine;

constexpr int kMostSwipes = 40;      // each way: more than the longest list has screens
constexpr float kSwipeShare = 0.6f;  // of the list's length, so that what was at its edge comes to its middle
constexpr int kSwipeSteps = 24;      // slow enough that the list hardly glides on
constexpr int kMostSettleFrames = 600;
constexpr float kStillDistance = 1;  // a swipe that moves the content less has met the list's end
constexpr int kMostMapDrags = 3;     // the map stops at its edge: a drag that finds none closer ends the search
constexpr int kMapDragSteps = 18;
constexpr int kMapSettleFrames = 30;

bool isInside(const Node& node, const Node& ancestor) {
    for (const Node* up = node.getParent(); up; up = up->getParent())
        if (up == &ancestor) return true;
    return false;
}

// The lists in view, the one drawn last first, without those whose middle something drawn over them would take.
std::vector<Ref<ScrollList>> reachableLists() {
    struct Seen {
        Node* node;
        Rect box;
        bool takesTouches;
    };
    std::vector<Seen> seen;
    renderer().rehearse(
        [] { director().visit(); },
        [&seen](Node& node) {
            const bool takesTouches = touchDispatcher().isRegistered(dynamic_cast<TouchDelegate*>(&node));
            if (takesTouches || dynamic_cast<ScrollList*>(&node))
                seen.push_back({&node, renderer().matrix().apply({{}, node.getContentSize()}), takesTouches});
        });
    std::vector<Ref<ScrollList>> lists;
    for (auto at = seen.begin(); at != seen.end(); ++at) {
        auto* list = dynamic_cast<ScrollList*>(at->node);
        if (!list || !list->getEnable()) continue;
        const Point middle = list->getVisibleArea().center();
        const bool covered = std::any_of(at + 1, seen.end(), [&](const Seen& above) {
            return above.takesTouches && !isInside(*above.node, *list) && above.box.contains(middle);
        });
        if (!covered) lists.emplace_back(list);
    }
    std::ranges::reverse(lists);
    return lists;
}

Point contentPosition(ScrollList& list) { return list.getContentLayer()->getPosition(); }

// One swipe; false when the content did not move, as at the list's end.
bool swipe(ScrollList& list, bool towardsEnd, const NextFrame& nextFrame) {
    const Rect area = list.getVisibleArea().intersection({{}, kWindowSize});
    const bool across = dynamic_cast<HorizontalList*>(&list) != nullptr;
    // Towards the end, the cells of a row move left, those of a column up.
    const float length = (across ? area.width : area.height) * kSwipeShare * (towardsEnd ? 1 : -1);
    const Point half = across ? Point{length / 2, 0} : Point{0, -length / 2};
    const Point before = contentPosition(list);
    drag(area.center() + half, area.center() - half, kSwipeSteps, nextFrame);
    for (int frame = 0; frame < kMostSettleFrames && list.isRunning() && list.isMoving(); ++frame) nextFrame();
    const Point after = contentPosition(list);
    return std::hypot(after.x - before.x, after.y - before.y) >= kStillDistance;
}

}  // namespace

bool dragMapToShow(const std::function<std::optional<Point>()>& where, const std::function<bool()>& found,
                   const NextFrame& nextFrame) {
    for (int drags = 0; drags < kMostMapDrags && !found(); ++drags) {
        const std::optional<Point> from = where();
        if (!from) return false;
        const Point by = kWindowSize.center() - *from;
        const std::optional<Point> grip = probe::mapGrip(by);
        if (!grip || by.length() < kStillDistance) return false;
        drag(*grip, *grip + by, kMapDragSteps, nextFrame);
        for (int frame = 0; frame < kMapSettleFrames; ++frame) nextFrame();
        const std::optional<Point> to = where();
        if (!to || (*to - *from).length() < kStillDistance) break;
    }
    return found();
}

bool browseLists(const std::function<bool()>& found, const NextFrame& nextFrame) {
    for (const Ref<ScrollList>& list : reachableLists()) {
        for (const bool towardsEnd : {true, false}) {
            for (int swipes = 0; swipes < kMostSwipes && list->isRunning(); ++swipes) {
                const bool moved = swipe(*list, towardsEnd, nextFrame);
                if (found()) return true;
                if (!moved) break;
            }
        }
    }
    return found();
}

}  // namespace desktop

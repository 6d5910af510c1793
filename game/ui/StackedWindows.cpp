#include "game/ui/StackedWindows.h"

#include "game/ui/ScrollList.h"

#include <algorithm>

namespace stacked_windows {
namespace {

/// An edge this close to a part's own edge meets it rather than cuts it.
constexpr float kTouching = 1;
/// As large as this, it is a body or a board rather than one of the window's parts.
constexpr float kLargestPart = kWindowSize.width * kWindowSize.height / 4;
/// The band at the top of such a board where a title drawn into it may stand, which may be larger than a window's.
constexpr float kBoardHead = kHead * 1.5f;

// `toWorld` is the node's own transform to the window, handed down so that each node's is worked out once. What a
// list shows of a cell is what its clip leaves.
void addParts(const Node& node, const Transform& toWorld, Rect clip, float top, std::vector<Rect>& parts) {
    if (!node.isVisible()) return;
    if (const auto* list = dynamic_cast<const ScrollList*>(&node)) clip = clip.intersection(list->getVisibleArea());
    Rect box;
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->getString().empty()) {
        box = toWorld.apply(label->textRect());
    } else if (dynamic_cast<const Sprite*>(&node)) {
        box = toWorld.apply(Rect{{}, node.getContentSize()});
    }
    if (box.width * box.height <= kLargestPart) {
        box = box.intersection(clip);
        if (!box.empty()) parts.push_back(box);
    } else if (box.width < kWindowSize.width && box.height < kWindowSize.height && box.top() < top - kTouching) {
        // A board as large as that may carry a title at its top, drawn into it; the window's own is its head.
        parts.push_back({box.x, box.top() - kBoardHead, box.width, kBoardHead});
    }
    for (const Ref<Node>& child : node.getChildren()) {
        addParts(*child, toWorld * child->nodeToParent(), clip, top, parts);
    }
}

bool runsAcross(float edge, float low, float high) { return edge > low + kTouching && edge < high - kTouching; }

int cutsAt(Rect front, Rect head, std::span<const Rect> parts) {
    const auto cuts = [&](const Rect& part) {
        const bool besideEachOther = std::min(front.right(), part.right()) - std::max(front.x, part.x) <= kTouching;
        return !besideEachOther &&
               (runsAcross(front.top(), part.y, part.top()) || runsAcross(front.y, part.y, part.top()));
    };
    return static_cast<int>(std::ranges::count_if(parts, cuts)) + (cuts(head) ? 1 : 0);
}

}  // namespace

std::vector<Rect> partsOf(const Node& window, Rect box) {
    std::vector<Rect> parts;
    addParts(window, window.nodeToWorld(), {{}, kWindowSize}, box.top(), parts);
    return parts;
}

float moveClearOf(Rect front, Rect behind, std::span<const Rect> parts, Rect screen) {
    if (front.empty() || behind.empty()) return 0;
    const Rect head{behind.x, behind.top() - kHead, behind.width, kHead};
    if (cutsAt(front, head, parts) == 0) return 0;
    // A window that reaches past the screen already goes no further that way.
    const float lowest = std::min(screen.y - front.y, 0.0f);
    const float highest = std::max(screen.top() - front.top(), 0.0f);
    // Nearest first, and downwards before upwards: the head of the window behind is above.
    for (float distance = 1; distance <= kFurthestMove; ++distance) {
        for (const float move : {-distance, distance}) {
            Rect moved = front;
            moved.y += move;
            if (move >= lowest && move <= highest && cutsAt(moved, head, parts) == 0) return move;
        }
    }
    return 0;
}

}  // namespace stacked_windows

#include "game/character/balloon/BalloonLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Two balloons may overlap by this share of the smaller one before one of them moves: the pictures have margins.
constexpr float kMostHidden = 1.0f / 3;
// What a point of moving aside costs against a point of moving up; down covers the owner, so it costs most.
constexpr float kSideCost = 1.5f;
constexpr float kDownCost = 2;
// How far past an edge a box that was brought to it may reach: the sums that brought it there round.
constexpr float kRounding = 0.01f;
// A figure's body, from its position in its own space.
constexpr Rect kFigureBody{0, 0, 50, 50};

float area(Rect box) { return box.width * box.height; }

Rect moved(Rect box, Point by) { return {box.origin() + by, box.size()}; }

Rect unite(Rect a, Rect b) {
    if (a.empty()) return b;
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

bool hides(Rect a, Rect b) { return area(a.intersection(b)) > kMostHidden * std::min(area(a), area(b)); }

bool hidesAny(Rect box, std::span<const Rect> others) {
    return std::ranges::any_of(others, [box](Rect other) { return hides(box, other); });
}

// Down past the bottom edge, by a whole height more for what its pictures draw beyond their box.
Point outOfSight(Rect box, Rect window) { return {0, window.y - box.top() - box.height}; }

float costOf(Point by) { return std::abs(by.x) * kSideCost + (by.y >= 0 ? by.y : -by.y * kDownCost); }

Point intoWindow(Rect box, Rect window) {
    Point by;
    if (box.right() > window.right()) by.x = window.right() - box.right();
    if (box.x + by.x < window.x) by.x = window.x - box.x;
    if (box.top() > window.top()) by.y = window.top() - box.top();
    return by;
}

// Whether a box moved aside still shows whole, or no less than it did before the move.
bool staysInWindow(Rect box, Rect before, Rect window) {
    return box.x >= window.x - kRounding && box.right() <= window.right() + kRounding &&
           box.top() <= window.top() + kRounding && box.y >= std::min(before.y, window.y) - kRounding;
}

// The cheapest move that takes the box off every placed one, if there is one within the length of its longer side.
std::optional<Point> aside(Rect box, std::span<const Rect> placed, Rect window) {
    const float reach = std::max(box.width, box.height);
    std::optional<Point> best;
    for (const Rect other : placed) {
        const Point candidates[] = {
            {0, other.top() - box.y}, {other.right() - box.x, 0}, {other.x - box.right(), 0}, {0, other.y - box.top()}};
        for (const Point by : candidates) {
            if (std::max(std::abs(by.x), std::abs(by.y)) > reach) continue;
            const Rect there = moved(box, by);
            if (!staysInWindow(there, box, window) || hidesAny(there, placed)) continue;
            if (!best || costOf(by) < costOf(*best)) best = by;
        }
    }
    return best;
}

void addDrawnBoxes(const Node& node, Rect window, Rect& box) {
    if (!node.isVisible()) return;
    const Rect drawn = node.worldBox();
    // As large as the window, it is a layer or a shade, wherever it stands while it slides in.
    if (drawn.width < window.width - kRounding || drawn.height < window.height - kRounding) {
        const Rect shown = drawn.intersection(window);
        if (!shown.empty()) box = unite(box, shown);
    }
    for (const Ref<Node>& child : node.getChildren()) addDrawnBoxes(*child, window, box);
}

// Shown on the screen: visible itself and all the way up, and on stage.
bool shows(const Node* node) {
    if (!node || !node->isRunning()) return false;
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// The part's box in window points as it stands at home, upright: a wobble turns it for a moment only.
Rect boxAtHome(const Node& part, Point home) {
    const Point scale{std::abs(part.getScaleX()), std::abs(part.getScaleY())};
    const Size size = part.getContentSize();
    const Point anchor = part.getAnchorInPoints();
    if (!part.getParent()) return {};
    const Rect local{home - Point{anchor.x * scale.x, anchor.y * scale.y},
                     Size{size.width * scale.x, size.height * scale.y}};
    return part.getParent()->nodeToWorld().apply(local);
}

}  // namespace

std::vector<Point> BalloonLayout::movesFor(std::span<const Rect> boxes, Rect window, std::span<const Rect> controls,
                                           std::span<const Rect> owners, std::span<const Rect> windows) {
    std::vector<Point> moves(boxes.size());
    // A balloon that moves aside goes under no window either.
    std::vector<Rect> placed(controls.begin(), controls.end());
    placed.insert(placed.end(), windows.begin(), windows.end());
    const auto ownerShows = [&](std::size_t index) {
        return index < owners.size() && owners[index].intersects(window);
    };
    // Those that the edge cuts come in last: they make room for themselves among those that were there.
    for (const bool cut : {false, true}) {
        for (std::size_t index = 0; index < boxes.size(); ++index) {
            const Rect box = boxes[index];
            if (!(box.intersects(window) || ownerShows(index))) continue;
            if (hidesAny(box, windows)) {
                if (!cut) moves[index] = outOfSight(box, window);
                continue;
            }
            Point by = intoWindow(box, window);
            if ((by != Point{}) != cut) continue;
            if (hidesAny(moved(box, by), placed)) {
                const std::optional<Point> more = aside(moved(box, by), placed, window);
                by = more ? by + *more : Point{};
            }
            moves[index] = by;
            placed.push_back(moved(box, by));
        }
    }
    return moves;
}

BalloonLayout::Balloon& BalloonLayout::balloonOf(Node* owner) {
    const auto found = std::ranges::find(m_balloons, owner, &Balloon::key);
    if (found != m_balloons.end() && found->owner) return *found;
    // A key whose owner has gone is an address used again.
    if (found != m_balloons.end()) m_balloons.erase(found);
    return m_balloons.emplace_back(Balloon{owner, owner, {}, {}});
}

BalloonLayout::Part& BalloonLayout::partOf(Node* owner, Node* part, Point home) {
    Balloon& balloon = balloonOf(owner);
    auto found = std::ranges::find_if(balloon.parts, [part](const Part& known) { return known.node == part; });
    if (found == balloon.parts.end()) found = balloon.parts.insert(found, Part{part, home});
    found->home = home;
    applyMove(*found, balloon.move);
    return *found;
}

void BalloonLayout::place(Node* owner, Node* part, Point home) {
    if (owner && part) partOf(owner, part, home);
}

void BalloonLayout::placePanel(Node* panel, Point home) {
    if (panel) partOf(panel, panel, home).panel = true;
}

void BalloonLayout::hangOver(Node* owner, Node* figure) {
    if (owner) balloonOf(owner).figure = figure;
}

void BalloonLayout::move(const Node* owner, Point by) {
    const auto found = std::ranges::find(m_balloons, owner, &Balloon::key);
    if (found == m_balloons.end()) return;
    for (Part& part : found->parts) part.home = part.home + by;
    for (const Part& part : found->parts) applyMove(part, found->move);
}

void BalloonLayout::forget(const Node* owner) {
    std::erase_if(m_balloons, [owner](const Balloon& b) { return b.key == owner; });
}

Rect BalloonLayout::windowBox(const Node& screen) {
    Rect box;
    addDrawnBoxes(screen, {{}, kWindowSize}, box);
    return box;
}

void BalloonLayout::arrange(std::span<const Rect> controls, std::span<const Rect> windows) {
    std::erase_if(m_balloons, [](const Balloon& balloon) { return !balloon.owner; });
    struct Shown {
        Balloon* balloon;
        Rect box;
    };
    std::vector<Shown> shown;
    for (Balloon& balloon : m_balloons) {
        std::erase_if(balloon.parts, [](const Part& part) { return !part.node; });
        const Rect box = homeBox(balloon);
        balloon.move = {};
        if (!box.empty()) shown.push_back({&balloon, box});
    }
    // The front of the room is the lower part of the screen, and its balloons keep their places first.
    std::ranges::stable_sort(shown, {}, [](const Shown& entry) { return entry.box.y; });
    std::vector<Rect> boxes;
    std::vector<Rect> owners;
    for (const Shown& entry : shown) {
        boxes.push_back(entry.box);
        owners.push_back(figureBox(*entry.balloon));
    }
    const std::vector<Point> moves = movesFor(boxes, {{}, kWindowSize}, controls, owners, windows);
    for (std::size_t index = 0; index < shown.size(); ++index) shown[index].balloon->move = moves[index];
    for (const Balloon& balloon : m_balloons) {
        for (const Part& part : balloon.parts) applyMove(part, balloon.move);
    }
}

Rect BalloonLayout::homeBox(const Balloon& balloon) {
    Rect box;
    for (const Part& part : balloon.parts) {
        if (!shows(part.node)) continue;
        if (!part.panel) {
            box = unite(box, boxAtHome(*part.node, part.home));
            continue;
        }
        // Where the panel's pictures stand now, less the move that they stand at.
        for (const Ref<Node>& child : part.node->getChildren()) {
            if (child->isVisible()) box = unite(box, moved(child->worldBox(), -balloon.move));
        }
    }
    return box;
}

Rect BalloonLayout::figureBox(const Balloon& balloon) {
    const Node* figure = balloon.figure;
    return shows(figure) ? figure->nodeToWorld().apply(kFigureBody) : Rect{};
}

void BalloonLayout::applyMove(const Part& part, Point move) {
    Node* node = part.node;
    if (!node) return;
    const Node* parent = node->getParent();
    if (!parent || move == Point{}) return node->setPosition(part.home);
    const Transform toParent = parent->nodeToWorld().inverse();
    node->setPosition(part.home + toParent.apply(move) - toParent.apply(Point{}));
}

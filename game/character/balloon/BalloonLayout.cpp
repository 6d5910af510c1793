#include "game/character/balloon/BalloonLayout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>

#include "game/core/NodeKind.h"
#include "game/core/PartitionPoint.h"

namespace {

// Balloons are measured by the pixels that their pictures draw, not by the pictures' margins round them, and are kept
// this far apart: closer, two read as one; farther, one no longer reads as hanging over its own owner. So a balloon
// placed reaches this far past what it draws, and the next may not overlap that at all.
constexpr float kGap = 3;
constexpr float kMostHidden = 0;
// A control or a window is drawn over the map, so that it cuts whatever part of a balloon it covers: it may cover
// no more than what the sums round and what the soft edges of the pictures leave.
constexpr float kMostCovered = 1.0f / 50;
// A window that covers this share of a balloon's box covers its owner too.
constexpr float kMostlyCovered = 1.0f / 3;
// What a point of moving aside costs against a point of moving up; down covers the owner, so it costs most.
constexpr float kSideCost = 1.5f;
constexpr float kDownCost = 2;
// How far past an edge a box that was brought to it may reach: the sums that brought it there round.
constexpr float kRounding = 0.01f;
// A balloon flush against a control or a window reads as part of it, or as coming out from under it: the layout keeps
// what balloons draw this far clear of them.
constexpr float kClearance = 4;
// One flush against the window's edge reads as cut by it: a balloon brought in from the edge, or moved aside along it,
// keeps the gap from it that it keeps from a neighbour. The bottom edge brings nothing in (see outOfSight).
constexpr float kEdgeClearance = kGap;
// A figure's body, from its position in its own space.
constexpr Rect kFigureBody{0, 0, 50, 50};
// A picture or a figure that a balloon hangs over must show this share of itself, clear of the controls and windows.
constexpr float kLeastShown = 1.0f / 3;

float area(Rect box) { return box.width * box.height; }

Rect moved(Rect box, Point by) { return {box.origin() + by, box.size()}; }

bool sameTransform(const Transform& a, const Transform& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

Rect grown(Rect box, float by) { return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by}; }

// How far a box may move aside: the length of its longer side and the gap beside it.
float reachAside(Rect box) { return std::max(box.width, box.height) + kGap; }

Rect unite(Rect a, Rect b) {
    if (a.empty()) return b;
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

// Whether the boxes overlap by more than `share` of the smaller one.
bool hides(Rect a, Rect b, float share) { return area(a.intersection(b)) > share * std::min(area(a), area(b)); }

// The same for two boxes of no negative side, in a few steps without a branch: whether a box tried meets one placed
// near it is a toss-up for a processor guessing.
bool hidesUpright(Rect a, Rect b, float share) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float width = std::min(a.right(), b.right()) - left;
    const float height = std::min(a.top(), b.top()) - bottom;
    return (width > 0) & (height > 0) & (width * height > share * std::min(area(a), area(b)));
}

// A box with one side of negative length has a negative area, so by the rule above it hides every other box, met or
// not; one that is not finite is taken to do so as well.
bool hidesEverywhere(Rect box) { return !(area(box) >= 0) || !std::isfinite(box.x + box.y + box.width + box.height); }

// Boxes are filed by the cells of the window that they cover, of this side. Past the window, the cells along its edges
// stand for all beyond them.
constexpr float kCellSide = 32;

int cellAt(float offset, int count) {
    const float cell = offset / kCellSide;
    if (!(cell > 0)) return 0;
    return cell >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(cell);
}

// Balloons whose searches start within this of each other, across and up or down, are most often boxed in by the
// same few boxes, as those of one spot and of the spots beside it are: the proof of one is tried for the other before
// a search of its own.
constexpr float kNearBoxedIn = 12;

// Down past the bottom edge, by a whole height more for what its pictures draw beyond their box.
Point outOfSight(Rect box, Rect window) { return {0, window.y - box.top() - box.height}; }

float costOf(Point by) { return std::abs(by.x) * kSideCost + (by.y >= 0 ? by.y : -by.y * kDownCost); }

// Where a balloon may stand whole: the window less the clearance along its edges but the bottom one.
Rect roomIn(Rect window) {
    return {window.x + kEdgeClearance, window.y, window.width - 2 * kEdgeClearance, window.height - kEdgeClearance};
}

Point intoWindow(Rect box, Rect window) {
    const Rect room = roomIn(window);
    Point by;
    if (box.right() > room.right()) by.x = room.right() - box.right();
    if (box.x + by.x < room.x) by.x = room.x - box.x;
    if (box.top() > room.top()) by.y = room.top() - box.top();
    return by;
}

// Whether a box moved aside still shows whole, or no less than it did before the move.
bool staysInWindow(Rect box, Rect before, Rect window) {
    const Rect room = roomIn(window);
    return box.x >= room.x - kRounding && box.right() <= room.right() + kRounding &&
           box.top() <= room.top() + kRounding && box.y >= std::min(before.y, room.y) - kRounding;
}

// A move aside brings one edge of the box onto the opposite edge of a placed box: its top under the other's bottom,
// and so on. These are the four, in the order in which a tie in cost goes to the first.
enum class Edge { Over, RightOf, LeftOf, Under };
constexpr Edge kEdges[] = {Edge::Over, Edge::RightOf, Edge::LeftOf, Edge::Under};
constexpr bool isVertical(Edge edge) { return edge == Edge::Over || edge == Edge::Under; }

// The edge of a placed box that the box's own edge is brought onto, and that edge of the box.
float placedEdge(Rect other, Edge edge) {
    switch (edge) {
        case Edge::Over: return other.top();
        case Edge::RightOf: return other.right();
        case Edge::LeftOf: return other.x;
        case Edge::Under: return other.y;
    }
    return 0;
}

float ownEdge(Rect box, Edge edge) {
    switch (edge) {
        case Edge::Over: return box.y;
        case Edge::RightOf: return box.x;
        case Edge::LeftOf: return box.right();
        case Edge::Under: return box.top();
    }
    return 0;
}

Point moveOf(Edge edge, float length) {
    const bool vertical = isVertical(edge);
    return {__builtin_unpredictable(vertical) ? 0 : length, __builtin_unpredictable(vertical) ? length : 0};
}

// The boxes placed so far: the controls, the windows and the balloons nearer the front, each with the share by which
// a box may overlap it (see hides). Each is filed under the cells of the window that it covers, so that a box is tried
// only against those it can meet; and by each of its edges in order, so that the moves aside come cheapest first.
class Placed {
public:
    // Empties it for a layout over the window, keeping the memory it has taken for the next frame's, and places the
    // controls and the windows first. They stand as they stood from one frame to the next: then they are placed as
    // in the last layout, without filing each anew.
    void reset(Rect window, std::span<const Rect> controls, std::span<const Rect> windows) {
        m_query = 0;
        m_blocker = kNone;
        if (m_fixedKept && window == m_window && std::ranges::equal(controls, m_controls) &&
            std::ranges::equal(windows, m_windows)) {
            const std::size_t count = controls.size() + windows.size();
            m_boxes.resize(count);
            m_shares.resize(count);
            m_ids.resize(count);
            m_seen.assign(count, 0);
            m_everywhere.resize(m_fixedEverywhere);
            for (std::size_t cell = 0; cell < m_cells.size(); ++cell) m_cells[cell].resize(m_fixedInCell[cell]);
            m_byEdge = m_fixedByEdge;
            return;
        }
        m_window = window;
        m_columns = std::max(1, static_cast<int>(std::ceil(window.width / kCellSide)));
        m_rows = std::max(1, static_cast<int>(std::ceil(window.height / kCellSide)));
        m_cells.resize(static_cast<std::size_t>(m_columns * m_rows));
        for (std::vector<int>& cell : m_cells) cell.clear();
        for (std::vector<Filed>& filed : m_byEdge) filed.clear();
        m_boxes.clear();
        m_shares.clear();
        m_ids.clear();
        m_everywhere.clear();
        m_seen.clear();
        for (const std::span<const Rect> fixed : {controls, windows}) {
            for (const Rect box : fixed) add(box, kMostCovered);
        }
        m_controls.assign(controls.begin(), controls.end());
        m_windows.assign(windows.begin(), windows.end());
        m_fixedEverywhere = m_everywhere.size();
        m_fixedInCell.resize(m_cells.size());
        for (std::size_t cell = 0; cell < m_cells.size(); ++cell) m_fixedInCell[cell] = m_cells[cell].size();
        m_fixedByEdge = m_byEdge;
        m_fixedKept = true;
    }

    // `id` names the balloon of the box for those who keep what settled a move (see record); none for the others.
    // Gives the box's index among those placed.
    int add(Rect box, float share, int id = kNone) {
        const auto index = static_cast<int>(m_boxes.size());
        m_boxes.push_back(box);
        m_shares.push_back(share);
        // One that a record could not keep is not kept track of.
        m_ids.push_back((id == kNone ? index : id) > BalloonLayout::Moves::kMostKept ? kUnknown : id);
        m_seen.push_back(0);
        if (hidesEverywhere(box)) {
            m_everywhere.push_back(index);
        } else {
            forEachCell(box, [&](std::vector<int>& cell) {
                cell.push_back(index);
                return false;
            });
        }
        // A box placed later on an edge already filed gives the same move, and the first box keeps it in a tie.
        for (const Edge edge : kEdges) {
            std::vector<Filed>& filed = m_byEdge[static_cast<int>(edge)];
            const float value = placedEdge(box, edge);
            const auto at = partitionPoint(filed, [value](const Filed& each) { return !(value < each.edge); });
            if (at == filed.begin() || std::prev(at)->edge != value) filed.insert(at, {value, index});
        }
        return index;
    }

    // Whether the box would hide much of a placed one, or one of them much of it. The tries of one box moving aside
    // are near one another, so what hid the last try is tried first. What hid this one is left as the blocker, when
    // it is a box that can be found in the cells.
    bool hidAnyBy(Rect box) {
        if (m_blocker != kNone && !hidesEverywhere(box) &&
            hidesUpright(box, m_boxes[static_cast<std::size_t>(m_blocker)], shareOf(m_blocker))) {
            note(m_blocker);
            return true;
        }
        m_blocker = kNone;
        if (hidesEverywhere(box)) {
            m_unproven = true;
            return !m_boxes.empty();
        }
        const auto at = [&](int index) { return m_boxes[static_cast<std::size_t>(index)]; };
        if (std::ranges::any_of(m_everywhere, [&](int index) { return hides(box, at(index), shareOf(index)); })) {
            m_unproven = true;
            return true;
        }
        ++m_query;
        const auto hidden = [&](int index) {
            if (std::exchange(m_seen[static_cast<std::size_t>(index)], m_query) == m_query) return false;
            if (!hidesUpright(box, at(index), shareOf(index))) return false;
            m_blocker = index;
            note(index);
            return true;
        };
        return forEachCell(box, [&](const std::vector<int>& cell) { return std::ranges::any_of(cell, hidden); });
    }

    // `surelyNoRoom` tells along which axes, across and up or down, the box is known to have no room (see
    // surelyNoRoomAlong): the moves along them need no trying.
    std::optional<Point> aside(Rect box, std::array<bool, 2> surelyNoRoom);

    // Whether every move within the reach along one axis, across and up and down, leaves the box surely hidden by one
    // placed box or another: in a crowd most boxes that find no place are known so without trying each move. The boxes
    // under `indices` are tried first: those that a search found it by most often find it again, though some of them
    // or the box itself moved a little. Other boxes are looked for only where the box would stand over the stretches
    // that those leave open; as there is no other box that hides it there, where they leave room, all leave room.
    bool surelyNoRoomAlong(Rect box, float reach, bool vertical, std::span<const int> indices) {
        if (!m_everywhere.empty()) return false;
        return vertical ? surelyNoRoomAlong<true>(box, reach, indices) : surelyNoRoomAlong<false>(box, reach, indices);
    }
    // Whether the boxes under `indices`, no more than a balloon's record keeps, leave the box no room along the axis on
    // their own, as surelyNoRoomAlong would find, though without noting them anywhere.
    bool boxedInBy(Rect box, float reach, bool vertical, std::span<const int> indices) {
        if (!m_everywhere.empty() || indices.size() > kFewBoxers) return false;
        return vertical ? boxedInBy<true>(box, reach, indices) : boxedInBy<false>(box, reach, indices);
    }
    // The fewest boxes by which it last found no room along the axis; none where it found some.
    std::span<const int> provedBy(bool vertical) const { return m_provedBy[vertical]; }
    // The same boxes as they can be told apart in a later layout (see keptAs); none where one of them cannot be, or
    // where there are more than are kept.
    BalloonLayout::Moves::Boxers keptProofOf(bool vertical) const {
        BalloonLayout::Moves::Boxers kept;
        for (const int index : m_provedBy[vertical]) {
            const std::optional<int> each = keptAs(index);
            if (!each || kept.full()) return {};
            kept.add(*each);
        }
        return kept;
    }
    // A placed box as it can be told apart in a later layout: by the id it was placed with, or by ~ its index where it
    // has none, as a control or a window placed first. One that is not kept track of cannot be.
    std::optional<int> keptAs(int index) const {
        const int id = m_ids[static_cast<std::size_t>(index)];
        if (id == kUnknown) return std::nullopt;
        return id == kNone ? ~index : id;
    }
    // What hid the last box that hidAnyBy found hidden, where it can be told apart in a later layout.
    std::optional<int> keptBlocker() const { return m_blocker == kNone ? std::nullopt : keptAs(m_blocker); }
    // Whether the placed box under the index hides much of the box, or it much of that one (see hidAnyBy).
    bool hiddenBy(Rect box, int index) {
        if (hidesEverywhere(box) || !hidesUpright(box, m_boxes[static_cast<std::size_t>(index)], shareOf(index)))
            return false;
        m_blocker = index;
        return true;
    }

    // While `proof` is given, the balloons of the boxes that hide the places tried go into it, so that the search's
    // outcome can be known to stand while they do.
    void record(BalloonLayout::Moves::Blockers* proof) {
        m_proof = proof;
        if (proof) proof->count = 0;
        m_unproven = false;
    }
    // Whether the outcome was settled by placed boxes alone, each of which went into the proof, and it held them all.
    bool proven() const { return !m_unproven && m_everywhere.empty(); }
    // Of the last move aside found: the balloon whose edge it was brought onto; and along which axes, across and up
    // or down, the last search knew there was no room.
    int provider() const { return m_provider; }
    std::array<bool, 2> surelyNoRoom() const { return m_sure; }
    bool anyEverywhere() const { return !m_everywhere.empty(); }

    // The id of a balloon whose box is not kept track of: what it settles is not known to stand.
    static constexpr int kUnknown = -2;

private:
    float shareOf(int index) const { return m_shares[static_cast<std::size_t>(index)]; }

    [[gnu::always_inline]] void note(int index) {
        if (!m_proof) return;
        const int id = m_ids[static_cast<std::size_t>(index)];
        BalloonLayout::Moves::Blockers& proof = *m_proof;
        // A balloon is noted once where it hides several places in a row.
        const int last = proof.count != 0 ? proof.slots[proof.count - 1u] : kNone;
        const bool adds = (id >= 0) & (id != last);
        m_unproven |= (id == kUnknown) | (adds & proof.full());
        proof.slots[proof.count] = static_cast<BalloonLayout::Moves::Kept>(id);
        proof.count += adds & !proof.full();
    }

    // Far more than the sums of a few steps round, in points and as a share of the coordinates.
    static constexpr float kSureMargin = 1e-3f, kSureShare = 1e-6f;
    static constexpr int kNone = -1;

    // Each edge once, with the first box placed on it.
    struct Filed {
        float edge;
        int index;
    };

    // Along one edge, the moves onto the placed boxes' edges from no move outward, one way: they cost more and more.
    struct Road {
        Edge edge;
        const std::vector<Filed>* filed;
        std::ptrdiff_t next;
        std::ptrdiff_t step;
        float own;  // the box's edge
        Point by = {};
        float cost = kNoRoad;
        int index = 0;
    };
    static constexpr float kNoRoad = std::numeric_limits<float>::infinity();

    struct Candidate {
        int index;
        Edge edge;
        Point by;
    };

    // Visits the cells that the box covers until `visit` says it has found what it looked for.
    template <class Visit>
    bool forEachCell(Rect box, Visit visit) {
        const int left = cellAt(box.x - m_window.x, m_columns), right = cellAt(box.right() - m_window.x, m_columns);
        const int bottom = cellAt(box.y - m_window.y, m_rows), top = cellAt(box.top() - m_window.y, m_rows);
        for (int row = bottom; row <= top; ++row) {
            for (int column = left; column <= right; ++column) {
                if (visit(m_cells[static_cast<std::size_t>(row * m_columns + column)])) return true;
            }
        }
        return false;
    }

    // Takes the road to its next move, while that lies within the reach.
    static void advance(Road& road, float reach) {
        road.cost = kNoRoad;
        const std::vector<Filed>& filed = *road.filed;
        if (road.next < 0 || road.next >= std::ssize(filed)) return;
        const Filed& first = filed[static_cast<std::size_t>(road.next)];
        road.index = first.index;
        road.next += road.step;
        road.by = moveOf(road.edge, first.edge - road.own);
        if (std::max(std::abs(road.by.x), std::abs(road.by.y)) <= reach) road.cost = costOf(road.by);
    }

    // Where the box, sliding along one axis, is surely hidden by `blocker`: from `first` to `last` of its lower or left
    // edge. The blocker hides the box while they overlap by `least` along the way it slides or more; with a margin for
    // rounding, those slides need no trying.
    struct Slides {
        float first, last;
        int index = kNone;  // of the blocker
    };
    // The slides are worked out whether or not there are any, which `surely` tells.
    template <bool Vertical>
    [[gnu::always_inline]] static Slides hiddenSlides(Rect box, Rect blocker, float share, bool& surely) {
        const float low = Vertical ? box.y : box.x, length = Vertical ? box.height : box.width;
        const float otherLow = Vertical ? blocker.y : blocker.x, otherHigh = Vertical ? blocker.top() : blocker.right();
        const float across = Vertical ? std::min(box.right(), blocker.right()) - std::max(box.x, blocker.x)
                                      : std::min(box.top(), blocker.top()) - std::max(box.y, blocker.y);
        // Past the edge of the blocker, across is no more than 0, and what these come to counts for nothing.
        const float least = share * std::min(area(box), area(blocker)) / across;
        const float margin =
            kSureMargin + kSureShare * (std::abs(low) + length + std::abs(otherLow) + std::abs(otherHigh));
        surely = (across > 0) & (least + 2 * margin < std::min(length, otherHigh - otherLow));
        return {otherLow - length + least + margin, otherHigh - least - margin};
    }
    static std::optional<Slides> hiddenSlides(Rect box, Rect blocker, float share, bool vertical) {
        bool surely = false;
        const Slides slides = vertical ? hiddenSlides<true>(box, blocker, share, surely)
                                       : hiddenSlides<false>(box, blocker, share, surely);
        if (!surely) return std::nullopt;
        return slides;
    }

    // They are few: sorted by insertion.
    static void sortByFirst(std::span<Slides> slides) {
        for (auto next = slides.begin(); next != slides.end(); ++next) {
            const Slides each = *next;
            auto place = next;
            for (; place != slides.begin() && place[-1].first > each.first; --place) *place = place[-1];
            *place = each;
        }
    }

    // Calls `visit` with the ends of each stretch from `low` to `high` that no slide covers, of slides sorted by their
    // first, until it says it has found what it looked for; whether it did.
    template <class Visit>
    static bool forEachOpenStretch(std::span<const Slides> slides, float low, float high, Visit visit) {
        float from = low;  // covered before here
        for (const Slides& each : slides) {
            if (each.last < from) continue;
            if (each.first > from && visit(from, std::min(each.first, high))) return true;
            from = each.last;
            if (from >= high) return false;
        }
        return visit(from, high);
    }

    // The stretches from `low` to `high` that no slide covers, with their ends.
    static void openStretches(std::span<Slides> slides, float low, float high,
                              std::vector<std::pair<float, float>>& open) {
        sortByFirst(slides);
        open.clear();
        forEachOpenStretch(slides, low, high, [&open](float from, float to) {
            open.emplace_back(from, to);
            return false;
        });
    }

    // Of slides sorted by their first, as few as cover every slide from `low` to `high`, where they do: the fewer
    // boxes a search's outcome hangs on, the longer it stands.
    static bool fewestCovering(std::span<const Slides> slides, float low, float high, std::vector<int>& fewest) {
        float covered = low;
        for (auto next = slides.begin(); next != slides.end();) {
            auto farthest = slides.end();
            for (; next != slides.end() && next->first <= covered; ++next) {
                if (farthest == slides.end() || next->last > farthest->last) farthest = next;
            }
            if (farthest == slides.end() || farthest->last < covered) return false;
            fewest.push_back(farthest->index);
            if (farthest->last >= high) return true;
            covered = farthest->last;
        }
        return false;
    }

    static constexpr std::size_t kFewBoxers = BalloonLayout::Moves::Boxers::kMost;

    template <bool Vertical>
    bool boxedInBy(Rect box, float reach, std::span<const int> indices) {
        const float low = Vertical ? box.y : box.x;
        std::array<Slides, kFewBoxers + 1> noted;
        std::size_t count = 0;
        for (const int index : indices) {
            bool surely = false;
            const Slides slides =
                hiddenSlides<Vertical>(box, m_boxes[static_cast<std::size_t>(index)], shareOf(index), surely);
            noted[count] = slides;
            count += surely & !(slides.last < low - reach) & !(slides.first > low + reach);
        }
        const std::span<Slides> sorted(noted.data(), count);
        sortByFirst(sorted);
        return !forEachOpenStretch(sorted, low - reach, low + reach, [](float, float) { return true; });
    }

    template <bool Vertical>
    bool surelyNoRoomAlong(Rect box, float reach, std::span<const int> indices) {
        m_slideCount = 0;
        m_provedBy[Vertical].clear();
        // Each box is noted once but for those under the indices; one past the last is written to.
        if (m_slides.size() <= indices.size() + m_boxes.size())
            m_slides.resize(2 * (indices.size() + m_boxes.size()) + 1);
        for (const int index : indices) addSlides<Vertical>(box, index, reach);
        const float low = Vertical ? box.y : box.x;
        if (!indices.empty()) {
            // Most often they leave no room on their own, and no other box need be looked for.
            sortByFirst(slides());
            if (provesNoRoomSorted(reach, low, Vertical)) return true;
            openStretches(slides(), low - reach, low + reach, m_open);
        } else {
            m_open.assign({{low - reach, low + reach}});
        }
        ++m_query;
        if (m_met.size() <= m_boxes.size()) m_met.resize(2 * m_boxes.size() + 1);
        for (const int index : indices) m_seen[static_cast<std::size_t>(index)] = m_query;
        for (const auto& [from, to] : m_open) {
            const Rect swept = Vertical ? Rect{box.x, from, box.width, box.height + (to - from)}
                                        : Rect{from, box.y, box.width + (to - from), box.height};
            // A box that stands in more than one of the cells is met in each, and most that are met stand in more
            // than one: each is taken the first time, in the order met, without a branch.
            std::size_t met = 0;
            forEachCell(swept, [&](const std::vector<int>& cell) {
                for (const int index : cell) {
                    m_met[met] = index;
                    met += std::exchange(m_seen[static_cast<std::size_t>(index)], m_query) != m_query;
                }
                return false;
            });
            for (const int index : std::span(m_met.data(), met)) addSlides<Vertical>(box, index, reach);
        }
        return provesNoRoom(box, reach, Vertical);
    }

    // Where the placed box under the index surely hides the box slid within the reach along the axis, notes where.
    // The note is written and then kept or not, without a branch: which boxes met hide the box is a toss-up for a
    // processor guessing.
    template <bool Vertical>
    [[gnu::always_inline]] void addSlides(Rect box, int index, float reach) {
        const float low = Vertical ? box.y : box.x;
        bool surely = false;
        const Slides slides =
            hiddenSlides<Vertical>(box, m_boxes[static_cast<std::size_t>(index)], shareOf(index), surely);
        m_slides[m_slideCount] = {slides.first, slides.last, index};
        m_slideCount += surely & !(slides.last < low - reach) & !(slides.first > low + reach);
    }
    std::span<Slides> slides() { return {m_slides.data(), m_slideCount}; }

    // Whether the slides noted leave no room within the reach; if so, the fewest boxes that show it go into the proof.
    bool provesNoRoom(Rect box, float reach, bool vertical) {
        sortByFirst(slides());
        return provesNoRoomSorted(reach, vertical ? box.y : box.x, vertical);
    }
    // The same, where the slides noted are sorted by their first already and the box's edge along the axis is `low`.
    bool provesNoRoomSorted(float reach, float low, bool vertical) {
        std::vector<int>& fewest = m_provedBy[vertical];
        if (!fewestCovering(slides(), low - reach, low + reach, fewest)) {
            fewest.clear();
            return false;
        }
        if (m_proof) {
            for (const int index : fewest) note(index);
        }
        return true;
    }

    // Takes the road past the moves that would leave the box as hidden by `blocker` as the one just tried.
    static void passBlocker(Road& road, Rect box, Rect blocker, float share, float reach) {
        const bool vertical = isVertical(road.edge);
        const std::optional<Slides> slides = hiddenSlides(box, blocker, share, vertical);
        if (!slides) return;
        const float low = vertical ? box.y : box.x;
        const auto hidden = [&](Point by) {
            const float slid = low + (vertical ? by.y : by.x);
            return slid >= slides->first && slid <= slides->last;
        };
        if (road.cost == kNoRoad || !hidden(road.by)) return;
        // The moves along the road grow, so those hidden come first. The blocker is about as long as the box, so they
        // are few: steps of doubling length reach past them, and the first that is not hidden is found by halves.
        const std::vector<Filed>& filed = *road.filed;
        const auto hiddenAt = [&](std::ptrdiff_t step) {
            return hidden(
                moveOf(road.edge, filed[static_cast<std::size_t>(road.next + step * road.step)].edge - road.own));
        };
        std::ptrdiff_t from = 0, to = road.step > 0 ? std::ssize(filed) - road.next : road.next + 1;
        for (std::ptrdiff_t bound = 1; bound <= to; bound *= 2) {
            if (!hiddenAt(bound - 1)) {
                to = bound - 1;
                break;
            }
            from = bound;
        }
        while (from < to) {
            const std::ptrdiff_t middle = from + (to - from) / 2;
            if (hiddenAt(middle)) {
                from = middle + 1;
            } else {
                to = middle;
            }
        }
        road.next += from * road.step;
        advance(road, reach);
    }

    Rect m_window;
    int m_columns = 1, m_rows = 1;
    // The controls and windows of the last layout, and how much of the filing they take.
    bool m_fixedKept = false;
    std::vector<Rect> m_controls, m_windows;
    std::size_t m_fixedEverywhere = 0;
    std::vector<std::size_t> m_fixedInCell;
    std::array<std::vector<Filed>, std::size(kEdges)> m_fixedByEdge;
    std::vector<Rect> m_boxes;
    std::vector<float> m_shares;
    std::vector<int> m_ids;
    std::vector<std::vector<int>> m_cells;
    std::vector<int> m_everywhere;
    std::array<std::vector<Filed>, std::size(kEdges)> m_byEdge;
    std::vector<unsigned> m_seen;
    unsigned m_query = 0;
    int m_blocker = kNone;
    std::array<Road, 2 * std::size(kEdges)> m_roads;
    std::vector<Candidate> m_tie;
    std::vector<Slides> m_slides;  // the first m_slideCount of which are noted
    std::size_t m_slideCount = 0;
    std::vector<int> m_met;  // the boxes met in the cells along a stretch, each once
    std::vector<std::pair<float, float>> m_open;
    std::array<std::vector<int>, 2> m_provedBy;
    BalloonLayout::Moves::Blockers* m_proof = nullptr;
    bool m_unproven = false;
    int m_provider = kNone;
    std::array<bool, 2> m_sure{};
};

// The cheapest move that takes the box off every placed one, if there is one within the length of its longer side
// and the gap beside it. Of moves that cost the same, the one onto the box placed first wins, then the first of the
// four edges.
std::optional<Point> Placed::aside(Rect box, std::array<bool, 2> surelyNoRoom) {
    const float reach = reachAside(box);
    const auto [noRoomAcross, noRoomUpOrDown] = surelyNoRoom;
    m_sure = surelyNoRoom;
    m_provider = kNone;
    if (noRoomAcross && noRoomUpOrDown) return std::nullopt;
    auto road = m_roads.begin();
    for (const Edge edge : kEdges) {
        const std::vector<Filed>& filed = m_byEdge[static_cast<int>(edge)];
        const float own = ownEdge(box, edge);
        const auto first = partitionPoint(filed, [own](const Filed& each) { return each.edge < own; }) - filed.begin();
        *road++ = {edge, &filed, first, 1, own};
        *road++ = {edge, &filed, first - 1, -1, own};
    }
    // The moves along an axis where the box has no room need no trying.
    for (Road& each : m_roads) {
        if (!(isVertical(each.edge) ? noRoomUpOrDown : noRoomAcross)) advance(each, reach);
    }
    const auto fits = [&](Point by) {
        const Rect there = moved(box, by);
        return staysInWindow(there, box, m_window) && !hidAnyBy(there);
    };
    for (;;) {
        // The cheapest move of all is at the head of a road; most often of one road alone.
        auto cheapest = m_roads.begin();
        bool tied = false;
        for (auto each = m_roads.begin() + 1; each != m_roads.end(); ++each) {
            if (each->cost < cheapest->cost) {
                cheapest = each;
                tied = false;
            } else if (each->cost == cheapest->cost) {
                tied = true;
            }
        }
        const float cost = cheapest->cost;
        if (cost == kNoRoad) return std::nullopt;
        if (!tied) {
            const Point by = cheapest->by;
            const int provider = cheapest->index;
            advance(*cheapest, reach);
            const Rect there = moved(box, by);
            if (!staysInWindow(there, box, m_window)) continue;
            if (!hidAnyBy(there)) {
                m_provider = m_ids[static_cast<std::size_t>(provider)];
                return by;
            }
            if (m_blocker != kNone) {
                const Rect blocker = m_boxes[static_cast<std::size_t>(m_blocker)];
                for (Road& each : m_roads) passBlocker(each, box, blocker, shareOf(m_blocker), reach);
            }
            continue;
        }
        m_tie.clear();
        for (Road& each : m_roads) {
            for (; each.cost == cost; advance(each, reach)) m_tie.push_back({each.index, each.edge, each.by});
        }
        std::ranges::sort(m_tie, {}, [](const Candidate& c) { return std::pair{c.index, static_cast<int>(c.edge)}; });
        for (auto candidate = m_tie.begin(); candidate != m_tie.end(); ++candidate) {
            // The same move from another edge was tried already.
            if (std::any_of(m_tie.begin(), candidate, [&](const Candidate& c) { return c.by == candidate->by; }))
                continue;
            if (fits(candidate->by)) {
                m_provider = m_ids[static_cast<std::size_t>(candidate->index)];
                return candidate->by;
            }
        }
    }
}

// `toWorld` is the node's own transform to the window, handed down so that each node's is worked out once.
void addDrawnBoxes(const Node& node, const Transform& toWorld, Rect window, Rect& box) {
    if (!node.isVisible()) return;
    const Rect drawn = toWorld.apply(Rect{{}, node.getContentSize()});
    // As large as the window, it is a layer or a shade, wherever it stands while it slides in.
    if (drawn.width < window.width - kRounding || drawn.height < window.height - kRounding) {
        const Rect shown = drawn.intersection(window);
        if (!shown.empty()) box = unite(box, shown);
    }
    for (const Ref<Node>& child : node.getChildren())
        addDrawnBoxes(*child, toWorld * child->nodeToParent(), window, box);
}

}  // namespace

// The balloons' parts and figures share a few parents, each deep in the scene: its transform, and whether it and all
// above it are visible, are worked out once a layout rather than once a part.
class BalloonLayout::Worlds {
public:
    // Fills `known` anew, keeping what it held in `before`.
    Worlds(std::vector<ParentSeen>& known, std::vector<ParentSeen>& before) : m_known(known), m_before(before) {
        std::swap(m_known, m_before);
        m_known.clear();
    }

    Transform of(const Node& node) {
        const Node* parent = node.getParent();
        return parent ? ofParent(*parent) * node.nodeToParent() : node.nodeToParent();
    }

    const Transform& ofParent(const Node& parent) { return known(parent).world; }

    // From the window to the parent's space.
    const Transform& toParent(const Node& parent) {
        ParentSeen& entry = known(parent);
        if (!entry.inverse) entry.inverse = entry.world.inverse();
        return *entry.inverse;
    }

    // Shown on the screen: visible itself and all the way up, and on stage.
    bool shows(const Node* node) {
        if (!node || !node->isRunning() || !node->isVisible()) return false;
        const Node* parent = node->getParent();
        return !parent || known(*parent).shows;
    }

    // Whether the parent stands and shows as in the layout before; one that this layout meets first does not.
    // Most balloons' parts share one parent, and their figures another: those two are told at once.
    bool steady(const Node& parent) {
        if (m_asked[0].parent == &parent) return m_asked[0].steady;
        if (m_asked[1].parent == &parent) return m_asked[1].steady;
        return steadyAnew(parent);
    }

private:
    [[gnu::noinline]] bool steadyAnew(const Node& parent) {
        ParentSeen& entry = known(parent);
        if (!entry.steady) {
            const auto before = std::ranges::find(m_before, &parent, &ParentSeen::node);
            entry.steady =
                before != m_before.end() && before->shows == entry.shows && sameTransform(before->world, entry.world);
        }
        m_asked[1] = m_asked[0];
        m_asked[0] = {&parent, *entry.steady};
        return *entry.steady;
    }

    ParentSeen& known(const Node& parent) {
        const auto found = std::ranges::find(m_known, &parent, &ParentSeen::node);
        if (found != m_known.end()) return *found;
        bool shows = true;
        for (const Node* node = &parent; node && shows; node = node->getParent()) shows = node->isVisible();
        return m_known.emplace_back(ParentSeen{&parent, parent.nodeToWorld(), shows});
    }

    std::vector<ParentSeen>& m_known;
    std::vector<ParentSeen>& m_before;
    struct Asked {
        const Node* parent = nullptr;
        bool steady = false;
    };
    std::array<Asked, 2> m_asked;  // the last two
};

// The controls and windows over the map, each filed under the cells of the window that it meets, so that a box is
// measured only against the few covers that can meet it.
class BalloonLayout::Covers {
public:
    Covers(std::span<const Rect> controls, std::span<const Rect> windows) {
        for (const std::span<const Rect> each : {controls, windows})
            m_all.insert(m_all.end(), each.begin(), each.end());
        if (m_all.size() > kMostFiled) return;
        m_filed = true;
        for (std::size_t index = 0; index < m_all.size(); ++index) {
            const Rect cover = m_all[index];
            const Bits bit = Bits{1} << index;
            // One that is not finite is filed everywhere, and what it covers left to the sums.
            if (!std::isfinite(cover.x + cover.y + cover.width + cover.height)) {
                for (Bits& cell : m_cells) cell |= bit;
                continue;
            }
            forEachCell(m_cells, cover, [bit](Bits& cell) { cell |= bit; });
        }
    }

    // How much of the box none of the covers covers: the box is cut into cells along the covers' edges.
    float uncoveredArea(Rect box) {
        std::vector<Rect>& covers = m_within;
        std::vector<float>& xs = m_xs;
        std::vector<float>& ys = m_ys;
        within(box, covers);
        if (covers.empty()) return area(box);
        xs.assign({box.x, box.right()});
        ys.assign({box.y, box.top()});
        for (const Rect cover : covers) {
            xs.insert(xs.end(), {cover.x, cover.right()});
            ys.insert(ys.end(), {cover.y, cover.top()});
        }
        for (std::vector<float>* edges : {&xs, &ys}) {
            std::ranges::sort(*edges);
            edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
        }
        float uncovered = 0;
        for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
            for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
                const Point middle{(xs[column] + xs[column + 1]) / 2, (ys[row] + ys[row + 1]) / 2};
                if (std::ranges::none_of(covers, [middle](Rect cover) { return cover.contains(middle); }))
                    uncovered += (xs[column + 1] - xs[column]) * (ys[row + 1] - ys[row]);
            }
        }
        return uncovered;
    }

private:
    // The parts of the covers inside the box, in no particular order.
    void within(Rect box, std::vector<Rect>& parts) const {
        parts.clear();
        const auto keep = [&](Rect cover) {
            const Rect part = cover.intersection(box);
            if (!part.empty()) parts.push_back(part);
        };
        if (!m_filed || !std::isfinite(box.x + box.y + box.width + box.height)) {
            std::ranges::for_each(m_all, keep);
            return;
        }
        Bits met = 0;
        forEachCell(m_cells, box, [&met](Bits cell) { met |= cell; });
        for (; met != 0; met &= met - 1) keep(m_all[static_cast<std::size_t>(std::countr_zero(met))]);
    }

    using Bits = std::uint64_t;
    static constexpr std::size_t kMostFiled = 64;
    static constexpr int kColumns = static_cast<int>((kWindowSize.width + kCellSide - 1) / kCellSide);
    static constexpr int kRows = static_cast<int>((kWindowSize.height + kCellSide - 1) / kCellSide);
    static constexpr auto kCells = static_cast<std::size_t>(kColumns) * kRows;

    // A cover meets a box only where both have some width and height, which is within a cell that both are filed under.
    template <class Cells, class Visit>
    static void forEachCell(Cells& cells, Rect box, Visit visit) {
        const int left = cellAt(box.x, kColumns), right = cellAt(box.right(), kColumns);
        const int bottom = cellAt(box.y, kRows), top = cellAt(box.top(), kRows);
        for (int row = bottom; row <= top; ++row) {
            for (int column = left; column <= right; ++column)
                visit(cells[static_cast<std::size_t>(row * kColumns + column)]);
        }
    }

    std::vector<Rect> m_all;
    std::vector<Rect> m_within;  // the parts of the covers in the box last measured, and the edges of its cells
    std::vector<float> m_xs, m_ys;
    bool m_filed = false;
    std::array<Bits, kCells> m_cells{};
};

namespace {

// What a part draws in its own space: of a whole picture, the pixels that show (which the picture keeps once worked
// out), as a balloon's picture has clear margins round its bubble; of anything else, its whole box. A frame of a strip
// keeps its whole box too, so that the box holds still while the strip plays: what each frame draws differs, and
// balloons laid out anew at every frame would jump between places.
Rect drawnInOwnSpace(const Node& part, const Sprite* picture) {
    const Texture* texture = picture ? picture->getTexture() : nullptr;
    if (texture && picture->getTextureRect() == Rect{{}, texture->getContentSize()}) return picture->drawnBox();
    return {{}, part.getContentSize()};
}

Rect drawnInOwnSpace(const Node& part) { return drawnInOwnSpace(part, asKind<Sprite>(part)); }

// Marks, one bit a place in a list, for a few places of a long one.
using Marks = std::vector<std::uint64_t>;
constexpr std::size_t kMarksInWord = std::numeric_limits<std::uint64_t>::digits;

void unmarkAll(Marks& marks, std::size_t places) { marks.assign((places + kMarksInWord - 1) / kMarksInWord, 0); }

void mark(Marks& marks, std::size_t place) { marks[place / kMarksInWord] |= std::uint64_t{1} << place % kMarksInWord; }

// The first place marked from `from` on; one past the last that can be marked where there is none.
std::size_t firstMarkFrom(const Marks& marks, std::size_t from) {
    std::size_t word = from / kMarksInWord;
    if (word >= marks.size()) return marks.size() * kMarksInWord;
    std::uint64_t bits = marks[word] & (~std::uint64_t{0} << from % kMarksInWord);
    while (bits == 0) {
        if (++word == marks.size()) return marks.size() * kMarksInWord;
        bits = marks[word];
    }
    return word * kMarksInWord + static_cast<std::size_t>(std::countr_zero(bits));
}

bool nearlyEqual(std::span<const Rect> these, std::span<const Rect> those) {
    const auto near = [](Rect a, Rect b) {
        return std::abs(a.x - b.x) <= kRounding && std::abs(a.y - b.y) <= kRounding &&
               std::abs(a.width - b.width) <= kRounding && std::abs(a.height - b.height) <= kRounding;
    };
    return std::ranges::equal(these, those, near);
}

}  // namespace

std::vector<Point> BalloonLayout::movesFor(std::span<const Rect> boxes, Rect window, std::span<const Rect> controls,
                                           std::span<const Rect> owners, std::span<const Rect> windows) {
    return Moves{}(boxes, {}, window, controls, owners, windows);
}

std::vector<Point> BalloonLayout::Moves::operator()(std::span<const Rect> boxes, std::span<const void* const> keys,
                                                    Rect window, std::span<const Rect> controls,
                                                    std::span<const Rect> owners, std::span<const Rect> windows) {
    // What a balloon's move was settled by includes the window, the controls and the windows.
    if (window != m_window || !std::ranges::equal(controls, m_controls) || !std::ranges::equal(windows, m_windows)) {
        forgetAll();
        m_window = window;
        m_controls.assign(controls.begin(), controls.end());
        m_windows.assign(windows.begin(), windows.end());
    }
    ++m_layout;
    for (std::vector<float>& edges : m_fresh) edges.clear();
    std::vector<Point> moves(boxes.size());
    // A balloon that moves aside goes under no window either. Read through a reference, so that the steps below find
    // it without asking for the thread's copy each time.
    thread_local Placed placedInThread;
    Placed& placed = placedInThread;
    placed.reset(window, controls, windows);
    const auto ownerShows = [&](std::size_t index) {
        return index < owners.size() && owners[index].intersects(window);
    };
    const auto underWindow = [&](Rect box) {
        return std::ranges::any_of(windows, [box](Rect other) { return hides(box, other, kMostlyCovered); });
    };
    // Each key once, met as its balloon is laid out: the memos stay where they are, as their list grows no further in
    // this layout than by a memo a key. A memo met later in it stands as it stood in none of those before.
    if (const std::size_t most = m_memos.size() + std::min(keys.size(), boxes.size()); m_memos.capacity() < most)
        m_memos.reserve(2 * most);
    // A balloon that came before another in the last layout, and comes after it in this one, has that one placed before
    // it anew, though it stands as it stood: its edges may offer a place cheaper than the one kept, or as cheap and
    // onto a box placed earlier. So the later of two that come in another order than they came counts as come anew,
    // and no two that count as come as before are placed in another order than before.
    std::size_t furthest = 0;  // in the last layout's order, of those met so far that came as before
    const auto meetBalloon = [&](std::size_t index) {
        Meeting now;
        if (index >= keys.size()) return now;
        now.slot = slotOf(keys[index]);
        if (now.slot < 0) return now;
        Memo* const memo = &m_memos[static_cast<std::size_t>(now.slot)];
        const bool shows = ownerShows(index);
        now.memo = memo;
        now.cameAsBefore =
            !memo->fresh && m_placeBefore >= furthest && memo->box == boxes[index] && memo->ownerShows == shows;
        if (now.cameAsBefore) furthest = m_placeBefore;
        memo->box = boxes[index];
        memo->ownerShows = shows;
        memo->fresh = false;
        memo->stable = false;
        return now;
    };
    // Where its fate is settled: whether it stands as it stood, and what later ones meet of it.
    // One with no record, as the second of a key met twice, is placed anew in every layout as far as the others know.
    const auto settle = [&](const Meeting& met, std::optional<Rect> box) {
        Memo* const memo = met.memo;
        const bool stable = memo && met.cameAsBefore && memo->placed == box;
        if (memo) {
            memo->placed = box;
            memo->stable = stable;
        }
        if (stable || !box) return;
        for (const Edge edge : kEdges) {
            std::vector<float>& edges = m_fresh[static_cast<std::size_t>(edge)];
            const float value = placedEdge(*box, edge);
            edges.insert(partitionPoint(edges, [value](float each) { return !(value < each); }), value);
        }
    };
    // Whether a search for the box at `start` would find the move aside that the memo holds: no box that settled it
    // has gone or moved, the place it took shows it still, and no box placed anew brings it within the cost of that
    // place onto one that shows it, along an axis where some room was left. The boxes that hide the places that the
    // new edges offer join those that settled it: once they go, those places are free, though no edge is new then.
    const auto holds = [&](Memo& memo, Rect start) {
        if (!std::ranges::all_of(memo.blockers.all(), [this](int slot) { return standsAsItStood(slot); })) return false;
        if (memo.aside && !standsAsItStood(memo.provider)) return false;
        if (placed.anyEverywhere()) return false;
        if (memo.aside && placed.hidAnyBy(moved(start, *memo.aside))) return false;
        const float reach = reachAside(start);
        const float bound = memo.aside ? costOf(*memo.aside) : std::numeric_limits<float>::infinity();
        placed.record(&m_hiders);
        const auto offersRoom = [&] {
            // Most balloons in a crowd are boxed in along both axes.
            if (memo.surelyNoRoom[0] && memo.surelyNoRoom[1]) return false;
            for (const Edge edge : kEdges) {
                if (memo.surelyNoRoom[isVertical(edge) ? 1 : 0]) continue;
                const std::vector<float>& edges = m_fresh[static_cast<std::size_t>(edge)];
                const float own = ownEdge(start, edge);
                const float low = own - reach - 1;
                const auto from = partitionPoint(edges, [low](float each) { return each < low; });
                for (auto each = from; each != edges.end() && *each <= own + reach + 1; ++each) {
                    const Point by = moveOf(edge, *each - own);
                    if (std::max(std::abs(by.x), std::abs(by.y)) > reach || costOf(by) > bound) continue;
                    if (memo.aside && by == *memo.aside) continue;
                    const Rect there = moved(start, by);
                    if (staysInWindow(there, start, window) && !placed.hidAnyBy(there)) return true;
                }
            }
            return false;
        };
        const bool stands = !offersRoom() && placed.proven();
        placed.record(nullptr);
        if (!stands) return false;
        // A balloon among walkers gathers them: past some number, a search afresh costs less than the proof.
        for (const int hider : m_hiders.all()) {
            if (std::ranges::find(memo.blockers.all(), hider) != memo.blockers.all().end()) continue;
            if (memo.blockers.full()) return false;
            memo.blockers.add(hider);
        }
        return true;
    };
    // The index in this layout of a box placed in an earlier one (see Placed::keptAs), where it is placed in this one
    // too: a balloon so placed is placed before the one now laid out, and one that is not shows nothing in front of it.
    const auto placedNow = [&](int kept) -> std::optional<int> {
        if (kept < 0) return ~kept;
        const Memo& memo = m_memos[static_cast<std::size_t>(kept)];
        if (memo.placedIn != m_layout) return std::nullopt;
        return memo.placedAs;
    };
    // Whether the box at `start` would hide a placed one, or one of them it. What hid it in the last layout most
    // often hides it still, and is tried first.
    const auto startHidden = [&](Memo* memo, Rect start) {
        if (memo && memo->startHider) {
            const std::optional<int> index = placedNow(*memo->startHider);
            if (index && placed.hiddenBy(start, *index)) return true;
        }
        const bool hidden = placed.hidAnyBy(start);
        if (memo) memo->startHider = hidden ? placed.keptBlocker() : std::nullopt;
        return hidden;
    };
    // Along which axes, across and up or down, the box surely has no room. The boxes that showed it in the balloon's
    // last search and are placed in this layout are tried first.
    const auto noRoomAlong = [&](const Memo* memo, Rect start) {
        const float reach = reachAside(start);
        std::array<bool, 2> sure{};
        for (const bool vertical : {false, true}) {
            m_boxers.clear();
            for (const int each : memo ? memo->boxedBy[vertical].all() : std::span<const Kept>{}) {
                if (const std::optional<int> index = placedNow(each)) m_boxers.push_back(*index);
            }
            sure[vertical] = placed.surelyNoRoomAlong(start, reach, vertical, m_boxers);
        }
        return sure;
    };
    // Whether the boxes that showed the other balloon boxed in along both axes show this one so too.
    const auto boxedInAlike = [&](Rect start, const Memo& other) {
        const float reach = reachAside(start);
        for (const bool vertical : {false, true}) {
            m_boxers.clear();
            for (const int each : other.boxedBy[vertical].all()) {
                const std::optional<int> index = placedNow(each);
                if (!index) return false;
                m_boxers.push_back(*index);
            }
            if (m_boxers.empty() || !placed.boxedInBy(start, reach, vertical, m_boxers)) return false;
        }
        return true;
    };
    // Whether the balloon, come as it came and boxed in along both axes there, still is: every box that showed it
    // stands as it stood and is placed before it again, so that its start is hidden too.
    const auto keptBoxedIn = [&](const Meeting& met, Rect start) {
        const Memo* const memo = met.memo;
        if (!memo || !met.cameAsBefore || !memo->proven || !memo->surelyNoRoom[0] || !memo->surelyNoRoom[1])
            return false;
        if (placed.anyEverywhere() || hidesEverywhere(start)) return false;
        return std::ranges::all_of(memo->blockers.all(), [this](int slot) { return standsAsItStood(slot); });
    };
    m_boxedIn.fill({});
    // Those that the edge cuts come in last: they make room for themselves among those that were there.
    m_cut.clear();
    // What a balloon that searched for no room keeps of its last search: nothing.
    const auto settleUnsought = [&](const Meeting& met) {
        if (met.memo) met.memo->proven = false;
        settle(met, std::nullopt);
    };
    const auto layOut = [&](std::size_t index, const Meeting& met, Point by, bool cut) {
        const Rect box = boxes[index];
        Memo* const memo = met.memo;
        const Rect start = moved(box, by);
        // One that starts where another was found boxed in, or that is still boxed in as it was, is hidden there.
        const Memo* const boxedIn = placed.anyEverywhere() ? nullptr : boxedInAt(start);
        const bool boxedInStill = !boxedIn && keptBoxedIn(met, start);
        if (boxedIn || boxedInStill || startHidden(memo, start)) {
            std::optional<Point> more;
            if (boxedIn) {
                if (memo) shareProof(*memo, *boxedIn);
            } else if (boxedInStill) {
                // It keeps its proof, and what its record holds.
            } else if (memo && met.cameAsBefore && memo->proven && holds(*memo, start)) {
                more = memo->aside;
            } else if (const Memo* const near = placed.anyEverywhere() ? nullptr : boxedInNear(start);
                       near && boxedInAlike(start, *near)) {
                if (memo) shareProof(*memo, *near);
            } else {
                if (memo) placed.record(&memo->blockers);
                more = placed.aside(start, noRoomAlong(memo, start));
                const bool proven = placed.proven();
                placed.record(nullptr);
                if (memo) {
                    memo->proven = proven;
                    memo->aside = more;
                    memo->provider = more ? placed.provider() : -1;
                    memo->surelyNoRoom = placed.surelyNoRoom();
                    for (const bool vertical : {false, true})
                        memo->boxedBy[vertical] =
                            memo->surelyNoRoom[vertical] ? placed.keptProofOf(vertical) : Boxers{};
                }
            }
            if (!boxedIn && !more && memo && memo->surelyNoRoom[0] && memo->surelyNoRoom[1]) noteBoxedIn(start, *memo);
            if (more) {
                by = by + *more;
            } else if (cut && !placed.hidAnyBy(box)) {
                by = {};
            } else {
                if (!hidesEverywhere(box)) moves[index] = outOfSight(box, window);
                settle(met, std::nullopt);
                return;
            }
        } else if (memo) {
            memo->proven = false;
        }
        moves[index] = by;
        // What later ones meet of it reaches the gap past what it draws.
        const Rect taken = grown(moved(box, by), kGap);
        const int placedAs = placed.add(taken, kMostHidden, memo ? met.slot : Placed::kUnknown);
        if (memo) {
            memo->placedIn = m_layout;
            memo->placedAs = placedAs;
        }
        settle(met, taken);
    };
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const Meeting met = meetBalloon(index);
        const Rect box = boxes[index];
        if (!(box.intersects(window) || ownerShows(index))) {
            settleUnsought(met);
            continue;
        }
        if (underWindow(box)) {
            moves[index] = outOfSight(box, window);
            settleUnsought(met);
            continue;
        }
        const Point by = intoWindow(box, window);
        if (by != Point{}) {
            m_cut.push_back({index, met, by});
            continue;
        }
        layOut(index, met, by, false);
    }
    for (const Cut& each : m_cut) layOut(each.index, each.met, each.by, true);
    forgetUnmet();
    return moves;
}

int BalloonLayout::Moves::slotOf(const void* key) {
    // Most often the key comes where it came in the last layout, after the one met last.
    if (m_next < m_order.size() && m_order[m_next].key == key) return meet(m_order[m_next++].slot, key);
    return slotAnew(key);
}

int BalloonLayout::Moves::slotAnew(const void* key) {
    const auto [found, added] = m_slots.try_emplace(key, -1);
    if (!added) {
        const int slot = found->second;
        // Those after it in the last layout most often come after it in this one too. One met already in this
        // layout was placed anew in its order.
        if (m_memos[static_cast<std::size_t>(slot)].layout != m_layout)
            m_next = m_placeOf[static_cast<std::size_t>(slot)] + 1;
        return meet(slot, key);
    }
    if (m_free.empty()) {
        found->second = static_cast<int>(m_memos.size());
        m_memos.emplace_back();
        m_placeOf.emplace_back();
    } else {
        found->second = m_free.back();
        m_free.pop_back();
    }
    Memo& memo = m_memos[static_cast<std::size_t>(found->second)];
    memo = {};
    memo.fresh = true;
    return meet(found->second, key);
}

int BalloonLayout::Moves::meet(int slot, const void* key) {
    Memo& memo = m_memos[static_cast<std::size_t>(slot)];
    // The same key twice in one layout: it is kept for neither.
    if (memo.layout == m_layout) return -1;
    memo.layout = m_layout;
    ++m_met;
    m_placeBefore = std::exchange(m_placeOf[static_cast<std::size_t>(slot)], m_orderNow.size());
    m_orderNow.push_back({key, slot});
    return slot;
}

const BalloonLayout::Moves::Memo* BalloonLayout::Moves::boxedInAt(Rect start) const {
    for (const BoxedIn& each : m_boxedIn) {
        if (each.memo && each.start == start) return each.memo;
    }
    return nullptr;
}

const BalloonLayout::Moves::Memo* BalloonLayout::Moves::boxedInNear(Rect start) const {
    for (const BoxedIn& each : m_boxedIn) {
        if (each.memo && each.start.size() == start.size() && std::abs(each.start.x - start.x) <= kNearBoxedIn &&
            std::abs(each.start.y - start.y) <= kNearBoxedIn)
            return each.memo;
    }
    return nullptr;
}

void BalloonLayout::Moves::noteBoxedIn(Rect start, const Memo& memo) {
    m_lastBoxedIn = (m_lastBoxedIn + 1) % kBoxedInKept;
    m_boxedIn[m_lastBoxedIn] = {start, &memo};
}

// The balloon is boxed in by the boxes that showed the other one boxed in, and stands so while they stand.
void BalloonLayout::Moves::shareProof(Memo& memo, const Memo& boxedIn) {
    memo.proven = boxedIn.proven;
    memo.aside.reset();
    memo.provider = -1;
    memo.surelyNoRoom = {true, true};
    memo.blockers = boxedIn.blockers;
    memo.boxedBy = boxedIn.boxedBy;
}

void BalloonLayout::Moves::forgetAll() {
    m_memos.clear();
    m_slots.clear();
    m_free.clear();
    m_placeOf.clear();
    m_order.clear();
    m_orderNow.clear();
    m_next = 0;
}

bool BalloonLayout::Moves::standsAsItStood(int slot) const {
    // A control or a window stands as in the last layout, or nothing is remembered from there.
    if (slot < 0) return slot == -1;
    const Memo& memo = m_memos[static_cast<std::size_t>(slot)];
    return memo.layout == m_layout && memo.stable;
}

void BalloonLayout::Moves::forgetUnmet() {
    std::swap(m_order, m_orderNow);
    m_orderNow.clear();
    m_next = 0;
    // Most often every balloon of the last layout came to this one.
    if (std::exchange(m_met, 0) == m_slots.size()) return;
    for (auto slot = m_slots.begin(); slot != m_slots.end();) {
        Memo& memo = m_memos[static_cast<std::size_t>(slot->second)];
        if (memo.layout == m_layout) {
            ++slot;
            continue;
        }
        memo = {};
        m_free.push_back(slot->second);
        slot = m_slots.erase(slot);
    }
}

BalloonLayout::BalloonLayout() = default;
BalloonLayout::~BalloonLayout() = default;

std::size_t BalloonLayout::Index::firstSlotOf(const Node* key) const {
    // Nodes start lines of memory: the bits above a line's are mixed, and the top ones of the product taken.
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15;
    const auto bits = static_cast<unsigned>(std::countr_zero(m_entries.size()));
    const std::uint64_t mixed = (reinterpret_cast<std::uintptr_t>(key) / kCacheLine) * kMix;
    return bits == 0 ? 0 : static_cast<std::size_t>(mixed >> (64 - bits));
}

std::optional<std::size_t> BalloonLayout::Index::find(const Node* key) const {
    if (m_entries.empty() || !key) return std::nullopt;
    const std::size_t mask = m_entries.size() - 1;
    for (std::size_t slot = firstSlotOf(key);; slot = (slot + 1) & mask) {
        const Entry& entry = m_entries[slot];
        if (entry.key == key) return entry.index;
        if (!entry.key) return std::nullopt;
    }
}

void BalloonLayout::Index::add(const Node* key, std::size_t index) {
    if (2 * (m_count + 1) > m_entries.size()) grow();
    const std::size_t mask = m_entries.size() - 1;
    std::size_t slot = firstSlotOf(key);
    while (m_entries[slot].key) slot = (slot + 1) & mask;
    m_entries[slot] = {key, index};
    ++m_count;
}

void BalloonLayout::Index::clear() {
    std::ranges::fill(m_entries, Entry{});
    m_count = 0;
}

void BalloonLayout::Index::grow() {
    constexpr std::size_t kFewest = 64;
    std::vector<Entry> entries(std::max(kFewest, 2 * m_entries.size()));
    std::swap(entries, m_entries);
    m_count = 0;
    for (const Entry& entry : entries) {
        if (entry.key) add(entry.key, entry.index);
    }
}

std::vector<BalloonLayout::Balloon>::iterator BalloonLayout::find(const Node* owner) {
    const std::optional<std::size_t> found = m_index.find(owner);
    return found ? m_balloons.begin() + static_cast<std::ptrdiff_t>(*found) : m_balloons.end();
}

template <class Gone>
void BalloonLayout::eraseShown(Gone gone) {
    Arrangement& now = m_now;
    std::size_t kept = 0;
    for (std::size_t rank = 0; rank < m_shown.size(); ++rank) {
        if (gone(m_shown[rank])) continue;
        if (kept != rank) {
            m_shown[kept] = m_shown[rank];
            now.boxes[kept] = now.boxes[rank];
            now.owners[kept] = now.owners[rank];
            now.keys[kept] = now.keys[rank];
        }
        ++kept;
    }
    m_shownCut |= kept != m_shown.size();
    m_shown.resize(kept);
    now.boxes.resize(kept);
    now.owners.resize(kept);
    now.keys.resize(kept);
}

template <class Gone>
bool BalloonLayout::eraseBalloons(Gone gone) {
    // A balloon met since the last layout has settled nothing yet, which is no move.
    m_settled.resize(m_balloons.size());
    m_glances.resize(m_balloons.size());
    std::vector<std::size_t>& keptAs = m_keptAs;
    keptAs.assign(m_balloons.size(), kUnranked);
    std::size_t kept = 0;
    for (std::size_t index = 0; index < m_balloons.size(); ++index) {
        if (gone(m_balloons[index])) {
            unwatch(m_balloons[index]);
            continue;
        }
        if (kept != index) {
            m_balloons[kept] = std::move(m_balloons[index]);
            m_settled[kept] = m_settled[index];
            m_glances[kept] = m_glances[index];
        }
        keptAs[index] = kept++;
    }
    if (kept == m_balloons.size()) return false;
    m_balloons.erase(m_balloons.begin() + static_cast<std::ptrdiff_t>(kept), m_balloons.end());
    m_settled.resize(kept);
    m_glances.resize(kept);
    reindex();
    // What the last layout showed of those left stands by their new places, and in that order.
    eraseShown([&keptAs](Shown& entry) {
        entry.balloon = static_cast<std::uint32_t>(keptAs[entry.balloon]);
        return entry.balloon == kUnranked;
    });
    for (std::size_t rank = 0; rank < m_shown.size(); ++rank)
        m_settled[m_shown[rank].balloon].rank = static_cast<std::uint32_t>(rank);
    for (std::size_t index = 0; index < kept; ++index) {
        for (const Part& part : m_balloons[index].parts) m_watches.moved(part.watch, index);
        m_watches.moved(m_balloons[index].figureWas.watch, index);
    }
    m_toVisit.clear();
    m_visitAll = true;
    return true;
}

BalloonLayout::WatchSlot BalloonLayout::Watches::watch(Node& node, std::size_t balloon) {
    if (node.watchSlot() != Node::kUnwatched) return Node::kUnwatched;
    Slot slot = Node::kUnwatched;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
    } else if (m_next != std::numeric_limits<Slot>::max()) {
        slot = m_next++;
    } else {
        return Node::kUnwatched;
    }
    clear(slot);
    node.setWatchSlot(slot);
    moved(slot, balloon);
    return slot;
}

void BalloonLayout::Watches::unwatch(Slot slot, Node* node) {
    if (slot == Node::kUnwatched) return;
    if (node && node->watchSlot() == slot) node->setWatchSlot(Node::kUnwatched);
    m_free.push_back(slot);
    m_balloonOf[slot] = kNone;
}

void BalloonLayout::Watches::moved(Slot slot, std::size_t balloon) {
    if (slot == Node::kUnwatched) return;
    if (slot >= m_balloonOf.size()) m_balloonOf.resize(std::size_t{slot} + 1, kNone);
    m_balloonOf[slot] = static_cast<std::uint32_t>(balloon);
}

template <class Visit>
void BalloonLayout::Watches::forEachChanged(Visit visit) const {
    const Node::WatchedChanges& words = Node::watchedChanges();
    // Slots are given out from the first, and those given back given out again first.
    const std::size_t end = Node::watchedWordOf(m_next) + 1;
    for (std::size_t word = 0; word < end; ++word) {
        for (std::uint64_t bits = words[word]; bits != 0; bits &= bits - 1) {
            const std::size_t slot = word * Node::kBitsInWord + static_cast<std::size_t>(std::countr_zero(bits));
            if (slot < m_balloonOf.size() && m_balloonOf[slot] != kNone) visit(std::size_t{m_balloonOf[slot]});
        }
    }
}

void BalloonLayout::unwatch(Balloon& balloon) {
    for (Part& part : balloon.parts) m_watches.unwatch(std::exchange(part.watch, Node::kUnwatched), part.node.get());
    // A figure watched is the one that the balloon still hangs over, where it lives (see hangOver).
    m_watches.unwatch(std::exchange(balloon.figureWas.watch, Node::kUnwatched), balloon.figure.get());
}

void BalloonLayout::reindex() {
    m_index.clear();
    for (std::size_t index = 0; index < m_balloons.size(); ++index) m_index.add(m_balloons[index].key, index);
}

BalloonLayout::Balloon& BalloonLayout::balloonOf(Node* owner) {
    const auto found = find(owner);
    if (found != m_balloons.end() && found->owner) return *found;
    // A key whose owner has gone is an address used again.
    if (found != m_balloons.end()) eraseBalloons([owner](const Balloon& b) { return b.key == owner; });
    m_index.add(owner, m_balloons.size());
    return m_balloons.emplace_back(Balloon{.key = owner, .owner = owner});
}

BalloonLayout::Part& BalloonLayout::partOf(Node* owner, Node* part, Point home) {
    Balloon& balloon = balloonOf(owner);
    auto found = std::ranges::find_if(balloon.parts, [part](const Part& known) { return known.node == part; });
    if (found == balloon.parts.end())
        found = balloon.parts.insert(found, Part{.raw = part, .picture = asKind<Sprite>(*part), .node = part});
    found->home = home;
    tell(balloon);
    applyMove({&*found, 1}, balloon.move, true);
    // The others may stand where an earlier layout set them out of sight.
    balloon.parked = false;
    return *found;
}

void BalloonLayout::place(Node* owner, Node* part, Point home) {
    if (owner && part) partOf(owner, part, home);
}

void BalloonLayout::placePanel(Node* panel, Point home) {
    if (panel) partOf(panel, panel, home).panel = true;
}

void BalloonLayout::hangOver(Node* owner, Node* figure) {
    if (!owner) return;
    Balloon& balloon = balloonOf(owner);
    if (balloon.figure.get() != figure)
        m_watches.unwatch(std::exchange(balloon.figureWas.watch, Node::kUnwatched), balloon.figure.get());
    balloon.figure = figure;
    balloon.figureNode = figure;
    tell(balloon);
}

void BalloonLayout::hangOverPicture(Node* owner, Node* picture) {
    if (!owner) return;
    Balloon& balloon = balloonOf(owner);
    balloon.picture = picture;
    balloon.pictureNode = picture;
    tell(balloon);
}

void BalloonLayout::move(const Node* owner, Point by) {
    // Most figures stand still from one frame to the next, and their balloons' parts stand where the last layout set
    // them, which happened earlier this frame.
    if (by == Point{}) return;
    const auto found = find(owner);
    if (found == m_balloons.end()) return;
    for (Part& part : found->parts) part.home = part.home + by;
    tell(*found);
    // One out of sight is set again once the layout finds it coming back, or its parts changed.
    if (!found->parked) applyMove(found->parts, found->move, Lifeline::endedCount() == m_endedLifelines);
}

void BalloonLayout::tell(Balloon& balloon) {
    const auto index = static_cast<std::size_t>(&balloon - m_balloons.data());
    if (!std::exchange(balloon.told, true)) visitNext(index);
    if (index < m_glances.size()) m_glances[index].glanced = false;
}

[[gnu::always_inline]] inline void BalloonLayout::glance(const Balloon& balloon, Glance& noted) {
    noted.glanced = !balloon.told && !balloon.pictured && balloon.parts.size() == 1 && !balloon.parts.front().panel;
    if (!noted.glanced) return;
    const Part& part = balloon.parts.front();
    const std::optional<ParentMark> partParent = markOf(part.parent);
    const std::optional<ParentMark> figureParent = markOf(balloon.figureWas.parent);
    noted.glanced = partParent && figureParent;
    if (!noted.glanced) return;
    noted.part = part.raw;
    noted.partParent = *partParent;
    noted.partChanges = part.changes;
    noted.partWatch = part.watch;
    noted.figure = balloon.figureWas.node;
    noted.figureParent = *figureParent;
    noted.figureChanges = balloon.figureWas.changes;
    noted.figureWatch = balloon.figureWas.watch;
}

[[gnu::always_inline]] inline std::optional<BalloonLayout::ParentMark> BalloonLayout::markOf(const Node* parent) {
    if (!parent) return ParentMark{0};
    // Most parts hang from the first parent marked, and most figures from the second.
    const std::size_t marked = m_markedParents.size();
    if (marked > 0 && m_markedParents[0] == parent) return ParentMark{1};
    if (marked > 1 && m_markedParents[1] == parent) return ParentMark{2};
    return markAnew(parent);
}

std::optional<BalloonLayout::ParentMark> BalloonLayout::markAnew(const Node* parent) {
    auto found = std::ranges::find(m_markedParents, parent);
    if (found == m_markedParents.end()) {
        if (m_markedParents.size() == kMostMarked) return std::nullopt;
        found = m_markedParents.insert(found, parent);
    }
    return static_cast<ParentMark>(found - m_markedParents.begin() + 1);
}

void BalloonLayout::forget(const Node* owner) {
    eraseBalloons([owner](const Balloon& b) { return b.key == owner; });
}

Rect BalloonLayout::windowBox(const Node& screen) {
    Rect box;
    addDrawnBoxes(screen, screen.nodeToWorld(), {{}, kWindowSize}, box);
    return box;
}

bool BalloonLayout::Arrangement::nearly(const Arrangement& other) const {
    return nearlyEqual(boxes, other.boxes) && nearlyEqual(owners, other.owners) &&
           nearlyEqual(controls, other.controls) && nearlyEqual(windows, other.windows);
}

void BalloonLayout::Arrangement::takeBut(const Arrangement& other, std::span<const std::size_t> changed) {
    for (const std::size_t rank : changed) {
        boxes[rank] = other.boxes[rank];
        owners[rank] = other.owners[rank];
    }
    controls = other.controls;
    windows = other.windows;
}

bool BalloonLayout::Arrangement::nearlyBut(const Arrangement& other, std::span<const std::size_t> changed) const {
    if (!nearlyEqual(controls, other.controls) || !nearlyEqual(windows, other.windows)) return false;
    return std::ranges::all_of(changed, [&](std::size_t rank) {
        return nearlyEqual({&boxes[rank], 1}, {&other.boxes[rank], 1}) &&
               nearlyEqual({&owners[rank], 1}, {&other.owners[rank], 1});
    });
}

void BalloonLayout::arrange(std::span<const Rect> controls, std::span<const Rect> windows) {
    // Where no node that the layout holds a lifeline of can have died since the last layout, all that it holds lives.
    const std::uint64_t ended = Lifeline::endedCount();
    const bool anyEnded = std::exchange(m_endedLifelines, ended) != ended;
    if (anyEnded) {
        eraseBalloons([](const Balloon& balloon) { return !balloon.owner; });
        // No record is read at a glance in this layout, and each is noted anew.
        m_markedParents.clear();
    }
    Worlds worlds(m_parents, m_parentsBefore);
    // Whether a balloon is hidden with what it hangs over depends on the controls and windows as well.
    const bool coversStayed = std::ranges::equal(controls, m_controls) && std::ranges::equal(windows, m_windows);
    if (!coversStayed) {
        m_controls.assign(controls.begin(), controls.end());
        m_windows.assign(windows.begin(), windows.end());
        m_covers.reset();
    }
    // Filed once for as long as they stand.
    const auto coversNow = [&]() -> Covers& {
        if (!m_covers) m_covers = std::make_unique<Covers>(controls, windows);
        return *m_covers;
    };
    // Each parent that the records name is asked about in every layout, so that the next can tell it stands still.
    bool parentsSteady = !anyEnded;
    if (parentsSteady) {
        for (const Node* parent : m_markedParents) parentsSteady &= worlds.steady(*parent);
    }
    // A balloon that the last layout left known at a glance, of which it has not been told and under which no node
    // has changed, stands as seen while the parents that the records name stand still: most of a crowd, which a
    // layout so passes over. Where the places in the list changed, a parent moved or the covers changed, every balloon
    // is looked at.
    const bool visitAll = std::exchange(m_visitAll, false) || !parentsSteady || !coversStayed;
    std::vector<std::uint32_t>& visiting = m_visiting;
    visiting.clear();
    if (visitAll) {
        visiting.resize(m_balloons.size());
        std::iota(visiting.begin(), visiting.end(), std::uint32_t{0});
    } else {
        // Marked a bit a balloon, they are walked in the order of the list and once each, without a sort.
        Marks& marks = m_visitMarks;
        unmarkAll(marks, m_balloons.size());
        for (const std::uint32_t index : m_toVisit) mark(marks, index);
        for (std::size_t index = m_settled.size(); index < m_balloons.size(); ++index) mark(marks, index);
        m_watches.forEachChanged([&marks](std::size_t index) { mark(marks, index); });
        for (std::size_t word = 0; word < marks.size(); ++word) {
            for (std::uint64_t bits = marks[word]; bits != 0; bits &= bits - 1)
                visiting.push_back(
                    static_cast<std::uint32_t>(word * kMarksInWord + static_cast<std::size_t>(std::countr_zero(bits))));
        }
    }
    // Those that this layout tells of are looked at in the next.
    m_toVisit.clear();
    // What is settled for each balloon is kept aside and given it as the list is walked in order at the end, so that
    // the walks in the order of the layout read and write only what is kept aside.
    m_settled.resize(m_balloons.size());
    m_glances.resize(m_balloons.size());
    // Neither list changes length in a layout: the walks over them hold them as spans.
    const std::span<Balloon> balloons = m_balloons;
    const std::span<Settled> settledOf = m_settled;
    const std::span<Glance> glanceOf = m_glances;
    // The balloons shown come in the order of the last layout, where they stood then, and those new after them.
    std::vector<Shown>& shown = m_shown;
    const std::span<Shown> shownBefore = shown;
    Arrangement& now = m_now;
    m_newcomers.clear();
    unmarkAll(m_unsure, shownBefore.size());
    bool anyGone = false;
    SteadyByMark steadyByMark{};
    steadyByMark[0] = Steady::Yes;  // no parent
    for (const std::size_t index : visiting) {
        Balloon& balloon = balloons[index];
        Settled& settled = settledOf[index];
        Glance& glanced = glanceOf[index];
        // Where no node has died, most balloons are known to stand as seen without a look at their own records.
        settled.asSeen = glanced.glanced && !anyEnded && standsAsGlanced(glanced, worlds, steadyByMark);
        settled.measured = false;
        if (!settled.asSeen) {
            if (anyEnded) {
                const auto died = [this](const Part& part) {
                    if (part.node) return false;
                    m_watches.unwatch(part.watch, nullptr);
                    return true;
                };
                if (std::erase_if(balloon.parts, died)) tell(balloon);
                balloon.figureNode = balloon.figure.get();
                balloon.pictureNode = balloon.picture.get();
            }
            if (balloon.parked) balloon.parked = parkedStill(balloon, worlds);
            const bool firstSeen = balloon.told && !std::exchange(balloon.seenYet, true);
            settled.asSeen = !firstSeen && standsAsSeen(balloon, worlds, anyEnded);
            if (!settled.asSeen) {
                const bool changed = see(balloon, worlds, balloon.seen);
                noteSeen(balloon, worlds);
                settled.measured = changed || firstSeen;
            }
            glance(balloon, glanced);
        }
        if (settled.measured || !coversStayed) {
            measure(balloon, balloon.seen, coversNow());
            settled.measured = true;
            settled.shows = !balloon.box.empty() && !balloon.hidden;
            settled.outOfSight = !balloon.box.empty() && balloon.hidden;
        }
        // One shown in the last layout with the boxes it has now is shown as there.
        const std::size_t rank = settled.rank;
        Shown* const was = rank < shownBefore.size() ? &shownBefore[rank] : nullptr;
        if (was && !settled.measured) continue;
        // One shown nowhere has no box, or goes out of sight with what it hangs over: its move is settled below.
        if (!settled.shows) {
            settled.rank = kUnranked;
            if (was) was->gone = anyGone = true;
            continue;
        }
        const Shown entry{static_cast<std::uint32_t>(index), settled.measured};
        m_mayBeUnordered |= std::isnan(balloon.box.y);
        if (was) {
            *was = entry;
            mark(m_unsure, rank);
            now.boxes[rank] = balloon.box;
            now.owners[rank] = balloon.figureBox;
            now.keys[rank] = balloon.key;
        } else {
            m_newcomers.push_back(entry);
        }
    }
    if (anyGone) eraseShown([](const Shown& entry) { return entry.gone; });
    if (!anyGone) m_unsure.resize((shown.size() + m_newcomers.size() + kMarksInWord - 1) / kMarksInWord);
    for (const Shown& entry : m_newcomers) {
        const Balloon& balloon = balloons[entry.balloon];
        if (!anyGone) mark(m_unsure, shown.size());
        shown.push_back({entry.balloon, true});
        now.boxes.push_back(balloon.box);
        now.owners.push_back(balloon.figureBox);
        now.keys.push_back(balloon.key);
    }
    const bool reranked = putInOrder(anyGone);
    now.controls.clear();
    now.windows.clear();
    const auto withClearance = [](Rect box) { return grown(box, kClearance); };
    std::ranges::transform(controls, std::back_inserter(now.controls), withClearance);
    std::ranges::transform(windows, std::back_inserter(now.windows), withClearance);
    // Where nothing has moved, the moves are those worked out last. A panel's box is worked out from where its
    // pictures stand, less the move they stand at, and so comes back a little off each frame: where that turned a tie
    // between two moves aside, the panel would jump from one side to the other at every frame.
    // A balloon that was not measured anew has the boxes that it had in the layout before: where that one's are the
    // last worked out from, only those measured anew need comparing.
    // Where no rank changed and no entry went, the keys stand in the order of the layout before.
    const bool shownCut = std::exchange(m_shownCut, false);
    const bool keysAsBefore = m_lastBefore && !reranked && !shownCut;
    const bool nearly = keysAsBefore ? now.nearlyBut(m_last, m_changed) : now.nearly(m_last);
    m_lastBefore = !nearly;
    if (!nearly) {
        m_moves = m_search(now.boxes, now.keys, {{}, kWindowSize}, now.controls, now.owners, now.windows);
        if (keysAsBefore) {
            m_last.takeBut(now, m_changed);
        } else {
            m_last = now;
        }
    }
    // No part of a balloon is the parent of another's part, so that the parents stand where they stood. Parts whose
    // homes, parents and move are as when they were last set still stand there; so do those of a balloon of which
    // nothing changed since it was seen, as each layout leaves every part where it set it. Where the moves are those
    // of the last layout, at the same places in the order, only the balloons looked at can move.
    const std::span<const Point> moves = m_moves;
    const Rect window{{}, kWindowSize};
    const auto settle = [&](std::size_t index) {
        Settled& settled = settledOf[index];
        Balloon& balloon = balloons[index];
        Point move;
        if (settled.rank != kUnranked) {
            move = moves[settled.rank];
        } else if (settled.outOfSight) {
            // One not measured anew has the box that its move out of sight was worked out from.
            move = settled.measured ? outOfSight(balloon.box, window) : settled.move;
        }
        // Each layout leaves the parts of a balloon standing at the move it settled for it.
        const bool moveStays = move == std::exchange(settled.move, move);
        const auto standsWhereSet = [](const Part& part) { return part.raw->getPosition() == part.at; };
        if (!settled.measured && moveStays && (settled.asSeen || std::ranges::all_of(balloon.parts, standsWhereSet)))
            return;
        balloon.move = settled.move;
        // Sent out of sight, a balloon shows nothing wherever it stands so: one whose owner walks on while it stays
        // there keeps its parts where they were set, which costs neither the layout nor the drawing a step. A panel's
        // pictures may move within it unseen by its own node, so that a panel is set wherever it goes.
        const bool outOfSightNow = !balloon.box.empty() && balloon.move == outOfSight(balloon.box, window) &&
                                   std::ranges::none_of(balloon.parts, &Part::panel);
        if (balloon.parked && outOfSightNow) return;
        applyMove(balloon.parts, balloon.move, true, &worlds);
        balloon.parked = outOfSightNow;
        glance(balloon, glanceOf[index]);
        if (!knownAtAGlance(glanceOf[index])) visitNext(index);
    };
    if (visitAll) {
        for (std::size_t index = 0; index < balloons.size(); ++index) settle(index);
    } else {
        for (const std::size_t index : visiting) settle(index);
        // Each layout leaves every balloon at the move at its rank, and one that it did not look at and that is not
        // shown stays where it was: of the others, only those whose move at their rank now differs need setting.
        if (!nearly || reranked) {
            for (std::size_t rank = 0; rank < shown.size(); ++rank) {
                const std::uint32_t index = shown[rank].balloon;
                if (!(settledOf[index].move == moves[rank])) settle(index);
            }
        }
    }
    // A balloon passed over in the next layout stands as seen, and was not measured anew; one that the next cannot
    // know at a glance is looked at there.
    for (const std::size_t index : visiting) {
        settledOf[index].asSeen = true;
        settledOf[index].measured = false;
        if (!knownAtAGlance(glanceOf[index])) visitNext(index);
    }
}

// The front of the room is the lower part of the screen, and its balloons keep their places first; where they stand
// level, the one that came first. From one frame to the next few change places, and those that do take their boxes
// and keys along.
bool BalloonLayout::putInOrder(bool anyGone) {
    const std::span<Shown> order = m_shown;
    const std::span<Rect> boxes = m_now.boxes, owners = m_now.owners;
    const std::span<const void*> keys = m_now.keys;
    const auto before = [&](Rect box, std::uint32_t balloon, std::size_t rank) {
        return box.y < boxes[rank].y || (!(boxes[rank].y < box.y) && balloon < order[rank].balloon);
    };
    // Moves the entry at `next` back past those before it that it comes before; where it then stands.
    const auto insert = [&](std::size_t next) {
        const Shown each = order[next];
        const Rect box = boxes[next], owner = owners[next];
        const void* const key = keys[next];
        std::size_t place = next;
        for (; place > 0 && before(box, each.balloon, place - 1); --place) {
            order[place] = order[place - 1];
            boxes[place] = boxes[place - 1];
            owners[place] = owners[place - 1];
            keys[place] = keys[place - 1];
        }
        order[place] = each;
        boxes[place] = box;
        owners[place] = owner;
        keys[place] = key;
        return place;
    };
    m_changed.clear();
    bool reranked = false;
    const auto rerank = [&](std::size_t rank) {
        Shown& entry = order[rank];
        reranked |= std::exchange(m_settled[entry.balloon].rank, static_cast<std::uint32_t>(rank)) != rank;
        if (std::exchange(entry.measured, false)) m_changed.push_back(rank);
    };
    // Where balloons went, the places of those measured anew are no longer known; where a top is no number, the
    // entries before and after it need not stand in order.
    if (anyGone || m_mayBeUnordered) {
        for (std::size_t next = 1; next < order.size(); ++next) {
            if (before(boxes[next], order[next].balloon, next - 1)) insert(next);
        }
        for (std::size_t rank = 0; rank < order.size(); ++rank) rerank(rank);
        m_mayBeUnordered = std::ranges::any_of(boxes, [](Rect box) { return std::isnan(box.y); });
        return reranked;
    }
    // The order is total, and the entries that were not measured anew stand in it among themselves as the last layout
    // left them. So the sort of the whole order, going from the front, moves an entry only where one measured anew
    // comes to it, or where one measured anew that is the last of those already in order moves on past it: only
    // there need it look, and only the ranks that it moved change, besides those of the entries measured anew.
    Marks& moved = m_moved;
    unmarkAll(moved, order.size());
    for (std::size_t next = firstMarkFrom(m_unsure, 0); next < order.size(); next = firstMarkFrom(m_unsure, next + 1)) {
        for (;; ++next) {
            if (next > 0 && before(boxes[next], order[next].balloon, next - 1)) {
                for (std::size_t rank = insert(next); rank <= next; ++rank) mark(moved, rank);
            } else if (order[next].measured) {
                mark(moved, next);  // its rank is among the changed ones
            }
            if (next + 1 == order.size() || !order[next].measured) break;
        }
    }
    for (std::size_t word = 0; word < moved.size(); ++word) {
        for (std::uint64_t bits = moved[word]; bits != 0; bits &= bits - 1)
            rerank(word * kMarksInWord + static_cast<std::size_t>(std::countr_zero(bits)));
    }
    return reranked;
}

bool BalloonLayout::NodeSeen::operator==(const NodeSeen& other) const {
    return node == other.node && running == other.running && shows == other.shows &&
           sameTransform(world, other.world) && size == other.size;
}

namespace {

// Sets what was seen to what is seen now, noting whether it differed.
template <class T>
void keepSeen(T& seen, const T& now, bool& changed) {
    if (seen == now) return;
    seen = now;
    changed = true;
}

void keepSeen(Transform& seen, const Transform& now, bool& changed) {
    if (sameTransform(seen, now)) return;
    seen = now;
    changed = true;
}

}  // namespace

// Called for every balloon of a crowd each frame.
[[gnu::always_inline]] bool BalloonLayout::standsAsSeen(const Balloon& balloon, Worlds& worlds, bool anyEnded) {
    if (balloon.told) return false;
    for (const Part& part : balloon.parts) {
        // A panel's box is worked out from its children.
        if (part.panel || !standsAsNoted(*part.raw, part.changes, part.watch)) return false;
        if (part.parent && !worlds.steady(*part.parent)) return false;
    }
    const auto standsAsWatched = [&](const Node* now, const Watched& was) {
        if (anyEnded && now != was.node) return false;
        if (!was.node) return true;
        if (!standsAsNoted(*was.node, was.changes, was.watch)) return false;
        return !was.parent || worlds.steady(*was.parent);
    };
    if (!standsAsWatched(balloon.figureNode, balloon.figureWas)) return false;
    // Most balloons hang over a figure: what was watched of a picture is not read for those.
    return balloon.pictured ? standsAsWatched(balloon.pictureNode, balloon.pictureWas)
                            : !anyEnded || !balloon.pictureNode;
}

// Called for most balloons of a crowd each frame: the same as standsAsSeen for one that `glance` found of its kind.
[[gnu::always_inline]] bool BalloonLayout::standsAsGlanced(const Glance& noted, Worlds& worlds,
                                                           SteadyByMark& steadyByMark) const {
    const auto steady = [&](ParentMark parent) {
        Steady& known = steadyByMark[parent];
        if (known == Steady::Unasked)
            known = worlds.steady(*m_markedParents[parent - std::size_t{1}]) ? Steady::Yes : Steady::No;
        return known == Steady::Yes;
    };
    if (!standsAsNoted(*noted.part, noted.partChanges, noted.partWatch) || !steady(noted.partParent)) return false;
    if (!noted.figure) return true;
    return standsAsNoted(*noted.figure, noted.figureChanges, noted.figureWatch) && steady(noted.figureParent);
}

bool BalloonLayout::parkedStill(const Balloon& balloon, Worlds& worlds) {
    return std::ranges::all_of(balloon.parts, [&](const Part& part) {
        const Node& node = *part.raw;
        return standsAsNoted(node, part.changes, part.watch) && node.getParent() == part.parent &&
               (!part.parent || worlds.steady(*part.parent));
    });
}

void BalloonLayout::noteSeen(Balloon& balloon, Worlds& worlds) {
    const auto note = [&](Node& node, std::uint32_t& changes, const Node*& parent, WatchSlot* watch) {
        changes = node.changeCount();
        parent = node.getParent();
        if (watch && *watch == Node::kUnwatched) {
            *watch = m_watches.watch(node, static_cast<std::size_t>(&balloon - m_balloons.data()));
        } else if (watch) {
            Watches::clear(*watch);
        }
        // So that the next layout can tell whether it still stands there.
        if (parent) worlds.steady(*parent);
    };
    for (Part& part : balloon.parts) note(*part.raw, part.changes, part.parent, &part.watch);
    // A figure is watched, a picture not: few balloons have one.
    const auto watch = [&](Node* now, Watched& was, bool watched) {
        // Where it hangs over another figure than the one watched, that one has died (see hangOver).
        if (was.node != now) m_watches.unwatch(std::exchange(was.watch, Node::kUnwatched), nullptr);
        was.node = now;
        if (now) note(*now, was.changes, was.parent, watched ? &was.watch : nullptr);
    };
    watch(balloon.figureNode, balloon.figureWas, true);
    // One that has no picture and was seen with none watched none.
    if (balloon.pictureNode || balloon.pictured) watch(balloon.pictureNode, balloon.pictureWas, false);
    balloon.pictured = balloon.pictureNode != nullptr;
    balloon.told = false;
}

bool BalloonLayout::see(const Balloon& balloon, Worlds& worlds, Seen& seen) {
    bool changed = seen.parts.size() != balloon.parts.size();
    seen.parts.resize(balloon.parts.size());
    auto into = seen.parts.begin();
    for (const Part& part : balloon.parts) {
        const Node& node = *part.raw;
        const Node* parent = node.getParent();
        PartSeen& each = *into++;
        const bool shows = worlds.shows(&node);
        // A picture that nothing has changed since it was seen showing draws what it drew then: of such a part only
        // its home and where its parent stands can differ. A balloon that walks is seen anew at every step.
        const bool drawsAsSeen = shows && each.shows && !each.panel && !part.panel && each.node == &node &&
                                 standsAsNoted(node, part.changes, part.watch);
        each.node = &node;
        keepSeen(each.shows, shows, changed);
        keepSeen(each.parented, parent != nullptr, changed);
        keepSeen(each.home, part.home, changed);
        // Where its parent stands counts even while it is hidden: its position is set from there.
        keepSeen(each.parent, parent ? worlds.ofParent(*parent) : Transform{}, changed);
        keepSeen(each.panel, part.panel, changed);
        if (drawsAsSeen) continue;
        Point scale, anchor;
        Rect drawn;
        std::size_t pictures = 0;
        if (shows && !part.panel) {
            // Upright: a wobble turns it for a moment only.
            scale = {std::abs(node.getScaleX()), std::abs(node.getScaleY())};
            anchor = node.getAnchorInPoints();
            drawn = drawnInOwnSpace(node, part.picture);
        } else if (shows) {
            // Where the panel's pictures stand now, less the move that they stand at.
            for (const Ref<Node>& child : node.getChildren()) {
                if (!child->isVisible()) continue;
                const Rect own = drawnInOwnSpace(*child);
                if (own.empty()) continue;
                const Rect picture = moved(worlds.of(*child).apply(own), -balloon.move);
                if (pictures < each.pictures.size()) {
                    keepSeen(each.pictures[pictures], picture, changed);
                } else {
                    each.pictures.push_back(picture);
                    changed = true;
                }
                ++pictures;
            }
        }
        if (pictures != each.pictures.size()) {
            each.pictures.resize(pictures);
            changed = true;
        }
        keepSeen(each.scale, scale, changed);
        keepSeen(each.anchor, anchor, changed);
        keepSeen(each.drawn, drawn, changed);
    }
    const auto seeNode = [&](NodeSeen& seenOf, const Node* node, bool sized) {
        NodeSeen what{.node = node};
        if (node) {
            what.running = node->isRunning();
            what.shows = worlds.shows(node);
            if (what.shows) what.world = worlds.of(*node);
            if (sized) what.size = node->getContentSize();
        }
        keepSeen(seenOf, what, changed);
    };
    seeNode(seen.figure, balloon.figureNode, false);
    // What was seen of no picture stands as it was while there is still none.
    if (balloon.pictureNode || balloon.pictured) seeNode(seen.picture, balloon.pictureNode, true);
    return changed;
}

void BalloonLayout::measure(Balloon& balloon, const Seen& seen, Covers& covers) {
    Rect box;
    for (const PartSeen& part : seen.parts) {
        if (!part.shows) continue;
        if (part.panel) {
            for (const Rect picture : part.pictures) box = unite(box, picture);
            continue;
        }
        // What the part draws, in window points, as it stands at home.
        if (part.drawn.empty()) continue;
        const Rect local{part.home + Point{(part.drawn.x - part.anchor.x) * part.scale.x,
                                           (part.drawn.y - part.anchor.y) * part.scale.y},
                         Size{part.drawn.width * part.scale.x, part.drawn.height * part.scale.y}};
        box = unite(box, part.parented ? part.parent.apply(local) : Rect{});
    }
    balloon.box = box;
    balloon.figureBox = {};
    balloon.hidden = false;
    if (box.empty()) return;
    const NodeSeen& figure = seen.figure;
    balloon.figureBox = figure.shows ? figure.world.apply(kFigureBody) : Rect{};
    const NodeSeen& over = balloon.pictured ? seen.picture : figure;
    if (!over.node || !over.running) return;
    // One that the map does not draw, as it does not draw those past the window's edge, shows nothing.
    if (!over.shows) {
        balloon.hidden = true;
        return;
    }
    const bool picture = &over == &seen.picture;
    const Rect overBox = picture ? over.world.apply(Rect{{}, over.size}) : balloon.figureBox;
    if (overBox.empty()) return;
    const Rect shownPart = overBox.intersection({{}, kWindowSize});
    const float uncovered = shownPart.empty() ? 0 : covers.uncoveredArea(shownPart);
    // A figure's balloon is brought in from past the edge while the figure stands in the window at all, and its body
    // is only guessed: what counts for it is how much of what stands in the window the controls and windows cover.
    balloon.hidden = uncovered < kLeastShown * area(picture ? overBox : shownPart);
}

// The parts of a balloon hang from one parent mostly, and setting a part's position leaves its parent where it is:
// the parent's transform is worked out once for the parts that follow one another under it, or once a layout.
void BalloonLayout::applyMove(std::span<Part> parts, Point move, bool partsLive, Worlds* worlds) {
    const Node* parent = nullptr;
    Transform toParent;
    for (Part& part : parts) {
        Node* node = partsLive ? part.raw : part.node.get();
        if (!node) continue;
        const Node* its = node->getParent();
        // Its own position is not among what its box is worked out from: a part that nothing else changed since it
        // was seen keeps standing as seen.
        const bool asSeen = standsAsNoted(*node, part.changes, part.watch);
        if (!its || move == Point{}) {
            node->setPosition(part.home);
        } else {
            if (its != parent) {
                parent = its;
                toParent = worlds ? worlds->toParent(*its) : its->nodeToWorld().inverse();
            }
            node->setPosition(part.home + toParent.apply(move) - toParent.apply(Point{}));
        }
        part.at = node->getPosition();
        if (!asSeen) continue;
        part.changes = node->changeCount();
        if (part.watch != Node::kUnwatched) Watches::clear(part.watch);
    }
}

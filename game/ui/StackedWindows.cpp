#include "game/ui/StackedWindows.h"

#include "game/core/ZamSpriteTouch.h"
#include "game/ui/CPopupEffectSprite.h"
#include "game/ui/ScrollList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <numeric>
#include <tuple>
#include <utility>

namespace stacked_windows {
namespace {

/// An edge this close to a part's own edge meets it rather than cuts it.
constexpr float kTouching = 1;
/// As large as this, it is a body or a board rather than one of the window's parts.
constexpr float kLargestPart = kWindowSize.width * kWindowSize.height / 4;
/// The band at the top of such a board where a title drawn into it may stand, which may be larger than a window's.
constexpr float kBoardHead = kHead * 1.5f;
/// A title drawn into a board keeps this far in from its sides, off its rim and its rounded corners: a window in front
/// as wide as the title, though narrower than the board, covers it whole.
constexpr float kBoardRim = 8;
/// A part whose foot lies this close to the top of a board stands on it, as a tab or a row of filters on the body
/// that shows what they choose.
constexpr float kStandingOn = 4;
constexpr float kQuarterTurnDegrees = 90;

bool coversTheScreen(Rect box) { return box.width >= kWindowSize.width && box.height >= kWindowSize.height; }

Rect unite(Rect a, Rect b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

// A glow or a burst of rays turns behind what a window shows, and its corners sweep far past the window as it turns.
bool turns(const Node& node) { return std::fmod(node.getRotation(), kQuarterTurnDegrees) != 0; }

// The burst of light that plays behind a reward reaches far past its body, and fades out towards its edges.
bool isBurst(const Node& node) { return dynamic_cast<const CPopupEffectSprite*>(&node) != nullptr; }

// What the node itself draws, in world points: a picture or a coloured layer whole, a label its letters; a turning
// picture, nothing.
Rect drawnBy(const Node& node, const Transform& toWorld) {
    if (turns(node)) return {};
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        return label->getString().empty() ? Rect{} : toWorld.apply(label->textRect());
    }
    if (dynamic_cast<const Sprite*>(&node) || dynamic_cast<const ColorLayer*>(&node)) {
        return toWorld.apply(Rect{{}, node.getContentSize()});
    }
    return {};
}

void addDrawn(const Node& node, const Transform& toWorld, Rect& box) {
    if (!node.isVisible() || isBurst(node)) return;
    if (const Rect drawn = drawnBy(node, toWorld); !coversTheScreen(drawn)) {
        box = unite(box, drawn.intersection({{}, kWindowSize}));
    }
    for (const Ref<Node>& child : node.getChildren()) addDrawn(*child, toWorld * child->nodeToParent(), box);
}

// A board of the window, as large as a body, that stands below the window's top.
struct Board {
    Rect box;
    Rect list;
};

// `toWorld` is the node's own transform to the window, handed down so that each node's is worked out once. What a
// list shows of a cell is what its clip leaves, and a cell's parts know their list by that.
void addParts(const Node& node, const Transform& toWorld, Rect clip, float top, Rect list, std::vector<Part>& parts,
              std::vector<Board>& boards) {
    if (!node.isVisible() || isBurst(node)) return;
    if (const auto* scrolling = dynamic_cast<const ScrollList*>(&node)) {
        clip = clip.intersection(scrolling->getVisibleArea());
        list = clip;
    }
    Rect box = drawnBy(node, toWorld);
    const bool lettered = dynamic_cast<const Label*>(&node) != nullptr;
    if (lettered && !box.empty()) {
        box = {box.x - kTextClearance, box.y - kTextClearance, box.width + 2 * kTextClearance,
               box.height + 2 * kTextClearance};
    }
    if (box.width * box.height <= kLargestPart) {
        box = box.intersection(clip);
        if (!box.empty()) parts.push_back({box, lettered, dynamic_cast<const ZamSpriteTouch*>(&node) != nullptr, list});
    } else if (box.width < kWindowSize.width && box.height < kWindowSize.height && box.top() < top - kTouching) {
        boards.push_back({box, list});
    }
    for (const Ref<Node>& child : node.getChildren()) {
        addParts(*child, toWorld * child->nodeToParent(), clip, top, list, parts, boards);
    }
}

bool standsOn(Rect part, Rect board) {
    const float across = std::min(part.right(), board.right()) - std::max(part.x, board.x);
    return across > kTouching && std::abs(part.y - board.top()) <= kStandingOn;
}

bool holds(Rect front, Rect part) {
    return part.x >= front.x - kTouching && part.right() <= front.right() + kTouching &&
           part.y >= front.y - kTouching && part.top() <= front.top() + kTouching;
}

// An edge runs across a part that the window overlaps by more than a touch without holding it whole.
bool cuts(Rect front, Rect part) {
    const float acrossX = std::min(front.right(), part.right()) - std::max(front.x, part.x);
    const float acrossY = std::min(front.top(), part.top()) - std::max(front.y, part.y);
    return acrossX > kTouching && acrossY > kTouching && !holds(front, part);
}

// What a window there cuts of what stands fixed, its letters and its parts, and of the lists' cells.
struct Cuts {
    int letters = 0, fixed = 0, cells = 0;
};

Cuts cutsAt(Rect front, std::span<const Part> parts) {
    Cuts cut;
    for (const Part& part : parts) {
        if (!cuts(front, part.box)) continue;
        if (!part.list.empty()) {
            ++cut.cells;
            continue;
        }
        cut.letters += part.lettered ? 1 : 0;
        ++cut.fixed;
    }
    return cut;
}

void addControls(const Node& node, const Transform& toWorld, std::vector<Rect>& controls) {
    if (!node.isVisible()) return;
    if (dynamic_cast<const ZamSpriteTouch*>(&node)) controls.push_back(toWorld.apply(Rect{{}, node.getContentSize()}));
    for (const Ref<Node>& child : node.getChildren()) addControls(*child, toWorld * child->nodeToParent(), controls);
}

float overlap(Rect a, Rect b) {
    const Rect both = a.intersection(b);
    return both.width * both.height;
}

// Whether, moved so, one of the window's controls comes further over a control behind than where it opened.
bool coversOtherControls(Point move, std::span<const Rect> controls, std::span<const Part> parts) {
    for (const Rect& control : controls) {
        const Rect moved{control.x + move.x, control.y + move.y, control.width, control.height};
        for (const Part& part : parts) {
            if (part.control && overlap(moved, part.box) > overlap(control, part.box) + kTouching) return true;
        }
    }
    return false;
}

// Whether a window moved so only trades what it cuts for other things: it cuts a part that it left alone where it
// opened, or runs further across one that it cut there. A picture may carry a tab, a banner or a bar drawn into it, and
// is no more to be cut than a label. To leave the head behind whole, only letters count, and only those it left alone;
// to leave whole the tabs and buttons it cut, it may run further across what it cut there, but cut nothing new.
bool tradesCuts(Rect front, Rect moved, std::span<const Part> parts, bool freesTheHead, bool freesTheControls) {
    return std::ranges::any_of(parts, [&](const Part& part) {
        if ((freesTheHead && !part.lettered) || !cuts(moved, part.box)) return false;
        if (!cuts(front, part.box)) return true;
        return !freesTheHead && !freesTheControls && overlap(moved, part.box) > overlap(front, part.box) + kTouching;
    });
}

bool cutsAControl(Rect front, std::span<const Part> parts) {
    return std::ranges::any_of(parts, [&](const Part& part) { return part.control && cuts(front, part.box); });
}

// Every move within reach, whole points, nearest first; of those as near, upright before sideways, down before up.
// Laid out once, at the first window that comes in front of another: as the moves come by their sideways share and
// then from down to up, a stable count by distance leaves them in order, with no sort of thousands of points.
const std::vector<Point>& movesNearestFirst() {
    static const std::vector<Point> moves = [] {
        const int reach = static_cast<int>(kFurthestMove);
        std::vector<std::pair<int, Point>> inSidewaysOrder;  // the squared distance of each move
        for (int sideways = 0; sideways <= reach; ++sideways) {
            for (int y = -reach; y <= reach; ++y) {
                const int distance = sideways * sideways + y * y;
                if (distance == 0 || distance > reach * reach) continue;
                inSidewaysOrder.emplace_back(distance, Point(-sideways, y));
                if (sideways != 0) inSidewaysOrder.emplace_back(distance, Point(sideways, y));
            }
        }
        std::vector<std::size_t> firstAt(static_cast<std::size_t>(reach * reach) + 2);
        for (const auto& [distance, move] : inSidewaysOrder) ++firstAt[static_cast<std::size_t>(distance) + 1];
        std::partial_sum(firstAt.begin(), firstAt.end(), firstAt.begin());
        std::vector<Point> all(inSidewaysOrder.size());
        for (const auto& [distance, move] : inSidewaysOrder) all[firstAt[static_cast<std::size_t>(distance)]++] = move;
        return all;
    }();
    return moves;
}

// ---- What the window in front still cuts of the one behind

/// A piece lies mostly on another when this much of it does, as a label does on its button.
constexpr float kMostly = 0.5f;

struct Piece {
    Node* node;
    Rect box;  // what it draws itself
};

bool cutByAny(std::span<const Rect> front, Rect box) {
    return std::ranges::any_of(front, [&](Rect part) { return cuts(part, box); }) &&
           std::ranges::none_of(front, [&](Rect part) { return holds(part, box); });
}

// What a node shows of itself, in world points: of a picture, only the pixels that show, since a title or a counter
// may stand on a picture far wider than its letters.
Rect shownBy(const Node& node, const Transform& toWorld) {
    const auto* picture = dynamic_cast<const Sprite*>(&node);
    return picture && !turns(node) ? toWorld.apply(picture->drawnBox()) : drawnBy(node, toWorld);
}

void addPieces(Node& node, const Transform& toWorld, const Node* inFront, std::vector<Piece>& pieces) {
    // A list's cells run under its own edges as it scrolls, and under a window's edge they read the same.
    if (!node.isVisible() || isBurst(node) || &node == inFront || dynamic_cast<const ScrollList*>(&node)) return;
    if (const Rect box = shownBy(node, toWorld).intersection({{}, kWindowSize});
        !box.empty() && box.width * box.height <= kLargestPart) {
        pieces.push_back({&node, box});
    }
    for (const Ref<Node>& child : node.getChildren()) {
        addPieces(*child, toWorld * child->nodeToParent(), inFront, pieces);
    }
}

bool holdsNode(const Node& holder, const Node* node) {
    for (; node; node = node->getParent()) {
        if (node == &holder) return true;
    }
    return false;
}

// What is left out with a piece: the largest node that holds it, below the window, that draws no more than a part
// and holds nothing of the window in front.
Node* unitOf(Node& piece, const Node& window, const Node* inFront) {
    Node* unit = &piece;
    for (Node* above = piece.getParent(); above && above != &window; above = above->getParent()) {
        if (inFront && holdsNode(*above, inFront)) break;
        const Rect drawn = drawnBoxOf(*above);
        if (drawn.empty() || drawn.width * drawn.height > kLargestPart) break;
        unit = above;
    }
    return unit;
}

}  // namespace

std::vector<Node*> piecesCutBy(std::span<const Rect> front, Node& window, const Node* inFront) {
    std::vector<Piece> pieces;
    const Transform toWorld = window.nodeToWorld();
    for (const Ref<Node>& child : window.getChildren()) {
        addPieces(*child, toWorld * child->nodeToParent(), inFront, pieces);
    }
    std::vector<Node*> units;
    std::vector<Rect> unitBoxes;
    const auto leaveOut = [&](Node& piece) {
        Node* unit = unitOf(piece, window, inFront);
        if (std::ranges::find(units, unit) != units.end()) return;
        std::erase_if(units, [&](Node* held) { return holdsNode(*unit, held); });
        units.push_back(unit);
        unitBoxes.push_back(drawnBoxOf(*unit));
    };
    const auto leftOut = [&](const Piece& piece) {
        return std::ranges::any_of(units, [&](const Node* unit) { return holdsNode(*unit, piece.node); });
    };
    for (const Piece& piece : pieces) {
        if (!leftOut(piece) && cutByAny(front, piece.box)) leaveOut(*piece.node);
    }
    // What stands mostly on a piece left out goes with it, and so on.
    for (bool spread = !units.empty(); spread;) {
        spread = false;
        for (const Piece& piece : pieces) {
            if (leftOut(piece)) continue;
            const float area = piece.box.width * piece.box.height;
            const bool onOne =
                std::ranges::any_of(unitBoxes, [&](Rect unit) { return overlap(unit, piece.box) >= kMostly * area; });
            if (!onOne) continue;
            leaveOut(*piece.node);
            spread = true;
        }
    }
    return units;
}

Rect drawnBoxOf(const Node& window) {
    Rect box;
    addDrawn(window, window.nodeToWorld(), box);
    return box;
}

std::vector<Rect> controlsOf(const Node& window) {
    std::vector<Rect> controls;
    addControls(window, window.nodeToWorld(), controls);
    return controls;
}

std::vector<Part> partsOf(const Node& window, Rect box) {
    std::vector<Part> parts;
    std::vector<Board> boards;
    addParts(window, window.nodeToWorld(), {{}, kWindowSize}, box.top(), {}, parts, boards);
    // A board may carry a title at its top, drawn into it; the window's own is its head. One that tabs or filters
    // stand on is the body that shows what they choose, and they name it.
    const std::size_t ownParts = parts.size();
    for (const Board& board : boards) {
        const auto on = [&](const Part& part) { return standsOn(part.box, board.box); };
        if (std::any_of(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(ownParts), on)) continue;
        parts.push_back(
            {{board.box.x + kBoardRim, board.box.top() - kBoardHead, board.box.width - 2 * kBoardRim, kBoardHead},
             true,
             false,
             board.list});
    }
    return parts;
}

Point moveClearOf(Rect front, Rect behind, std::span<const Part> parts, std::span<const Rect> controls, Rect screen) {
    if (front.empty() || behind.empty()) return {};
    const Rect head{behind.x, behind.top() - kHead, behind.width, kHead};
    // What stands fixed round the lists and the cells of the lists that it leaves alone where it opened, with the
    // head; and all of it.
    std::vector<Part> besideItsLists;
    std::ranges::copy_if(parts, std::back_inserter(besideItsLists),
                         [&](const Part& part) { return overlap(front, part.list) == 0; });
    besideItsLists.push_back({head, true});
    std::vector<Part> all(parts.begin(), parts.end());
    all.push_back({head, true});
    // The head of the window behind comes first: it names the screen the player is on; the cells come last.
    const auto reckon = [&](Rect at) {
        const Cuts cut = cutsAt(at, all);
        return std::tuple(cuts(at, head), cut.letters, cut.fixed, cut.cells);
    };
    const auto ofWhatStandsFixed = [](const auto& cut) {
        return std::tuple(std::get<0>(cut), std::get<1>(cut), std::get<2>(cut));
    };
    const auto where = reckon(front);
    const bool cutsControlsBesideItsLists = cutsAControl(front, besideItsLists);
    const bool cutsControls = cutsAControl(front, all);
    auto fewest = where;
    Point best;
    // A window that reaches past the screen already goes no further that way.
    const Point least{std::min(screen.x - front.x, 0.0f), std::min(screen.y - front.y, 0.0f)};
    const Point most{std::max(screen.right() - front.right(), 0.0f), std::max(screen.top() - front.top(), 0.0f)};
    for (const Point move : movesNearestFirst()) {
        if (std::get<2>(fewest) == 0 && std::get<3>(fewest) == 0) break;
        if (move.x < least.x || move.x > most.x || move.y < least.y || move.y > most.y) continue;
        Rect moved = front;
        moved.x += move.x;
        moved.y += move.y;
        const auto cut = reckon(moved);
        if (!(cut < fewest)) continue;
        // To leave more of what stands fixed whole, it may come across cells that it left alone, of a list it lies
        // across already.
        const bool freesFixedParts = ofWhatStandsFixed(cut) < ofWhatStandsFixed(where);
        const std::span<const Part> kept = freesFixedParts ? besideItsLists : all;
        const bool freesTheHead = std::get<0>(where) && !std::get<0>(cut);
        const bool freesTheControls =
            (freesFixedParts ? cutsControlsBesideItsLists : cutsControls) && !cutsAControl(moved, kept);
        if (tradesCuts(front, moved, kept, freesTheHead, freesTheControls) || coversOtherControls(move, controls, all))
            continue;
        fewest = cut;
        best = move;
    }
    const auto letters = [](const auto& cut) { return std::pair(std::get<0>(cut), std::get<1>(cut)); };
    const bool clear = std::get<2>(fewest) == 0 && std::get<3>(fewest) == 0;
    const bool clearOfWhatStandsFixed = std::get<2>(fewest) == 0 && std::get<2>(where) > 0;
    return clear || clearOfWhatStandsFixed || letters(fewest) < letters(where) ? best : Point{};
}

}  // namespace stacked_windows

// Keeps the balloons over people and furniture readable, wherever the map is scrolled or zoomed: a balloon that the
// window's edge would cut comes in whole, and one that would sit on a neighbour's moves aside. Balloon owners give
// each part of a balloon its place through here, and once a frame the layout works out how far each whole balloon
// must move from there. The parts' positions include that move, so taps find a balloon where it is drawn.
#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "game/core/Engine.h"
#include "game/data/Singleton.h"

class BalloonLayout : public Singleton<BalloonLayout> {
public:
    // `owner` is the balloon: all the parts placed for one owner move as one. `home` is in the part's parent's space.
    void place(Node* owner, Node* part, Point home);
    // A scripted panel on the map is as large as the window; what shows of it is its pictures.
    void placePanel(Node* panel, Point home);
    // The figure that the owner's balloon hangs over. While the figure stands in the window its balloon is brought in
    // even from wholly past the edge: someone standing at the top of the window has it above the window. Where little
    // of the figure shows, past the window's edge or under the controls and windows over the map, its balloon goes
    // out of sight with it rather than point at a control or at nothing.
    void hangOver(Node* owner, Node* figure);
    // The same for a picture, such as a piece of furniture, that the owner's balloon stands for.
    void hangOverPicture(Node* owner, Node* picture);
    // Moves the homes of all the owner's parts, as its figure walks.
    void move(const Node* owner, Point by);
    void forget(const Node* owner);
    // Once a frame. `controls` are the boxes of the controls round the map, of which balloons keep a few points clear;
    // `windows` those of the windows open over it (see windowBox).
    void arrange(std::span<const Rect> controls = {}, std::span<const Rect> windows = {});
    // What an open window covers, in window points: all that it draws, less what is as large as the window (its layer,
    // or a shade through which the map shows). The map shows between the controls round it, but not among a window's
    // tabs and buttons, where a balloon would read as one of them.
    static Rect windowBox(const Node& screen);

    // The moves, in window points, of balloons whose boxes come from the front to the back. A box that shows in part
    // comes in whole, except past the bottom edge: a balloon hangs over its owner, so that one is off the screen
    // anyway. So does a box that shows nothing while what it hangs over shows (`owners` holds, for each box, the box
    // of that figure, or an empty one). Then a box that would lie under a control or a window, or hide much of a
    // balloon nearer the front, moves beside it, by no more than its longer side. One that finds no such place goes
    // down out of the screen, so that no balloon shows in part from under another thing; except one that the edge
    // cuts where it hides nothing, which stays there: better cut by the edge than gone. One that an open window covers
    // in large part goes out of the screen at once, until the window closes: its owner is under the window too, and
    // what would show of it beside the window's controls would read as one of them.
    static std::vector<Point> movesFor(std::span<const Rect> boxes, Rect window, std::span<const Rect> controls = {},
                                       std::span<const Rect> owners = {}, std::span<const Rect> windows = {});

private:
    struct Part {
        Weak<Node> node;
        Point home;
        bool panel = false;  // its box is that of its children
        Point at;            // where the layout last set it
    };
    // What a balloon's boxes were last worked out from: whatever of its parts, its figure and its picture a box reads.
    // Most balloons stand still from one frame to the next, and theirs need not be worked out again.
    struct PartSeen {
        bool shows = false, parented = false, panel = false;
        Transform parent;  // to the window
        Point home, scale, anchor;
        Size size;
        std::vector<Rect> pictures;  // a panel's, in window points
        bool operator==(const PartSeen&) const;
    };
    struct NodeSeen {
        const Node* node = nullptr;
        bool running = false, shows = false;
        Transform world;
        Size size;
        bool operator==(const NodeSeen&) const;
    };
    struct Seen {
        std::vector<PartSeen> parts;
        NodeSeen figure, picture;
        bool operator==(const Seen&) const = default;
    };
    struct Balloon {
        const Node* key;
        Weak<Node> owner;
        std::vector<Part> parts;
        Weak<Node> figure;
        Weak<Node> picture;
        Point move;  // in window points
        // Its boxes in the window as last worked out, and from what.
        std::optional<Seen> seen;
        Rect box, figureBox;
        bool hidden = false;  // what it hangs over shows too little
        // Where the parts were last set, and by what move from their homes: while neither changes, they stay.
        std::optional<Point> applied;
    };

    std::vector<Balloon>::iterator find(const Node* owner);
    // After balloons have gone from the list.
    void reindex();
    Balloon& balloonOf(Node* owner);
    Part& partOf(Node* owner, Node* part, Point home);
    // The transforms to the window of the nodes that the boxes are measured on, while none of them moves.
    class Worlds;
    // The controls and windows, filed by where they stand.
    class Covers;
    // What the balloon's boxes would be worked out from now, into `seen`, which keeps the memory it has.
    static void see(const Balloon& balloon, Worlds& worlds, Seen& seen);
    // Works out its box, its figure's, and whether too little shows of the picture or the figure that it hangs over,
    // from what was seen of it.
    static void measure(Balloon& balloon, const Seen& seen, Covers& covers);
    // Sets the parts at their homes and the balloon's move; `worlds`, where given, knows the parents' transforms.
    static void applyMove(std::span<Part> parts, Point move, Worlds* worlds = nullptr);

    // What the last moves were worked out from.
    struct Arrangement {
        std::vector<Rect> boxes, owners, controls, windows;
        bool operator==(const Arrangement&) const = default;
    };

    std::vector<Balloon> m_balloons;                       // in the order they came, which settles ties in the layout
    std::unordered_map<const Node*, std::size_t> m_index;  // of each balloon in that list, by its key
    Arrangement m_last;
    std::vector<Point> m_moves;
    std::vector<Rect> m_controls, m_windows;  // as the last layout was given them, without the clearance
    Seen m_seeing;                            // what is seen of one balloon now, to set beside what was
};

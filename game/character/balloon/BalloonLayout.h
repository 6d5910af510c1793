// Keeps the balloons over people and furniture readable, wherever the map is scrolled or zoomed: a balloon that the
// window's edge would cut comes in whole, and one that would sit on a neighbour's moves aside. Balloon owners give
// each part of a balloon its place through here, and once a frame the layout works out how far each whole balloon
// must move from there. The parts' positions include that move, so taps find a balloon where it is drawn.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "game/core/Engine.h"
#include "game/data/Singleton.h"

class BalloonLayout : public Singleton<BalloonLayout> {
public:
    BalloonLayout();
    ~BalloonLayout();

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
    // Once a frame. Each balloon is measured by what its pictures draw, less their clear margins, and kept a few points
    // from the next. `controls` are the boxes of the controls round the map, of which balloons keep a few points clear;
    // `windows` those of the windows open over it (see windowBox).
    void arrange(std::span<const Rect> controls = {}, std::span<const Rect> windows = {});
    // What an open window covers, in window points: all that it draws, less what is as large as the window (its layer,
    // or a shade through which the map shows). The map shows between the controls round it, but not among a window's
    // tabs and buttons, where a balloon would read as one of them.
    static Rect windowBox(const Node& screen);

    // The moves, in window points, of balloons whose boxes come from the front to the back. A box that shows in part,
    // or comes nearer the edge than the gap between balloons, comes in whole to that gap inside, except past the bottom
    // edge: a balloon hangs over its owner, so that one is off the screen anyway. So does a box that shows nothing
    // while what it hangs over shows (`owners` holds, for each box, the box of that figure, or an empty one). Then a
    // box that would lie under a control or a window, or come within a few points of a balloon nearer the front, moves
    // beside it, by no more than its longer side and that gap. One that finds no such place goes down out of the
    // screen, so that no balloon shows in part from under another thing; except one that the edge cuts where it hides
    // nothing, which stays there: better cut by the edge than gone. One that an open window covers in large part goes
    // out of the screen at once, until the window closes: its owner is under the window too, and what would show of it
    // beside the window's controls would read as one of them.
    static std::vector<Point> movesFor(std::span<const Rect> boxes, Rect window, std::span<const Rect> controls = {},
                                       std::span<const Rect> owners = {}, std::span<const Rect> windows = {});

    // The same moves, worked out frame after frame for balloons that `keys` names, one a box. A balloon that comes as
    // it came and was hidden where it stands keeps the move aside it found, while every box that settled it, by
    // hiding a place that it tried or by giving the edge of the place it took, stands as it stood, and no box placed
    // anew offers a place as cheap that shows it. In a crowd most balloons stand still, and most of those that find
    // no room are boxed in by others that stand still too; the few boxes that boxed one in most often still do, though
    // they or the balloon moved a little, and show so without a search.
    class Moves {
    public:
        std::vector<Point> operator()(std::span<const Rect> boxes, std::span<const void* const> keys, Rect window,
                                      std::span<const Rect> controls = {}, std::span<const Rect> owners = {},
                                      std::span<const Rect> windows = {});

        // A box that settled a balloon's move as its record keeps it: a balloon's slot, or ~ the index of a control or
        // a window. Short, so that all that a search leaves in the record shares one line of memory with what keeps the
        // balloon where it stands; a balloon whose slot is past kMostKept is not kept track of by the others.
        using Kept = std::int16_t;
        static constexpr int kMostKept = std::numeric_limits<Kept>::max();
        // A few boxes that settled a balloon's move, kept in its record: a layout reads them with the rest of it. The
        // slot past the last may be written to, so that one is noted or not without a branch.
        template <std::size_t Most>
        struct Few {
            static constexpr std::size_t kMost = Most;
            std::array<Kept, Most + 1> slots{};
            std::uint8_t count = 0;
            std::span<const Kept> all() const { return {slots.data(), count}; }
            bool full() const { return count == Most; }
            void add(int slot) { slots[count++] = static_cast<Kept>(slot); }
        };
        // Few moves hang on more than a handful of boxes. A balloon whose move aside hangs on more balloons than its
        // blockers hold has it worked out afresh; one boxed in along an axis by more boxes than its boxers hold has
        // them looked for among all the boxes there in its next search.
        using Blockers = Few<8>;
        using Boxers = Few<4>;

    private:
        // What one balloon's move was worked out from. A record fills two lines of memory: what each layout reads of
        // every balloon, and what the balloons behind it read of it, comes in the first; what a balloon hidden where
        // it stands is kept by, and what a search anew for it starts from, in the second.
        struct alignas(kCacheLine) Memo {
            Rect box;
            std::optional<Rect> placed;
            unsigned layout = 0;  // the last that met it
            // The last layout that placed it, and its index among the boxes placed there.
            unsigned placedIn = 0;
            int placedAs = -1;
            std::optional<int> startHider;  // what hid it where it came in, told apart as those are
            bool ownerShows = false;
            bool fresh = false;   // met first in the last layout that met it
            bool stable = false;  // in that one it came as in the one before, and was placed as there
            // How the move aside was found, where the balloon was hidden where it stood.
            bool proven = false;
            std::array<bool, 2> surelyNoRoom{};  // across, and up or down
            std::optional<Point> aside;          // where it was hidden where it stood, and found room aside
            int provider = -1;                   // whose edge it was brought onto; none for a control or window
            Blockers blockers;                   // the balloons that hid the places it tried
            // Where its search found no room along either axis, across and up or down: the fewest boxes that showed
            // it, each a balloon's slot or, for a control or a window, ~ its index among the boxes placed. Most often
            // they show it again in the next layout, though some of them or the balloon itself moved a little.
            std::array<Boxers, 2> boxedBy;
        };
        static_assert(sizeof(Memo) == 2 * kCacheLine);
        // The memo of the key, made for it where it is new; none for a key met twice in one layout.
        [[gnu::always_inline]] int slotOf(const void* key);
        // The same, for a key that does not come where it came in the last layout.
        [[gnu::noinline]] int slotAnew(const void* key);
        // Counts the slot as met in this layout, in its order; none where it was met already.
        [[gnu::always_inline]] int meet(int slot, const void* key);
        void forgetAll();
        // Whether the balloon in the slot has already come in this layout as it came in the last, and was placed as
        // there; a control or a window does (their slot is -1).
        bool standsAsItStood(int slot) const;
        void forgetUnmet();
        // A crowd stands many to a spot, and the boxes that hem in the balloon of the first there hem in the others
        // too: a balloon whose search would start where one nearer the front was found boxed in along both axes in
        // this layout has no room either, since the boxes that showed it are placed still.
        const Memo* boxedInAt(Rect start) const;
        // The same, of one whose search started a little way off, whose proof has yet to be tried for this one.
        const Memo* boxedInNear(Rect start) const;
        void noteBoxedIn(Rect start, const Memo& memo);
        static void shareProof(Memo& memo, const Memo& boxedIn);

        std::vector<Memo> m_memos;
        std::unordered_map<const void*, int> m_slots;
        std::vector<int> m_free;
        std::size_t m_met = 0;  // the keys met in this layout
        // The keys met in the last layout and in this one, in the order they came, with their slots. From one layout
        // to the next most keys come in the same order, and are found there without a look in the table.
        struct Met {
            const void* key;
            int slot;
        };
        std::vector<Met> m_order, m_orderNow;
        std::size_t m_next = 0;              // where in the last order the next key is looked for first
        std::vector<std::size_t> m_placeOf;  // by slot, its place in the order of the layout that met it
        std::size_t m_placeBefore = 0;       // of the key met last, its place in the order of the last layout
        unsigned m_layout = 0;
        Rect m_window;
        std::vector<Rect> m_controls, m_windows;
        // The edges of the boxes placed in this layout that were not placed so in the last, in the order of the four
        // edges of a move aside: tops, rights, lefts and bottoms.
        std::array<std::vector<float>, 4> m_fresh;
        // A balloon as a layout meets it: its memo and slot, none where it has none, and whether it came as it came
        // in the last layout.
        struct Meeting {
            Memo* memo = nullptr;
            int slot = -1;
            bool cameAsBefore = false;
        };
        // One whose box the window's edge cuts, laid out after the others, brought in by `by`.
        struct Cut {
            std::size_t index;
            Meeting met;
            Point by;
        };
        std::vector<Cut> m_cut;
        Blockers m_hiders;          // of the places that the new edges offer a balloon
        std::vector<int> m_boxers;  // the indices among the boxes placed of those that boxed a balloon in
        // The last few balloons of this layout found boxed in along both axes, by where their search started, for
        // boxedInAt: those of one spot come one after another, as the map hands them over by depth.
        struct BoxedIn {
            Rect start;
            const Memo* memo = nullptr;
        };
        static constexpr std::size_t kBoxedInKept = 4;
        std::array<BoxedIn, kBoxedInKept> m_boxedIn{};
        std::size_t m_lastBoxedIn = 0;
    };

private:
    // The slots by which the nodes that the balloons are seen from tell of their changes (see Node::setWatchSlot):
    // a still balloon then costs the layout a bit of each, rather than a line of each. A node watched for one record
    // is not watched for another, which reads its change count instead, and neither is one past the slots there are.
    // The layout is the only watcher, and clears each bit where it notes the node's count.
    class Watches {
    public:
        using Slot = std::uint16_t;
        // A slot for the node of the balloon at `balloon` in the list, its bit clear; none where the node has one
        // already or all are given out.
        Slot watch(Node& node, std::size_t balloon);
        // `node` is the one watched where it still lives, or none where it has died.
        void unwatch(Slot slot, Node* node);
        // After the balloons have gone from the list or moved in it.
        void moved(Slot slot, std::size_t balloon);
        // Calls `visit` with the place in the list of each balloon that a node changed under since its bit was last
        // cleared, once for each such node: a still crowd's changes are found among a few words of bits.
        template <class Visit>
        void forEachChanged(Visit visit) const;
        // Whether the node watched has changed since its bit was last cleared.
        static bool changed(Slot slot) {
            return (Node::watchedChanges()[Node::watchedWordOf(slot)] & Node::watchedBitOf(slot)) != 0;
        }
        static void clear(Slot slot) { Node::watchedChanges()[Node::watchedWordOf(slot)] &= ~Node::watchedBitOf(slot); }

    private:
        std::vector<Slot> m_free;
        Slot m_next = Node::kUnwatched + 1;      // none of those from it on given out yet
        std::vector<std::uint32_t> m_balloonOf;  // by slot, the place of its balloon in the list; kNone for none
        static constexpr std::uint32_t kNone = static_cast<std::uint32_t>(-1);
    };
    using WatchSlot = Watches::Slot;

    struct Part {
        Node* raw = nullptr;  // the node, read without asking whether it lives while none has died
        // The node's change count and parent when it was last seen, the count kept up as the layout sets it.
        std::uint32_t changes = 0;
        bool panel = false;                  // its box is that of its children
        WatchSlot watch = Node::kUnwatched;  // whose bit the layout clears where it notes the count
        const Node* parent = nullptr;
        Point at;  // where the layout last set it
        Point home;
        const Sprite* picture = nullptr;  // the node, where it is a picture
        Weak<Node> node;
    };
    // What a balloon's boxes were last worked out from: whatever of its parts, its figure and its picture a box reads.
    // Most balloons stand still from one frame to the next, and theirs need not be worked out again.
    struct PartSeen {
        const Node* node = nullptr;  // the part it was seen of
        bool shows = false, parented = false, panel = false;
        Transform parent;  // to the window
        Point home, scale, anchor;
        Rect drawn;                  // in its own space
        std::vector<Rect> pictures;  // a panel's, in window points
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
    };
    // A figure or a picture as last seen, with its change count and parent.
    struct Watched {
        const Node* node = nullptr;
        const Node* parent = nullptr;
        std::uint32_t changes = 0;
        WatchSlot watch = Node::kUnwatched;  // of a figure: as a part's
    };
    // What the last layout knew of a parent of the nodes that the boxes are measured on.
    struct ParentSeen {
        const Node* node;
        Transform world;  // to the window
        bool shows;       // it and all above it are visible
        std::optional<Transform> inverse = {};
        std::optional<bool> steady = {};  // it stands and shows as in the layout before
    };
    // A record starts a line of memory. What each layout reads of every balloon that it does not pass over at a glance
    // comes first, in the first line; what one that walks or changed costs the layout and `move` besides, its parts
    // and what it hangs over as last seen, in the next two. Its lifelines are read only after some node has died.
    struct alignas(kCacheLine) Balloon {
        bool told = true;       // its parts, their homes, its figure or its picture changed since it was seen
        bool hidden = false;    // what it hangs over shows too little
        bool pictured = false;  // it was seen with a picture: most are seen with a figure only
        bool seenYet = false;   // `seen` holds what it was last seen with
        // Its parts stand where a layout set them out of sight, and neither they nor their parents have changed since:
        // while it stays out of sight, its owner's steps and the layouts need not set them again (see parkedStill).
        bool parked = false;
        std::vector<Part> parts;
        Watched figureWas;
        // In window points. Each layout leaves the parts standing at their homes moved by it, as do `place` and `move`,
        // but those of one parked.
        Point move;
        Rect box, figureBox;  // in the window, as last worked out
        // Its figure and its picture, read without asking whether they live while no node has died since the layout
        // that found them alive.
        Node* figureNode = nullptr;
        Node* pictureNode = nullptr;
        const Node* key = nullptr;
        // What its boxes were last worked out from; of a picture, read only where it has one or was seen with one.
        Seen seen;
        Watched pictureWas;
        Weak<Node> owner;
        Weak<Node> figure;
        Weak<Node> picture;
    };
    static constexpr std::uint32_t kUnranked = static_cast<std::uint32_t>(-1);
    // A balloon shown in a layout, by its place in the list; its boxes and key stand at the same place in the
    // arrangement. Kept from one layout to the next: a balloon that was shown in the last and whose boxes were not
    // measured anew is shown so again. Small, so that putting a crowd's in order reads few lines of memory.
    struct Shown {
        std::uint32_t balloon;
        bool measured = false;  // in this layout, so that its boxes may differ from the last
        bool gone = false;      // no longer shown
    };
    // Where a balloon's part or figure hangs, by its place among the parents that its layout's records name, from 1;
    // 0 for none. The parts of a crowd's balloons hang from one parent or two, and their figures likewise.
    using ParentMark = std::uint8_t;
    static constexpr std::size_t kMostMarked = 64;
    // Whether the parent of each mark stands and shows as in the layout before, as far as a layout has asked.
    enum class Steady : std::uint8_t { Unasked, Yes, No };
    using SteadyByMark = std::array<Steady, kMostMarked + 1>;
    // What a layout settles for a balloon, by its place in the list, which it keeps as balloons come and go. Each
    // layout reads it for every balloon two or three times, and for most balloons, which stand still, it and the
    // glance below are all that the layout reads of them but their nodes: four records fill a line of memory.
    struct Settled {
        Point move;  // that its parts stand at, once a layout is done
        // In the last layout, from the front, where it was shown there.
        std::uint32_t rank = kUnranked;
        bool measured = false;
        bool asSeen = false;  // nothing of it changed since it was last seen
        // As it was last measured: its box shows, or it has one and is hidden with what it hangs over, which a
        // layout that does not measure it anew so knows without reading its record.
        bool shows = false;
        bool outOfSight = false;
    };
    static_assert(4 * sizeof(Settled) == kCacheLine);
    // What tells, for a balloon of one part and no picture, that nothing of it changed since it was seen, where
    // `glanced`: its part and figure as `noteSeen` and the layout's own moves left them (see standsAsSeen). Only the
    // first walk of a layout reads it: two fill a line of memory.
    struct Glance {
        const Node* part = nullptr;
        const Node* figure = nullptr;
        std::uint32_t partChanges = 0, figureChanges = 0;
        // Where the layout watches them, their bits tell in place of their counts, so that their lines are not read.
        WatchSlot partWatch = Node::kUnwatched, figureWatch = Node::kUnwatched;
        ParentMark partParent = 0, figureParent = 0;
        bool glanced = false;  // the above holds for it
    };
    static_assert(2 * sizeof(Glance) == kCacheLine);
    // Whether what `glance` noted tells by bits alone that nothing of the balloon changed: then the layout finds it
    // among the bits of nodes that changed, or passes over it.
    static bool knownAtAGlance(const Glance& noted) {
        return noted.glanced && noted.partWatch != Node::kUnwatched &&
               (!noted.figure || noted.figureWatch != Node::kUnwatched);
    }

    // Each balloon's place in the list by its key, in one flat table: the balloon of a figure that walks is found at
    // every step, and a crowd has dozens walking, which so read a line of memory each rather than two.
    class Index {
    public:
        std::optional<std::size_t> find(const Node* key) const;
        void add(const Node* key, std::size_t index);  // a key not yet in it
        void clear();

    private:
        struct Entry {
            const Node* key = nullptr;  // none in an empty entry
            std::size_t index = 0;
        };
        std::size_t firstSlotOf(const Node* key) const;
        void grow();
        std::vector<Entry> m_entries;  // a power of two of them, no more than half of them taken
        std::size_t m_count = 0;
    };

    std::vector<Balloon>::iterator find(const Node* owner);
    // Marks the balloon as changed since it was seen.
    void tell(Balloon& balloon);
    // Notes what tells at a glance that the balloon stands as it was seen, where it is of the kind for that.
    void glance(const Balloon& balloon, Glance& noted);
    // The mark of a parent that a record names; none where no more parents can be told apart.
    std::optional<ParentMark> markOf(const Node* parent);
    [[gnu::noinline]] std::optional<ParentMark> markAnew(const Node* parent);
    // Takes those that `gone` picks from the list, and what was settled and shown for them; whether there were any.
    template <class Gone>
    bool eraseBalloons(Gone gone);
    // Takes the shown entries that `gone` picks, with their boxes and keys in the arrangement, keeping the order.
    template <class Gone>
    void eraseShown(Gone gone);
    // Notes that the next layout must look at the balloon, as something of it changed that it knows of.
    void visitNext(std::size_t balloon) { m_toVisit.push_back(static_cast<std::uint32_t>(balloon)); }
    // After balloons have gone from the list.
    void reindex();
    // Puts the balloons shown in their order from the front, and sets their ranks and the changed places; whether any
    // rank changed. `anyGone` where entries were taken from the order in this layout.
    bool putInOrder(bool anyGone);
    Balloon& balloonOf(Node* owner);
    Part& partOf(Node* owner, Node* part, Point home);
    // The transforms to the window of the nodes that the boxes are measured on, while none of them moves.
    class Worlds;
    // The controls and windows, filed by where they stand.
    class Covers;
    // Brings `seen` to what the balloon's boxes would be worked out from now; whether any of it changed.
    static bool see(const Balloon& balloon, Worlds& worlds, Seen& seen);
    // Whether nothing that `see` reads can have changed since the balloon was seen: none of its parts, its figure or
    // its picture has changed, and their parents stand and show as in the last layout. In a crowd most balloons
    // stand still, and this reads one line of each of their nodes. `anyEnded` tells whether any node may have died
    // since the last layout.
    static bool standsAsSeen(const Balloon& balloon, Worlds& worlds, bool anyEnded);
    // The same, from what `glance` noted, where no node has died since the last layout.
    bool standsAsGlanced(const Glance& noted, Worlds& worlds, SteadyByMark& steady) const;
    // Whether the parts of a parked balloon still stand as a layout set them: none of them has changed since, and
    // their parents stand and show as in the last layout. Read before `noteSeen` notes their counts anew.
    static bool parkedStill(const Balloon& balloon, Worlds& worlds);
    // Notes the change counts and parents of what the balloon was seen from, as `see` left it.
    void noteSeen(Balloon& balloon, Worlds& worlds);
    // Gives back the slots of the balloon's parts and figure, as it goes.
    void unwatch(Balloon& balloon);
    // Works out its box, its figure's, and whether too little shows of the picture or the figure that it hangs over,
    // from what was seen of it.
    static void measure(Balloon& balloon, const Seen& seen, Covers& covers);
    // Sets the parts at their homes and the balloon's move; `partsLive` where no part can have died since it was
    // found alive, so that their lifelines need not be read; `worlds`, where given, knows the parents' transforms.
    static void applyMove(std::span<Part> parts, Point move, bool partsLive, Worlds* worlds = nullptr);
    // Whether nothing of the node changed since the layout noted its count.
    static bool standsAsNoted(const Node& node, std::uint32_t changes, WatchSlot watch) {
        return watch != Node::kUnwatched ? !Watches::changed(watch) : node.changeCount() == changes;
    }

    // What the last moves were worked out from.
    struct Arrangement {
        std::vector<Rect> boxes, owners, controls, windows;
        std::vector<const void*> keys;  // of the balloons of the boxes
        // The same but for what the sums round.
        bool nearly(const Arrangement& other) const;
        // The same, where `other` is the arrangement of the layout before, with the same balloons in the same
        // order, and the boxes at `changed` are the only ones that can differ from there.
        bool nearlyBut(const Arrangement& other, std::span<const std::size_t> changed) const;
        // Becomes `other`, where it holds the same balloons in the same order and differs only at `changed`.
        void takeBut(const Arrangement& other, std::span<const std::size_t> changed);
    };

    std::vector<Balloon> m_balloons;  // in the order they came, which settles ties in the layout
    Index m_index;                    // of each balloon in that list, by its key
    // What the last search worked out its moves from, and what this layout works them out from: the boxes and keys
    // of the balloons shown, in the order of m_shown, kept from one layout to the next and written only where a
    // balloon was measured anew, came, went or changed places.
    Arrangement m_last, m_now;
    bool m_lastBefore = false;           // m_last is the arrangement of the layout before
    bool m_shownCut = false;             // entries have gone from m_shown since the last layout
    std::vector<std::size_t> m_changed;  // where this arrangement may differ from that one
    // Where the balloons measured anew stood in the order before it was sorted; the ranks that the sort moved, and
    // where those measured anew came to stand.
    std::vector<std::uint64_t> m_unsure, m_moved;  // a bit a rank
    bool m_mayBeUnordered = false;                 // some box in the order has a top that is no number
    std::vector<Shown> m_shown, m_newcomers;       // in the order of the last layout
    // By their places in the list, the balloons that the next layout must look at, told of or not known at a glance;
    // there may be repeats. The others are known to stand as seen but where a node under them has changed, or all are
    // looked at anyway (see arrange).
    std::vector<std::uint32_t> m_toVisit, m_visiting;
    // Of the balloons that a layout looks at, a bit a place in the list.
    std::vector<std::uint64_t> m_visitMarks;
    bool m_visitAll = true;             // the places in the list have changed since the last layout
    std::vector<std::size_t> m_keptAs;  // by its place before balloons went, where each stands now
    std::vector<Settled> m_settled;
    std::vector<Glance> m_glances;  // likewise
    // The parents that the records name, by their marks. Those that have gone may stay named while no node has died.
    std::vector<const Node*> m_markedParents;
    std::vector<Point> m_moves;
    Moves m_search;
    std::vector<Rect> m_controls, m_windows;             // as the last layout was given them, without the clearance
    std::unique_ptr<Covers> m_covers;                    // of those, once a layout has needed them
    std::vector<ParentSeen> m_parents, m_parentsBefore;  // of this layout, and of the one before
    std::uint64_t m_endedLifelines = 0;                  // as the last layout found it
    Watches m_watches;
};

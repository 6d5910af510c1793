// The scene graph's node.
#pragma once

#include <array>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Multimaps.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"

namespace engine {

constexpr int kNoTag = -1;

class Renderer;
struct PreparedQuad;

// A matrix of the drawing with a number of its own: two placings with one stamp hold the same matrix. A node visited
// under the placing that it was last visited under, its place in its parent unchanged, is placed as it was then.
struct Placing {
    using Stamp = std::uint64_t;
    static constexpr Stamp kNone = 0;      // no placing has it
    static constexpr Stamp kIdentity = 1;  // the identity, where every pass of the drawing starts
    Transform matrix;
    Stamp stamp = kIdentity;
};

// Any int or enum serves as a tag or a z order.
struct Number {
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr Number(T number) : value(static_cast<int>(number)) {}
    constexpr operator int() const { return value; }
    int value;
};

// Where an owner put a node's children in another order (see Node::reorderChildren).
class Reordered {
public:
    // The children at the places from `first` up to `last` are those that were there before, in another order.
    void stretch(std::size_t first, std::size_t last) { m_stretches.emplace_back(first, last); }

private:
    friend class Node;
    std::vector<std::pair<std::size_t, std::size_t>> m_stretches;
};

// A parent owns its children and places them from its own lower-left corner. Visibility, position, scale and rotation
// reach the children; opacity and colour do not.
class alignas(kCacheLine) Node : public Object {
public:
    Node() = default;
    Node(const Node&) = delete;
    ~Node() override;
    // Nodes come from a pool of cache lines (see LinePool).
    static void* operator new(std::size_t bytes, std::align_val_t alignment);
    static void operator delete(void* node, std::size_t bytes, std::align_val_t alignment);

    Point getPosition() const { return m_position; }
    virtual void setPosition(Point position) {
        m_position = position;
        moved();
    }
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }
    Point getAnchorPoint() const { return m_anchor; }
    void setAnchorPoint(Point anchor) {
        m_anchor = anchor;
        moved();
    }
    Point getAnchorInPoints() const { return {m_anchor.x * m_size.width, m_anchor.y * m_size.height}; }
    // Off (layers): the position is the lower-left corner, and the anchor is only the centre of scale and rotation.
    bool isRelativeAnchorPoint() const { return m_relativeAnchor; }
    void setRelativeAnchorPoint(bool relative) {
        m_relativeAnchor = relative;
        moved();
    }
    Size getContentSize() const { return m_size; }
    // The same size again leaves the node placed as it was: an animation sets each frame's, mostly the same.
    void setContentSize(Size size) {
        if (size == m_size) return;
        m_size = size;
        moved();
    }
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    void setScale(float scale) {
        m_scaleX = m_scaleY = scale;
        moved();
    }
    void setScaleX(float scale) {
        m_scaleX = scale;
        moved();
    }
    void setScaleY(float scale) {
        m_scaleY = scale;
        moved();
    }
    float getRotation() const { return m_rotation; }
    void setRotation(float degreesClockwise) {
        m_rotation = degreesClockwise;
        moved();
    }
    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible);
    int getOpacity() const { return m_color.a; }
    virtual void setOpacity(int opacity);
    Color getColor() const { return {m_color.r, m_color.g, m_color.b}; }
    virtual void setColor(Color color) {
        m_color = {color.r, color.g, color.b, m_color.a};
        tellKeeper();
    }
    int getTag() const { return m_tag; }
    void setTag(Number tag) {
        m_tag = tag;
        if (m_parent) ++m_parent->m_childListChanges;
    }
    int getZOrder() const { return m_z; }
    // A control carries the id that it has in its UI script, which is how tools and scripts find it.
    const std::string& getName() const;
    void setName(std::string name);

    // Children are drawn by ascending z, equal z in the order of adding, negative z behind the parent.
    // A null child is ignored; one that has a parent leaves it first.
    void addChild(Node* child);
    void addChild(Node* child, Number z);
    void addChild(Node* child, Number z, Number tag);
    // With the z of a child of this node, drawn right before it.
    void addChildBelow(Node* child, Node* sibling);
    // Clean-up stops the timers and actions of the whole branch; without it they only pause.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(Number tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    // May destroy this node, unless a callback of its own is running or a Ref holds it.
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, Number z);
    Node* getParent() const { return m_parent; }
    // In drawing order.
    const std::vector<Ref<Node>>& getChildren() const { return m_children; }
    // Puts the children in another order in place; `reorder` takes the list and tells whether it changed the order.
    // They grow and shrink only through the operations above. An owner that knows where it changed the order takes
    // a Reordered as well, and tells it of each stretch of places whose children it put in another order among
    // themselves, leaving every other child where it was: the list of the children that draw then follows from the
    // stretches alone, without reading the children, as a map's depth order moves a few of its hundreds of sprites.
    template <class Reorder>
    bool reorderChildren(Reorder&& reorder) {
        if constexpr (std::is_invocable_v<Reorder&, std::vector<Ref<Node>>&, Reordered&>) {
            Reordered& stretches = aside().reordered;
            stretches.m_stretches.clear();
            const bool changed = reorder(m_children, stretches);
            if (changed) childrenReordered();
            return changed;
        } else {
            const bool changed = reorder(m_children);
            if (changed) childrenChanged();
            return changed;
        }
    }
    // The visible children, in the order of getChildren(), each with its place there, found without reading the
    // hidden ones while the children stand as they were last drawn: a crowd's scene holds hundreds of hidden balloons.
    // The list is the one that drawing keeps, so `each` leaves the children and their visibility as they are. After a
    // change they are all read, and the list is left to the drawing, which may be under way: a node drawn may ask this
    // of its parent.
    template <class Each>
    void forEachVisibleChild(Each&& each) const {
        if (m_shownKnown) {
            for (const Shown& shown : m_shown) each(*shown.node, shown.at);
            return;
        }
        for (std::size_t at = 0; at < m_children.size(); ++at) {
            if (m_children[at]->m_visible) each(*m_children[at], at);
        }
    }
    // Counts the changes to the list of children: one comes, goes or moves, or a child takes another tag. Whoever
    // keeps something found among the children compares this count with the one that it saw, rather than the list.
    // It goes round, so only sameness tells.
    std::uint32_t childListChanges() const { return m_childListChanges; }
    // The first direct child with that tag; null when there is none or it is not a T.
    template <class T = Node>
    T* childByTag(Number tag) const {
        return dynamic_cast<T*>(firstChildWithTag(tag));
    }

    // Kept from one call to the next until the position, anchor, size, scale or rotation changes: a crowd's frame
    // places thousands of nodes, most of which stand still.
    Transform nodeToParent() const {
        if (!m_toParentKnown) placeInParent();
        return m_toParent;
    }
    Transform nodeToWorld() const;
    // Counts the changes to what places the node in its parent (position, anchor, size, scale, rotation), to whether
    // it is visible, to its parent, to whether it is on stage, and for a sprite to the picture that it shows. Whoever
    // keeps something worked out from those compares this count with the one that it saw, rather than each of them.
    // It goes round, so only sameness tells.
    std::uint32_t changeCount() const { return m_changes; }
    // A watcher of many nodes, most of which stand still, gives each a slot in one table of bits: the node sets its
    // bit at each change that changeCount() counts, and the watcher, which clears the bits that it reads, reads that
    // bit rather than a line of the node. Slot kUnwatched is none; an unwatched node costs a branch untaken. The table
    // has a bit for every slot, so that it never moves, and a watcher of a few hundred nodes reads a few of its lines.
    static constexpr std::uint16_t kUnwatched = 0;
    static constexpr std::size_t kBitsInWord = std::numeric_limits<std::uint64_t>::digits;
    using WatchedChanges =
        std::array<std::uint64_t, (std::size_t{std::numeric_limits<std::uint16_t>::max()} + 1) / kBitsInWord>;
    void setWatchSlot(std::uint16_t slot) { m_watchSlot = slot; }
    std::uint16_t watchSlot() const { return m_watchSlot; }
    static WatchedChanges& watchedChanges() { return s_watchedChanges; }
    static constexpr std::size_t watchedWordOf(std::uint16_t slot) { return slot / kBitsInWord; }
    static constexpr std::uint64_t watchedBitOf(std::uint16_t slot) { return std::uint64_t{1} << slot % kBitsInWord; }
    Rect boundingBox() const;  // in the parent's space
    Rect worldBox() const;
    Point convertToWorldSpace(Point local) const { return nodeToWorld().apply(local); }
    Point convertToNodeSpace(Point world) const { return nodeToWorld().inverse().apply(world); }
    Point convertToNodeSpaceAR(Point world) const { return convertToNodeSpace(world) - getAnchorInPoints(); }

    // Timers and actions run only while the node is on stage, visible or not. See Scheduler for the rules.
    template <class Owner, class... Elapsed>
    void schedule(void (Owner::*method)(Elapsed...), float interval = 0) {
        scheduler().schedule(static_cast<Owner*>(this), method, interval, !m_running,
                             Scheduler::End::CancelledByTarget);
    }
    template <class Method>
    void unschedule(Method method) {
        scheduler().unschedule(this, method);
    }
    template <class Method>
    bool isScheduled(Method method) const {
        return scheduler().isScheduled(this, method);
    }
    void unscheduleAll() { scheduler().unscheduleAll(this); }
    void scheduleUpdate() { schedule(&Node::update); }
    void unscheduleUpdate() { unschedule(&Node::update); }
    virtual void update(float /*elapsed*/) {}

    void runAction(const Action& action, Number tag = kNoTag);
    void stopActionByTag(Number tag);
    void stopAllActions();
    bool isActionRunning(Number tag) const;
    int runningActionCount() const;
    void pauseTimersAndActions();
    void resumeTimersAndActions();

    // Overrides call the base.
    bool isRunning() const { return m_running; }
    virtual void onEnter();
    virtual void onExit();
    virtual void cleanup();

    // Asks the processor for what placing the node reads and writes, up to `end` (the end of the fields that a derived
    // kind of node reads in placing or drawing), so that they are there when many nodes are placed or drawn. For a
    // kind of node the span is fixed, so this comes down to a few prefetches.
    void readAhead(const void* end) const {
        __builtin_prefetch(&m_placedUnder);
        const auto* first = reinterpret_cast<const char*>(&m_position);
        const auto* last = static_cast<const char*>(end) - 1;
        for (const char* line = first; line < last; line += std::ptrdiff_t{kCacheLine}) __builtin_prefetch(line);
        __builtin_prefetch(last);
    }

    // Drawing only: a headless run draws almost no frame, so no game logic belongs here. A parent does not visit a
    // hidden child at all.
    virtual void visit();
    // Sets the renderer's matrix to the node's own. The visit itself places again a node that this placed before,
    // where it stood and under the same placing of its parent: so an override places the node its own way and does
    // not call this one.
    virtual void transform();
    virtual void draw() {}

protected:
    Color tint() const { return m_color; }  // with the opacity as alpha
    // For a kind of node whose own looks count among the changes (see changeCount).
    void noteChange() {
        countChange();
        tellKeeper();
    }
    // For a change of what the node draws that changeCount() does not count, such as its tint.
    void tellKeeper() {
        ++s_tellings;
        if (m_parentKeepsDrawing) m_parent->m_keptDrawingHolds = false;
        m_drawsOtherwise = false;
        if (m_passedOver) m_parent->visitAgain(*this);
    }
    // For a kind of node that keeps what its children drew, to hand it over again while none of them changes (see
    // SpriteBatch): from now on each child tells it of each change to what the child draws, by clearing the mark
    // below. Only a child that shows no children of its own can tell it all.
    void keepDrawingOfChildren() { m_keepsDrawing = true; }
    bool keptDrawingHolds() const { return m_keptDrawingHolds; }
    void holdKeptDrawing(bool holds) { m_keptDrawingHolds = holds; }

private:
    // A child that draws, with its place among the children. The walk passes over one that stands still as a
    // sprite, until it tells of a change (see visitShown).
    struct Shown {
        Node* node;
        std::uint32_t at : 31;
        std::uint32_t passedOver : 1;
        std::uint32_t changes;  // the child's changeCount() as it was last visited
    };

    Node* firstChildWithTag(int tag) const;
    void countChange() {
        ++m_changes;
        if (m_watchSlot != kUnwatched) s_watchedChanges[watchedWordOf(m_watchSlot)] |= watchedBitOf(m_watchSlot);
    }
    void placeInParent() const;  // works nodeToParent out anew
    // After a change of the position, anchor, size, scale or rotation.
    void moved() {
        m_toParentKnown = false;
        m_placedUnder = Placing::kNone;
        countChange();
        tellKeeper();
    }
    void setParent(Node* parent) {
        m_parent = parent;
        m_parentKeepsDrawing = parent && parent->m_keepsDrawing;
        m_passedOver = false;
        countChange();
    }
    void insertByZ(Node* child);
    void childrenChanged() {
        forgetShown();
        ++m_childListChanges;
        tellKeeper();
    }
    void forgetShown() {
        m_shownKnown = false;
        m_shownReordered = false;
    }
    void childrenReordered();
    void noteShown();
    // noteShown after the children were put in another order only within the stretches that the aside holds; false,
    // with m_shown left a list of the same entries, where the stretches do not tell the new order.
    bool noteReorderedShown();
    // A child that the walk passes over is visited again from the next drawing on.
    void visitAgain(Node& child);
    // Whether the entry at `index` is passed over, on it and among the bits that the walk reads (see Aside).
    void notePassed(std::size_t index, bool passed);
    // Those bits for the entries from `first` to `last`, as the entries tell.
    void notePassedBits(std::size_t first, std::size_t last);
    bool keepsPassedBits() const;  // for its m_shown, in the aside
    // The first entry from `from` on, up to `end`, that is not passed over.
    std::size_t firstNotPassed(std::size_t from, std::size_t end) const;
    // Whether the walk may pass over the children that it passed over before, in this drawing: the same kind of
    // pass, under the same placing and scissor; it forgets them all where not.
    bool passesOver(const Renderer& target);
    // The visit of a shown child, at `index` among them, that the walk does not pass over; from then on the walk
    // passes over it when it drew alone and as a still sprite does.
    void visitShown(Renderer& target, Shown& shown, std::size_t index, bool passing);
    // That visit of a child that stood still since the last and drew as a sprite does then, which may be passed over.
    void visitStill(Renderer& target, Node& child, std::size_t index);
    // The shown children from `from` up to `end`, those passed over handed over as they were. None when all were
    // drawn; else drawing one changed what this node shows, and the rest is to be drawn from the child at the place
    // given.
    std::optional<std::size_t> visitShownUpTo(Renderer& target, std::size_t from, std::size_t end, bool passing);
    // Whether the children passed over were drawn under the placing and scissor now current, which a child drawn
    // before them could have left otherwise: only then may they be handed over as they were.
    bool passedDrawnHere(const Renderer& target) const;
    // Hands the renderer again what a child passed over handed it.
    void handOverPassed(Renderer& target, std::size_t index) const;
    std::size_t firstInFront() const;  // the first child of z 0 or more, or the end
    // The visit of a node that shows children, or of one under a placing that the renderer holds, which the drawing
    // may overwrite; `outer` is the parent's placing.
    void visitWhole(Renderer& target, const Placing& outer);
    // The visit of the children from `index` on, each as it stands now: after a child drawn changed what this node
    // shows. `selfDrawn` tells whether the node itself has been drawn.
    void visitChildrenFrom(std::size_t index, bool selfDrawn);

    // What a visit reads of a node whose placement is kept comes first, on the line of the object's own header, and
    // what placing the node reads and writes last, right before the fields of its kind, which its drawing reads:
    // a crowd draws thousands of nodes a frame and places hundreds, and each waits on its cache lines. A node starts
    // a line, so that a visit reads that one line of it whatever the allocator hands out, and its drawing the line of
    // the fields of its kind. A hidden child is left without reading any line of it.
    Color m_color;
    bool m_visible = true;
    bool m_shownKnown = false;  // m_shown holds for the children as they are
    mutable bool m_toParentKnown = false;
    bool m_parentKeepsDrawing : 1 = false;  // the parent keeps what this node draws (see keepDrawingOfChildren)
    bool m_passedOver : 1 = false;          // the parent's walk passes over it, until it tells of a change
    bool m_passedRasterised : 1 = false;    // the children passed over were drawn in pixels
    bool m_drawsOtherwise : 1 = false;      // than a still sprite does, as a visit found it since its last change
    bool m_shownReordered : 1 = false;      // m_shown held before the children were reordered as the aside tells
    // On the line that a visit reads: those who keep something worked out from a node compare its count once a frame,
    // hundreds of them in a crowd, soon after the drawing has read that line.
    std::uint32_t m_changes = 0;
    // The stamp of the placing that the node was last drawn under, none after a change of what places the node in
    // its parent; m_placing is the one that it drew its own under.
    Placing::Stamp m_placedUnder = Placing::kNone;
    std::vector<Shown> m_shown;  // the children that draw, in drawing order
    int m_z = 0;
    // Where the parent's list of those shown held the node when its walk last passed over it, which a change to the
    // list since may have moved it a few places from; at most kPassedAtMost, from where the search goes on.
    static constexpr std::uint16_t kPassedAtMost = 0xFFFF;
    std::uint16_t m_passedAt = 0;
    std::uint16_t m_watchSlot = kUnwatched;  // in the room left before the placing
    Placing m_placing;

    // What a node keeps of its children besides m_shown, made where it is first needed.
    struct Aside {
        std::vector<PreparedQuad*> passedQuads;  // in pixels what each child passed over handed over, as in m_shown
        // A bit for each of m_shown, set where it is passed over, for a node that shows many children: the walk goes
        // over a run of them without reading their entries. A crowd's map shows hundreds of still walls and of
        // balloons out of sight.
        std::vector<std::uint64_t> passedBits;
        Reordered reordered;  // by the owner since m_shown was made
        // The first child of z 0 or more, as m_shown was made; the children behind the node are those before it.
        std::optional<std::size_t> inFront;
    };
    Aside& aside() {
        if (!m_aside) m_aside = std::make_unique<Aside>();
        return *m_aside;
    }

    // In the room of a name, which few nodes have: the placing and scissor that the children passed over were drawn
    // under, as Renderer::Setting, and what the node keeps aside of its children.
    std::unique_ptr<std::string> m_name;
    Placing::Stamp m_passedMatrix = Placing::kNone, m_passedScissor = Placing::kNone;
    std::unique_ptr<Aside> m_aside;
    Node* m_parent = nullptr;
    int m_tag = kNoTag;
    bool m_running = false;
    // Read where the placement is worked out anew, which reads this line too.
    bool m_relativeAnchor = true;
    bool m_keepsDrawing = false;
    bool m_keptDrawingHolds = false;       // cleared by a child's change, where the node keeps what its children drew
    int m_childrenZAtMost = 0;             // no child's z is above it; kept by insertByZ
    mutable Transform m_toParent;          // holds for the placement below while m_toParentKnown
    std::uint32_t m_childListChanges = 0;  // in the room that the placement leaves before the children
    std::vector<Ref<Node>> m_children;

    Point m_position;
    Point m_anchor;
    Size m_size;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    std::uint32_t m_shownBehind = 0;  // how many of m_shown come before the node itself

    inline static std::uint64_t s_tellings = 0;  // of changes to what nodes draw, by all of them
    inline static WatchedChanges s_watchedChanges{};
};

}  // namespace engine

#include "engine/Node.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "engine/ActionRunner.h"
#include "engine/LinePool.h"
#include "engine/Renderer.h"

namespace engine {
namespace {

constexpr std::size_t kBitsInWord = Node::kBitsInWord;
// A node with fewer children shown goes over their entries as quickly as over the bits that tell which are passed over
// (see Node::Aside), which it then does not keep.
constexpr std::size_t kPassedBitsFrom = kBitsInWord;

std::size_t wordsOfBits(std::size_t bits) { return (bits + kBitsInWord - 1) / kBitsInWord; }

void setBit(std::uint64_t* bits, std::size_t index, bool set) {
    std::uint64_t& word = bits[index / kBitsInWord];
    const std::uint64_t bit = std::uint64_t{1} << (index % kBitsInWord);
    word = set ? word | bit : word & ~bit;
}

}  // namespace

void* Node::operator new(std::size_t bytes, std::align_val_t alignment) {
    if (static_cast<std::size_t>(alignment) > kCacheLine) return ::operator new(bytes, alignment);
    return nodePool().take(bytes);
}

void Node::operator delete(void* node, std::size_t bytes, std::align_val_t alignment) {
    if (static_cast<std::size_t>(alignment) > kCacheLine) return ::operator delete(node, alignment);
    nodePool().give(node, bytes);
}

Node::~Node() {
    scheduler().unscheduleAll(this);
    actionRunner().stop(*this, std::nullopt);
    const auto children = std::exchange(m_children, {});
    for (const Ref<Node>& child : children) child->setParent(nullptr);
}

const std::string& Node::getName() const {
    static const std::string none;
    return m_name ? *m_name : none;
}

void Node::setName(std::string name) {
    if (!m_name) m_name = std::make_unique<std::string>();
    *m_name = std::move(name);
}

void Node::setVisible(bool visible) {
    if (visible == m_visible) return;
    // What the parent shows changes, for whoever keeps what the parent draws too: a node drawn alone while its
    // children were hidden draws them from now on.
    if (m_parent) {
        m_parent->forgetShown();
        m_parent->tellKeeper();
    }
    tellKeeper();
    m_visible = visible;
    countChange();
}

void Node::setOpacity(int opacity) {
    const auto alpha = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque));
    // Set again as it was on every frame by many, which changes nothing drawn.
    if (alpha == m_color.a) return;
    m_color.a = alpha;
    tellKeeper();
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->m_z, child->m_tag);
}

void Node::addChild(Node* child, Number z) {
    if (child) addChild(child, z, child->m_tag);
}

void Node::addChild(Node* child, Number z, Number tag) {
    if (!child) return;
    const Ref<Node> held = child;
    child->removeFromParent(false);
    child->m_z = z;
    child->m_tag = tag;
    child->setParent(this);
    insertByZ(child);
    if (m_running) child->onEnter();
}

void Node::addChildBelow(Node* child, Node* sibling) {
    if (!child || !sibling || child == sibling || sibling->m_parent != this) return;
    const Ref<Node> held = child;
    child->removeFromParent(false);
    child->m_z = sibling->m_z;
    child->setParent(this);
    m_children.emplace(std::ranges::find(m_children, sibling, &Ref<Node>::get), child);
    childrenChanged();
    if (m_running) child->onEnter();
}

void Node::insertByZ(Node* child) {
    childrenChanged();
    // A layer filled at one z, as the map's thousands of tiles are, goes at the end at once.
    if (m_children.empty() || child->m_z >= m_childrenZAtMost) {
        m_childrenZAtMost = child->m_z;
        m_children.emplace_back(child);
        return;
    }
    // A plain scan, because the owner may have sorted the children by something other than z.
    const auto above = std::ranges::find_if(m_children, [child](const Ref<Node>& n) { return n->m_z > child->m_z; });
    m_children.emplace(above, child);
}

void Node::removeChild(Node* child, bool cleanup) {
    const auto found = std::ranges::find(m_children, child, &Ref<Node>::get);
    if (found == m_children.end()) return;
    const Ref<Node> leaving = *found;
    const Weak<Node> self = this;
    m_children.erase(found);
    childrenChanged();
    if (leaving->m_running) leaving->onExit();
    if (cleanup) leaving->cleanup();
    // Its onExit may have put it somewhere again, or closed this very node.
    const bool isBack = self && std::ranges::find(m_children, child, &Ref<Node>::get) != m_children.end();
    if (leaving->m_parent == this && !isBack) leaving->setParent(nullptr);
}

void Node::removeChildByTag(Number tag, bool cleanup) { removeChild(firstChildWithTag(tag), cleanup); }

void Node::removeAllChildren(bool cleanup) {
    const Ref<Node> self = this;
    for (Ref<Node>& child : std::vector(m_children)) {
        removeChild(child, cleanup);
        child.reset();
    }
}

void Node::removeFromParent(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, Number z) {
    const auto found = std::ranges::find(m_children, child, &Ref<Node>::get);
    if (found == m_children.end()) return;
    const Ref<Node> held = *found;
    m_children.erase(found);
    child->m_z = z;
    insertByZ(child);
}

Node* Node::firstChildWithTag(int tag) const {
    for (const Ref<Node>& child : m_children) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

void Node::placeInParent() const {
    const Point anchor = getAnchorInPoints();
    Transform result;
    result.translate(m_relativeAnchor ? m_position : m_position + anchor);
    // Most nodes are upright, and the turn is a call.
    if (m_rotation != 0) result.rotate(-m_rotation);
    m_toParent = result.scale(m_scaleX, m_scaleY).translate(-anchor);
    m_toParentKnown = true;
}

Transform Node::nodeToWorld() const { return m_parent ? m_parent->nodeToWorld() * nodeToParent() : nodeToParent(); }

Rect Node::boundingBox() const { return nodeToParent().apply(Rect{{}, m_size}); }

Rect Node::worldBox() const { return nodeToWorld().apply(Rect{{}, m_size}); }

void Node::runAction(const Action& action, Number tag) { actionRunner().add(*this, action, tag, !m_running); }

void Node::stopActionByTag(Number tag) { actionRunner().stop(*this, tag.value); }

void Node::stopAllActions() { actionRunner().stop(*this, std::nullopt); }

bool Node::isActionRunning(Number tag) const { return actionRunner().count(*this, tag.value) > 0; }

int Node::runningActionCount() const { return actionRunner().count(*this, std::nullopt); }

void Node::pauseTimersAndActions() {
    scheduler().setPaused(this, true);
    actionRunner().setPaused(*this, true);
}

void Node::resumeTimersAndActions() {
    scheduler().setPaused(this, false);
    actionRunner().setPaused(*this, false);
}

// The three walks below go over a copy: a child may add or remove its siblings.

void Node::onEnter() {
    m_running = true;
    countChange();
    resumeTimersAndActions();
    for (const Ref<Node>& child : std::vector(m_children)) {
        if (m_running && child->m_parent == this && !child->m_running) child->onEnter();
    }
}

void Node::onExit() {
    m_running = false;
    countChange();
    pauseTimersAndActions();
    for (const Ref<Node>& child : std::vector(m_children)) {
        if (child->m_parent == this && child->m_running) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (const Ref<Node>& child : std::vector(m_children)) child->cleanup();
}

void Node::transform() {
    Renderer& target = renderer();
    const Placing& outer = target.placing();
    if (outer.stamp != m_placedUnder) {
        m_placedUnder = outer.stamp;
        const Transform placed = outer.matrix * nodeToParent();
        // The same matrix keeps its stamp, so that the children keep theirs too.
        if (placed != m_placing.matrix) m_placing = {placed, target.newStamp()};
    }
    target.usePlacing(m_placing);
}

void Node::childrenReordered() {
    const bool follows = m_shownKnown && m_aside->inFront;
    childrenChanged();
    m_shownReordered = follows;
}

void Node::noteShown() {
    const bool reordered = m_shownReordered;
    m_shownReordered = false;
    if (reordered && noteReorderedShown()) {
        m_shownKnown = true;
        return;
    }
    // The children passed over stay so, the list being only in another order or longer or shorter: their own
    // drawing stays as it was. In pixels, each takes along what it handed over, found among those of the list
    // before, which is mostly in the same order.
    static std::vector<Shown> before;
    before.swap(m_shown);
    std::vector<PreparedQuad*> quadsBefore;
    if (m_passedRasterised && m_aside) quadsBefore.swap(m_aside->passedQuads);
    m_shown.clear();
    m_shownBehind = 0;
    std::size_t found = 0;  // where the last child passed over was found among those before
    const auto quadBefore = [&](const Node* child) -> std::optional<PreparedQuad*> {
        for (std::size_t step = 0; step < before.size(); ++step) {
            const std::size_t at = (found + step) % before.size();
            if (before[at].node != child) continue;
            found = at;
            if (!before[at].passedOver || at >= quadsBefore.size()) return std::nullopt;
            return quadsBefore[at];
        }
        return std::nullopt;
    };
    // Those of negative z before the first of z 0 or more come before the node, even where an owner's order put
    // more of them further on.
    bool behind = true;
    std::size_t inFront = m_children.size();
    for (std::size_t at = 0; at < m_children.size(); ++at) {
        Node* child = m_children[at];
        if (behind && child->m_z >= 0) inFront = at;
        behind = behind && child->m_z < 0;
        if (!child->m_visible) continue;
        Shown shown{child, static_cast<std::uint32_t>(at), child->m_passedOver, child->m_changes};
        if (shown.passedOver && m_passedRasterised) {
            const std::optional<PreparedQuad*> quad = quadBefore(child);
            shown.passedOver = quad.has_value();
            child->m_passedOver = quad.has_value();
            if (quad) {
                std::vector<PreparedQuad*>& quads = m_aside->passedQuads;
                if (quads.size() <= m_shown.size()) quads.resize(m_shown.size() + 1);
                quads[m_shown.size()] = *quad;
            }
        }
        m_shown.push_back(shown);
        if (behind) m_shownBehind = static_cast<std::uint32_t>(m_shown.size());
    }
    before.clear();
    if (m_aside) {
        m_aside->inFront = inFront;
        m_aside->passedBits.assign(keepsPassedBits() ? wordsOfBits(m_shown.size()) : 0, 0);
        notePassedBits(0, m_shown.size());
    }
    m_shownKnown = true;
}

bool Node::noteReorderedShown() {
    Aside& kept = *m_aside;
    auto& stretches = kept.reordered.m_stretches;
    std::ranges::sort(stretches);
    // The stretches lie one after another, in front of the node and after the first child there, which leaves the
    // children behind it and the number of those shown before it as they were.
    std::size_t end = *kept.inFront + 1;
    for (const auto& [first, last] : stretches) {
        if (first < end || last > m_children.size()) return false;
        end = std::max(first, last);
    }
    const bool withQuads = m_passedRasterised;
    if (withQuads && kept.passedQuads.size() < m_shown.size()) kept.passedQuads.resize(m_shown.size());
    // The entries of the children shown in a stretch, in their order before, each with what it handed over in pixels.
    struct Held {
        Shown entry;
        PreparedQuad* quad;
        bool taken;
    };
    static std::vector<Held> held;
    std::size_t begin = 0;  // the first entry of the stretch, found on from the last
    for (const auto& [first, last] : stretches) {
        // By halves, as hundreds of entries may lie before the stretch.
        begin = static_cast<std::size_t>(
            std::partition_point(m_shown.begin() + static_cast<std::ptrdiff_t>(begin), m_shown.end(),
                                 [first](const Shown& shown) { return shown.at < first; }) -
            m_shown.begin());
        held.clear();
        std::size_t stop = begin;
        for (; stop < m_shown.size() && m_shown[stop].at < last; ++stop) {
            held.push_back({m_shown[stop], withQuads ? kept.passedQuads[stop] : nullptr, false});
        }
        // Each child of the stretch is one of those shown there before, or else one that is hidden: the stretch
        // holds the same children. Its entry goes where the child now stands, with all that it holds. Most follow
        // the one met before as they did, all but the one or two that moved: the rest are looked for from the first
        // not met yet. A walker's step moves dozens of the map's sprites by one place, and one that moves on to a
        // later place stays unmet while all the others are met.
        std::size_t next = begin, unmet = 0, expected = 0;  // `expected`: the entry after the one met last
        for (std::size_t at = first; at < last; ++at) {
            Node* const child = m_children[at];
            std::size_t found = expected;
            if (found == held.size() || held[found].entry.node != child) {
                while (unmet < held.size() && held[unmet].taken) ++unmet;
                found = unmet;
                while (found < held.size() && (held[found].taken || held[found].entry.node != child)) ++found;
                if (found == held.size()) continue;
            }
            held[found].taken = true;
            expected = found + 1;
            m_shown[next] = held[found].entry;
            m_shown[next].at = static_cast<std::uint32_t>(at);
            if (withQuads) kept.passedQuads[next] = held[found].quad;
            ++next;
        }
        // One shown that left the stretch: the entries so far are still those of the list, which is made anew.
        if (next != stop) return false;
        notePassedBits(begin, stop);
        begin = stop;
    }
    return true;
}

void Node::visitAgain(Node& child) {
    child.m_passedOver = false;
    // Looked for where it was passed over, and then ever further on and back: a crowd's balloons hang among hundreds
    // of still sprites, and a few of them move on each frame after standing still.
    const std::ptrdiff_t count = std::ssize(m_shown);
    const std::ptrdiff_t from = std::min<std::ptrdiff_t>(child.m_passedAt, count - 1);
    for (std::ptrdiff_t step = 0; from - step >= 0 || from + step < count; ++step) {
        for (const std::ptrdiff_t at : {from + step, from - step}) {
            if (at < 0 || at >= count || m_shown[static_cast<std::size_t>(at)].node != &child) continue;
            notePassed(static_cast<std::size_t>(at), false);
            return;
        }
    }
}

bool Node::passesOver(const Renderer& target) {
    // A watcher is told of each node, and a batch that keeps what its children draw keeps it all itself.
    if (target.isWatched() || target.isKeeping()) return false;
    const Renderer::Setting setting = target.setting();
    if (setting != Renderer::Setting{m_passedMatrix, m_passedScissor} || m_passedRasterised != target.isRasterising()) {
        for (Shown& shown : m_shown) {
            if (!shown.passedOver) continue;
            shown.passedOver = false;
            shown.node->m_passedOver = false;
        }
        if (m_aside) std::ranges::fill(m_aside->passedBits, 0);
        m_passedMatrix = setting.matrix;
        m_passedScissor = setting.scissor;
        m_passedRasterised = target.isRasterising();
    }
    if (keepsPassedBits() && aside().passedBits.size() != wordsOfBits(m_shown.size())) {
        m_aside->passedBits.assign(wordsOfBits(m_shown.size()), 0);
        notePassedBits(0, m_shown.size());
    }
    if (m_passedRasterised) {
        std::vector<PreparedQuad*>& quads = aside().passedQuads;
        if (quads.size() < m_shown.size()) quads.resize(m_shown.size());
    }
    return true;
}

bool Node::keepsPassedBits() const { return m_shown.size() >= kPassedBitsFrom; }

void Node::notePassed(std::size_t index, bool passed) {
    m_shown[index].passedOver = passed;
    if (!keepsPassedBits() || !m_aside || index / kBitsInWord >= m_aside->passedBits.size()) return;
    setBit(m_aside->passedBits.data(), index, passed);
}

void Node::notePassedBits(std::size_t first, std::size_t last) {
    if (!keepsPassedBits() || !m_aside || wordsOfBits(last) > m_aside->passedBits.size()) return;
    std::uint64_t* const bits = m_aside->passedBits.data();
    for (std::size_t index = first; index < last; ++index) setBit(bits, index, m_shown[index].passedOver);
}

std::size_t Node::firstNotPassed(std::size_t from, std::size_t end) const {
    if (!keepsPassedBits()) {
        while (from < end && m_shown[from].passedOver) ++from;
        return from;
    }
    const std::vector<std::uint64_t>& bits = m_aside->passedBits;
    while (from < end) {
        // The bits past the last entry are clear, as is every bit of an entry not passed over.
        const std::uint64_t notPassed = ~bits[from / kBitsInWord] >> (from % kBitsInWord);
        if (notPassed != 0) return std::min(end, from + static_cast<std::size_t>(std::countr_zero(notPassed)));
        from = (from / kBitsInWord + 1) * kBitsInWord;
    }
    return end;
}

void Node::handOverPassed(Renderer& target, std::size_t index) const {
    if (!m_passedRasterised) return;
    if (PreparedQuad* quad = m_aside->passedQuads[index]) target.drawKept(*quad);
}

// Most of the children visited are figures that move or do not draw as a sprite does, so the rest of the visit of a
// still one is apart, and this one costs the walk a few instructions besides the child's own visit.
inline void Node::visitShown(Renderer& target, Shown& shown, std::size_t index, bool passing) {
    Node& child = *shown.node;
    const std::uint32_t changes = child.m_changes;
    const bool still = changes == shown.changes;
    shown.changes = changes;
    if (!passing || child.m_drawsOtherwise || !still) return child.visit();
    visitStill(target, child, index);
}

void Node::visitStill(Renderer& target, Node& child, std::size_t index) {
    const Renderer::Handed before = target.handed();
    const std::uint64_t tellings = s_tellings;
    target.noteSpriteDrawing(nullptr);
    child.visit();
    // Its drawing may have changed what this node shows, or removed the child.
    if (!m_shownKnown) return;
    // Its next visit would place it as it stands, under this node's own placing, and hand over the same quad of a
    // sprite and nothing else, until it tells of a change.
    const Renderer::Handed after = target.handed();
    const bool asSprite = target.spriteDrawing() == &child && after.others == before.others &&
                          after.kept - before.kept <= 1 && child.m_shownKnown && child.m_shown.empty();
    if (!asSprite) child.m_drawsOtherwise = true;
    // Nor is a child passed over after a change made while it was drawn, which it may make anew in each drawing.
    if (!asSprite || s_tellings != tellings || child.m_placedUnder != m_placing.stamp || !passedDrawnHere(target))
        return;
    if (m_passedRasterised) m_aside->passedQuads[index] = after.kept != before.kept ? target.lastKept() : nullptr;
    notePassed(index, true);
    child.m_passedOver = true;
    child.m_passedAt = static_cast<std::uint16_t>(std::min<std::size_t>(index, kPassedAtMost));
}

bool Node::passedDrawnHere(const Renderer& target) const {
    return target.setting() == Renderer::Setting{m_passedMatrix, m_passedScissor};
}

std::optional<std::size_t> Node::visitShownUpTo(Renderer& target, std::size_t from, std::size_t end, bool passing) {
    // Held here, where they stay while the list holds, rather than read again for each of a crowd's hundreds: the
    // entries, and the bits of those passed over where the node keeps them.
    Shown* const shown = m_shown.data();
    const std::uint64_t* const passedBits = passing && keepsPassedBits() ? m_aside->passedBits.data() : nullptr;
    const auto isPassed = [shown, passedBits](std::size_t index) {
        return passedBits ? (passedBits[index / kBitsInWord] >> (index % kBitsInWord) & 1) != 0
                          : shown[index].passedOver != 0;
    };
    std::size_t next = from;
    while (next < end) {
        if (passing && isPassed(next) && passedDrawnHere(target)) {
            // The run of those passed over, mostly one or two between the figures that a crowd's map shows, or
            // many; a pass that does not rasterise hands nothing over for them.
            std::size_t notPassed = next + 1;
            if (notPassed < end && isPassed(notPassed)) notPassed = firstNotPassed(notPassed + 1, end);
            if (m_passedRasterised) {
                for (; next < notPassed; ++next) handOverPassed(target, next);
            }
            next = notPassed;
            continue;
        }
        Shown& each = shown[next];
        const std::size_t at = each.at;
        visitShown(target, each, next, passing);
        if (!m_shownKnown) return at + 1;
        ++next;
    }
    return std::nullopt;
}

void Node::visit() {
    if (!m_visible) return;
    Renderer& target = renderer();
    const Placing& outer = target.placing();
    // Most nodes of a crowded map show no child, and most of those stand still: such a one is placed, as it was
    // where it stands still, and drawn at once. Its parent's placing is made current again as it is kept.
    if (m_shownKnown && m_shown.empty() && !target.holdsPlacing()) {
        if (outer.stamp == m_placedUnder) {
            target.usePlacing(m_placing);
        } else {
            transform();
        }
        target.announce(*this);
        draw();
        // Drawing may have given it children.
        if (!m_shownKnown) visitChildrenFrom(firstInFront(), true);
        target.usePlacing(outer);
        return;
    }
    visitWhole(target, outer);
}

void Node::visitWhole(Renderer& target, const Placing& outer) {
    // The placing of the parent is made current again at the end, as it stands: it is the parent's own, which stays
    // as it is while the children are drawn. Only one that the renderer holds is copied.
    const std::optional<Placing> held = target.holdsPlacing() ? std::optional(outer) : std::nullopt;
    const auto restore = [&] { held ? target.setPlacing(*held) : target.usePlacing(outer); };
    if (outer.stamp == m_placedUnder) {
        target.usePlacing(m_placing);
    } else {
        transform();
    }
    if (!m_shownKnown) noteShown();
    const bool passing = passesOver(target);
    // Should drawing change what this node shows, the rest is drawn as it stands then, from where the drawing was.
    // While it does not, the list stays as it is.
    if (const std::optional<std::size_t> resumeAt = visitShownUpTo(target, 0, m_shownBehind, passing)) {
        visitChildrenFrom(*resumeAt, false);
        return restore();
    }
    target.announce(*this);
    draw();
    if (!m_shownKnown) {
        visitChildrenFrom(firstInFront(), true);
        return restore();
    }
    if (const std::optional<std::size_t> resumeAt = visitShownUpTo(target, m_shownBehind, m_shown.size(), passing))
        visitChildrenFrom(*resumeAt, true);
    restore();
}

std::size_t Node::firstInFront() const {
    std::size_t i = 0;
    while (i < m_children.size() && m_children[i]->m_z < 0) ++i;
    return i;
}

void Node::visitChildrenFrom(std::size_t index, bool selfDrawn) {
    std::size_t i = index;
    if (!selfDrawn) {
        for (; i < m_children.size() && m_children[i]->m_z < 0; ++i) {
            if (m_children[i]->m_visible) m_children[i]->visit();
        }
        renderer().announce(*this);
        draw();
    }
    for (; i < m_children.size(); ++i) {
        if (m_children[i]->m_visible) m_children[i]->visit();
    }
}

}  // namespace engine

#include "engine/Node.h"

#include <algorithm>

#include "engine/ActionRunner.h"
#include "engine/LinePool.h"
#include "engine/Renderer.h"

namespace engine {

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

void Node::setVisible(bool visible) {
    if (visible == m_visible) return;
    if (m_parent) m_parent->m_shownKnown = false;
    tellKeeper();
    m_visible = visible;
    ++m_changes;
}

void Node::setOpacity(int opacity) {
    m_color.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque));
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
    ++m_changes;
    resumeTimersAndActions();
    for (const Ref<Node>& child : std::vector(m_children)) {
        if (m_running && child->m_parent == this && !child->m_running) child->onEnter();
    }
}

void Node::onExit() {
    m_running = false;
    ++m_changes;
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

void Node::noteShown() {
    m_shown.clear();
    m_shownBehind = 0;
    // Those of negative z before the first of z 0 or more come before the node, even where an owner's order put
    // more of them further on.
    bool behind = true;
    for (std::size_t at = 0; at < m_children.size(); ++at) {
        Node* child = m_children[at];
        behind = behind && child->m_z < 0;
        if (!child->m_visible) continue;
        m_shown.push_back({child, at});
        if (behind) m_shownBehind = static_cast<std::uint32_t>(m_shown.size());
    }
    m_shownKnown = true;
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
    // Should drawing change what this node shows, the rest is drawn as it stands then, from where the drawing was.
    // While it does not, the list stays as it is.
    const Shown* const shown = m_shown.data();
    const std::size_t count = m_shown.size();
    std::size_t next = 0;
    for (; next < m_shownBehind; ++next) {
        const Shown each = shown[next];
        each.node->visit();
        if (!m_shownKnown) {
            visitChildrenFrom(each.at + 1, false);
            return restore();
        }
    }
    target.announce(*this);
    draw();
    if (!m_shownKnown) {
        visitChildrenFrom(firstInFront(), true);
        return restore();
    }
    for (; next < count; ++next) {
        const Shown each = shown[next];
        each.node->visit();
        if (!m_shownKnown) {
            visitChildrenFrom(each.at + 1, true);
            break;
        }
    }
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

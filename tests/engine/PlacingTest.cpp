#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <string>

#include "engine/Renderer.h"
#include "tests/support/Sandbox.h"

namespace engine {

void PrintTo(const Transform& t, std::ostream* out) {
    *out << '[' << t.a << ' ' << t.b << ' ' << t.c << ' ' << t.d << ' ' << t.tx << ' ' << t.ty << ']';
}

namespace {

// What the node's fields give when worked out whole, by a node that has never been placed before.
Transform wholeToParent(const Node& node) {
    const Ref<Node> twin = make<Node>();
    twin->setContentSize(node.getContentSize());
    twin->setAnchorPoint(node.getAnchorPoint());
    twin->setRelativeAnchorPoint(node.isRelativeAnchorPoint());
    twin->setScaleX(node.getScaleX());
    twin->setScaleY(node.getScaleY());
    twin->setRotation(node.getRotation());
    twin->setPosition(node.getPosition());
    return twin->nodeToParent();
}

// Under `outer`, composed from the root down as drawing composes it.
Transform wholeToWorld(const Node& node, const Transform& outer = {}) {
    return (node.getParent() ? wholeToWorld(*node.getParent(), outer) : outer) * wholeToParent(node);
}

// The nodes that drawing visits, in their order, worked out from the children as they stand: those of negative z
// before the first of z 0 or more come before their parent, the rest after it, and a hidden node hides its branch.
void wholeOrder(const Node& node, std::vector<const Node*>& order) {
    if (!node.isVisible()) return;
    const auto& children = node.getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) wholeOrder(*children[i], order);
    order.push_back(&node);
    for (; i < children.size(); ++i) wholeOrder(*children[i], order);
}

// Moves one or two of the children some places on or back in place, telling where, as the map's depth order moves
// those who walked on.
void moveAFew(Node& node, std::mt19937& random) {
    node.reorderChildren([&](std::vector<Ref<Node>>& children, Reordered& reordered) {
        if (children.size() < 2) return false;
        for (int move = 0, moves = 1 + static_cast<int>(random() % 2); move < moves; ++move) {
            const auto first = children.begin() + static_cast<std::ptrdiff_t>(random() % children.size());
            const auto last = first + std::min<std::ptrdiff_t>(children.end() - first, 2 + random() % 12);
            std::rotate(first, random() % 2 == 0 ? first + 1 : last - 1, last);
            reordered.stretch(first - children.begin(), last - children.begin());
        }
        return true;
    });
}

// One change of the kind a frame of play makes to a node.
void change(Node& node, std::vector<Ref<Node>>& all, std::mt19937& random) {
    std::uniform_real_distribution<float> any(-50, 50);
    std::uniform_real_distribution<float> share(0, 1);
    switch (random() % 14) {
        case 0: node.setPosition({any(random), any(random)}); break;
        case 1: node.setPositionX(any(random)); break;
        case 2: node.setAnchorPoint({share(random), share(random)}); break;
        case 3: node.setRelativeAnchorPoint(!node.isRelativeAnchorPoint()); break;
        case 4: node.setContentSize({share(random) * 40, share(random) * 40}); break;
        case 5: node.setScale(share(random) * 2); break;
        case 6: node.setScaleX(share(random) * 2); break;
        case 7: node.setScaleY(share(random) * 2); break;
        case 8: node.setRotation(any(random)); break;
        case 9: node.setVisible(!node.isVisible()); break;
        case 10: {
            // Moves under another node that is not among its own children.
            Node& parent = *all[random() % all.size()];
            for (const Node* above = &parent; above; above = above->getParent()) {
                if (above == &node) return;
            }
            parent.addChild(&node);
            break;
        }
        case 11:
            if (Node* parent = node.getParent()) parent->reorderChild(&node, static_cast<int>(random() % 5) - 2);
            break;
        case 12:
            // The owner puts the children in an order of its own, as the map's depth order does.
            node.reorderChildren([&](std::vector<Ref<Node>>& children) {
                std::shuffle(children.begin(), children.end(), random);
                return true;
            });
            break;
        case 13: moveAFew(node, random); break;
    }
}

// Forty nodes, each under one made before it; the root first.
std::vector<Ref<Node>> randomTree(std::mt19937& random) {
    std::vector<Ref<Node>> all{make<Node>()};
    for (int i = 1; i < 40; ++i) {
        Node* node = make<Node>();
        all[random() % all.size()]->addChild(node);
        all.emplace_back(node);
    }
    return all;
}

TEST(Placing, WhatANodeKeepsOfItsPlacementFollowsEveryChangeOfAMovingTree) {
    std::mt19937 random(7);
    std::vector<Ref<Node>> all = randomTree(random);
    const Ref<Node> root = all.front();
    for (int frame = 0; frame < 400; ++frame) {
        for (int changes = 0; changes < 6; ++changes) change(*all[1 + random() % (all.size() - 1)], all, random);
        for (const Ref<Node>& node : all) {
            ASSERT_EQ(node->nodeToParent(), wholeToParent(*node)) << "frame " << frame;
            ASSERT_EQ(node->nodeToWorld(), wholeToWorld(*node)) << "frame " << frame;
        }
        // Drawing places each shown node, the ones after a sibling's children too, under the same matrix.
        const auto shown = [](const Node& node) {
            for (const Node* above = &node; above; above = above->getParent()) {
                if (!above->isVisible()) return false;
            }
            return true;
        };
        // Now and then the tree is drawn under a matrix of its own, as into a picture, and then on the screen again.
        const Transform outer = frame % 5 == 0 ? Transform{}.scale(0.5f, 2).translate({3, -4}) : Transform{};
        std::vector<const Node*> drawn;
        renderer().rehearse(
            [&] {
                if (frame % 5 == 0) renderer().setMatrix(outer);
                root->visit();
            },
            [&](Node& node) {
                drawn.push_back(&node);
                EXPECT_TRUE(shown(node));
                EXPECT_EQ(renderer().matrix(), wholeToWorld(node, outer)) << "frame " << frame;
            });
        ASSERT_EQ(std::ssize(drawn), std::ranges::count_if(all, [&](const Ref<Node>& node) { return shown(*node); }));
        std::vector<const Node*> order;
        wholeOrder(*root, order);
        ASSERT_EQ(drawn, order) << "frame " << frame;
    }
}

// The visible children that a node lists from what drawing keeps are those that its children give, whether it is
// asked before a drawing, after one or between changes without one.
TEST(Placing, TheVisibleChildrenFollowEveryChangeOfAMovingTree) {
    std::mt19937 random(3);
    std::vector<Ref<Node>> all = randomTree(random);
    const Ref<Node> root = all.front();
    using Listed = std::vector<std::pair<const Node*, std::size_t>>;
    for (int frame = 0; frame < 400; ++frame) {
        for (int changes = 0; changes < 6; ++changes) {
            change(*all[1 + random() % (all.size() - 1)], all, random);
            if (random() % 4 != 0) continue;
            for (const Ref<Node>& node : all) {
                Listed listed, whole;
                node->forEachVisibleChild([&](Node& child, std::size_t at) { listed.emplace_back(&child, at); });
                const auto& children = node->getChildren();
                for (std::size_t at = 0; at < children.size(); ++at) {
                    if (children[at]->isVisible()) whole.emplace_back(children[at].get(), at);
                }
                ASSERT_EQ(listed, whole) << "frame " << frame;
            }
        }
        if (frame % 3 != 0) renderer().rehearse([&] { root->visit(); });
    }
}

// A node of many children, a few of which move some places at a time, as the map's sprites do in their depth order,
// among changes to what it shows: drawing visits its children in their order, and lists those that show.
TEST(Placing, TheChildrenOfANodeWhoseOwnerMovesAFewAreDrawnAndListedInTheirNewOrder) {
    std::mt19937 random(5);
    const Ref<Node> parent = make<Node>();
    const auto addChild = [&] {
        Node* child = make<Node>();
        child->setVisible(random() % 4 != 0);
        parent->addChild(child, static_cast<int>(random() % 8) - 1);
    };
    for (int i = 0; i < 40; ++i) addChild();
    using Listed = std::vector<std::pair<const Node*, std::size_t>>;
    for (int frame = 0; frame < 600; ++frame) {
        const auto& children = parent->getChildren();
        Node& child = *children[random() % children.size()];
        switch (random() % 12) {
            case 0: child.setVisible(!child.isVisible()); break;
            case 1: parent->reorderChild(&child, static_cast<int>(random() % 8) - 1); break;
            case 2: addChild(); break;
            case 3:
                if (children.size() > 20) parent->removeChild(&child);
                break;
            case 4: parent->reorderChildren([](std::vector<Ref<Node>>&, Reordered&) { return true; }); break;
            default:
                // Now and then twice before the next drawing.
                moveAFew(*parent, random);
                if (random() % 4 == 0) moveAFew(*parent, random);
        }
        std::vector<const Node*> drawn;
        renderer().rehearse([&] { parent->visit(); }, [&](Node& node) { drawn.push_back(&node); });
        std::vector<const Node*> order;
        wholeOrder(*parent, order);
        ASSERT_EQ(drawn, order) << "frame " << frame;
        Listed listed, whole;
        parent->forEachVisibleChild([&](Node& each, std::size_t at) { listed.emplace_back(&each, at); });
        for (std::size_t at = 0; at < children.size(); ++at) {
            if (children[at]->isVisible()) whole.emplace_back(children[at].get(), at);
        }
        ASSERT_EQ(listed, whole) << "frame " << frame;
    }
}

// A node that, drawn while armed, changes what its parent shows, as a scene that puts a shade under the window in
// front does.
class Meddler : public Node {
public:
    explicit Meddler(void (*meddle)(Node& parent)) : m_meddle(meddle) {}
    void draw() override {
        if (m_armed && getParent()) m_meddle(*getParent());
    }
    bool m_armed = false;

private:
    void (*m_meddle)(Node& parent);
};

// What a child drawn does to its siblings shows at once in the same drawing, as it would had it been done before.
TEST(Placing, AChangeMadeWhileDrawingShowsInTheRestOfTheSameDrawing) {
    struct Case {
        const char* what;
        void (*meddle)(Node& parent);
        int meddlerZ;
        const char* drawn;  // the names in drawing order, the parent's "p"
    };
    const auto hideC = [](Node& parent) { parent.childByTag(3)->setVisible(false); };
    const Case kCases[] = {
        {"a later sibling hidden", hideC, 0, "b p m d"},
        {"a later sibling hidden, from behind the parent", hideC, -1, "b m p d"},
        {"a hidden one shown", [](Node& parent) { parent.childByTag(5)->setVisible(true); }, 0, "b p m c d h"},
        {"a hidden one shown, and then the visible children asked for",
         [](Node& parent) {
             parent.childByTag(5)->setVisible(true);
             parent.forEachVisibleChild([](Node&, std::size_t) {});
         },
         0, "b p m c d h"},
        {"one added after the rest",
         [](Node& parent) {
             Node* added = make<Node>();
             added->setName("n");
             parent.addChild(added, 2, 6);
         },
         0, "b p m c d n"},
        {"one raised over the rest", [](Node& parent) { parent.reorderChild(parent.childByTag(3), 5); }, 0,
         "b p m d c"},
        {"a child given to the one drawn",
         [](Node& parent) {
             Node* added = make<Node>();
             added->setName("n");
             parent.childByTag(2)->addChild(added);
         },
         0, "b p m n c d"},
        {"two put the other way round in place",
         [](Node& parent) {
             parent.reorderChildren([](std::vector<Ref<Node>>& children) {
                 std::swap(children[2], children[3]);
                 return true;
             });
         },
         0, "b p m d c"},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.what);
        const Ref<Node> parent = make<Node>();
        parent->setName("p");
        const auto add = [&](Node* child, const char* name, int z, int tag) {
            child->setName(name);
            parent->addChild(child, z, tag);
            return child;
        };
        add(make<Node>(), "b", -1, 1);
        auto* meddler = static_cast<Meddler*>(add(make<Meddler>(test.meddle), "m", test.meddlerZ, 2));
        add(make<Node>(), "c", 0, 3);
        add(make<Node>(), "d", 1, 4);
        add(make<Node>(), "h", 1, 5)->setVisible(false);
        // Drawn once before, so that what the parent keeps of its children is known before the change.
        renderer().rehearse([&] { parent->visit(); });
        meddler->m_armed = true;
        std::string drawn;
        renderer().rehearse([&] { parent->visit(); },
                            [&](Node& node) { drawn += (drawn.empty() ? "" : " ") + node.getName(); });
        EXPECT_EQ(drawn, test.drawn);
    }
}

// A node that draws by setting matrices of its own, as a figure drawing its parts does.
class OwnMatrices : public Node {
public:
    void draw() override { renderer().setMatrix(Transform{}.translate({7, 9})); }
};

// Nodes drawn one after the other straight under the drawing's own matrix, the first of which sets matrices of its
// own: the second is placed under the drawing's matrix, in the first drawing and in those after it.
TEST(Placing, WhatANodeDrawsUnderMatricesOfItsOwnLeavesTheNextNodeWhereItWas) {
    const Ref<Node> first = make<OwnMatrices>(), second = make<Node>();
    first->setPosition({3, 4});
    second->setPosition({20, 30});
    const Transform outer = Transform{}.scale(2, 2);
    // The same placing in each drawing, as a picture drawn again is.
    const Placing drawn{outer, renderer().newStamp()};
    for (int drawing = 0; drawing < 3; ++drawing) {
        SCOPED_TRACE(drawing);
        renderer().rehearse(
            [&] {
                renderer().setPlacing(drawn);
                first->visit();
                second->visit();
            },
            [&](Node& node) {
                if (&node == second.get()) EXPECT_EQ(renderer().matrix(), wholeToWorld(node, outer));
            });
    }
}

}  // namespace
}  // namespace engine

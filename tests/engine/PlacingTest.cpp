#include <gmock/gmock.h>

#include <random>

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

// One change of the kind a frame of play makes to a node.
void change(Node& node, std::vector<Ref<Node>>& all, std::mt19937& random) {
    std::uniform_real_distribution<float> any(-50, 50);
    std::uniform_real_distribution<float> share(0, 1);
    switch (random() % 11) {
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
    }
}

TEST(Placing, WhatANodeKeepsOfItsPlacementFollowsEveryChangeOfAMovingTree) {
    std::mt19937 random(7);
    const Ref<Node> root = make<Node>();
    std::vector<Ref<Node>> all{root};
    for (int i = 1; i < 40; ++i) {
        Node* node = make<Node>();
        all[random() % all.size()]->addChild(node);
        all.emplace_back(node);
    }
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
        int drawn = 0;
        renderer().rehearse(
            [&] {
                if (frame % 5 == 0) renderer().setMatrix(outer);
                root->visit();
            },
            [&](Node& node) {
                ++drawn;
                EXPECT_TRUE(shown(node));
                EXPECT_EQ(renderer().matrix(), wholeToWorld(node, outer)) << "frame " << frame;
            });
        ASSERT_EQ(drawn, std::ranges::count_if(all, [&](const Ref<Node>& node) { return shown(*node); }));
    }
}

}  // namespace
}  // namespace engine

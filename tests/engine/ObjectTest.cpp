/*
 * Checks when objects die, which changes a node counts, where a new child lands among its
 * siblings, and what the dictionary and the formatter promise. The lifetime tests read counters
 * shared by the whole program, so they compare against a value taken at the start rather than a
 * fixed number. The node test likewise shares one set of watch bits with everything else that
 * runs, and empties it before the first case and after each one.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Containers.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "tests/support/Sandbox.h"

namespace engine {
namespace {

TEST(Object, LivesToTheEndOfTheFrameUnlessSomeoneTakesIt) {
    Scene* scene = sandbox::showScene();
    // Read once the scene is up, so that the scene's own objects are part of the starting count.
    const int before = Object::liveCount();
    const Weak<Node> loose = make<Node>();
    const Weak<Node> child = make<Node>();
    Ref<Node> kept = make<Node>();
    scene->addChild(child);
    EXPECT_TRUE(loose);

    sandbox::runFrames(1);
    EXPECT_FALSE(loose);
    // The frame that kept the child alive at first is over, so the scene holds it alone: taking it
    // out destroys it at once, without waiting for another frame to end.
    child->removeFromParent();
    EXPECT_FALSE(child);
    kept.reset();
    EXPECT_EQ(Object::liveCount(), before);
}

TEST(Object, ADestructorSeesItselfGoneAndMayHoldItselfForAMoment) {
    struct Mortal : Object {
        Weak<Mortal> self;
        int* deaths = nullptr;
        ~Mortal() override {
            EXPECT_FALSE(self);
            // Dropping this hold brings the object back to having no holder while it is already
            // being destroyed. Were that to start a second destruction, this body would run again
            // and deaths would not be 1.
            const Ref<Mortal> briefly = this;
            ++*deaths;
        }
    };
    int deaths = 0;
    Ref<Mortal> mortal = makeRef<Mortal>();
    mortal->self = mortal;
    mortal->deaths = &deaths;
    mortal = nullptr;
    EXPECT_EQ(deaths, 1);
}

// Whoever holds many lifelines may pass over asking each while no object that had one has died.
TEST(Object, TheDeathsOfObjectsWithLifelinesAreCountedOnce) {
    const std::uint64_t before = Lifeline::endedCount();
    // Dies without a Weak ever having pointed at it, so it must add nothing; the single death
    // counted below is that of the next node.
    makeRef<Node>();
    Weak<Node> watched = makeRef<Node>().get();
    EXPECT_FALSE(watched);
    EXPECT_EQ(Lifeline::endedCount(), before + 1);
    {
        // Destroyed without a release, as a member is.
        Node member;
        // Pointing at a living node counts nothing by itself. The count moves from 1 to 2 only
        // when the member goes out of scope.
        watched = &member;
        EXPECT_EQ(Lifeline::endedCount(), before + 1);
    }
    EXPECT_EQ(Lifeline::endedCount(), before + 2);
}

// What a node's change count must follow, and what it need not; a node given a watch slot sets its bit at each
// change counted, and at no other, and one given none sets no bit.
TEST(Node, CountsTheChangesOfWhatPlacesAndShowsIt) {
    struct Case {
        const char* what;
        std::function<void(Node& node, Node& parent, Node& other)> change;
        bool counts = true;
    };
    const Case kCases[] = {
        {"position",
         [](Node& n, Node&, Node&) {
             n.setPosition({3, 4});
         }},
        {"anchor",
         [](Node& n, Node&, Node&) {
             n.setAnchorPoint({0, 1});
         }},
        {"size",
         [](Node& n, Node&, Node&) {
             n.setContentSize({5, 6});
         }},
        {"scale", [](Node& n, Node&, Node&) { n.setScaleY(2); }},
        {"rotation", [](Node& n, Node&, Node&) { n.setRotation(10); }},
        {"hidden", [](Node& n, Node&, Node&) { n.setVisible(false); }},
        {"to another parent", [](Node& n, Node&, Node& other) { other.addChild(&n); }},
        {"to another parent below a sibling",
         [](Node& n, Node&, Node& other) {
             other.addChild(make<Node>());
             other.addChildBelow(&n, other.getChildren().front());
         }},
        {"off the stage", [](Node& n, Node&, Node&) { n.removeFromParent(false); }},
        {"its parent leaves the stage", [](Node&, Node& parent, Node&) { parent.removeFromParent(); }},
        {"the picture", [](Node& n, Node&, Node&) { static_cast<Sprite&>(n).setTexture(nullptr); }},
        {"the part of the picture",
         [](Node& n, Node&, Node&) {
             static_cast<Sprite&>(n).setTextureRect({1, 1, 2, 2});
         }},
        {"flipped", [](Node& n, Node&, Node&) { static_cast<Sprite&>(n).setFlipX(true); }},
        {"shown as it was", [](Node& n, Node&, Node&) { n.setVisible(true); }, false},
        {"its colour",
         [](Node& n, Node&, Node&) {
             n.setColor({1, 2, 3});
         },
         false},
        {"its opacity", [](Node& n, Node&, Node&) { n.setOpacity(9); }, false},
        {"its tag", [](Node& n, Node&, Node&) { n.setTag(7); }, false},
    };
    // A slot past the first word of bits, beside those that nobody watches.
    constexpr std::uint16_t kSlot = Node::kBitsInWord + 3;
    Node::WatchedChanges& bits = Node::watchedChanges();
    bits = {};
    Scene* scene = sandbox::showScene();
    for (const Case& c : kCases) {
        for (const bool watched : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (watched ? ", watched" : ""));
            const Ref<Node> parent = makeRef<Node>();
            const Ref<Node> other = makeRef<Node>();
            // Made as a Sprite because the picture cases cast the Node they are given back to one.
            const Ref<Sprite> node = makeRef<Sprite>();
            scene->addChild(parent);
            scene->addChild(other);
            parent->addChild(node);
            // The slot is given only after the node is in the tree, so that the changes made in
            // setting up leave no bit behind.
            if (watched) node->setWatchSlot(kSlot);
            const std::uint32_t before = node->changeCount();
            c.change(*node, *parent, *other);
            // Asks only whether the count moved, not by how much, since one case may make several
            // counted changes, as moving to another parent may.
            EXPECT_EQ(node->changeCount() != before, c.counts);
            Node::WatchedChanges marked{};
            if (watched && c.counts) marked[Node::watchedWordOf(kSlot)] = Node::watchedBitOf(kSlot);
            // Compares all the bits, so a bit set for another slot fails as surely as a missing
            // one.
            EXPECT_EQ(bits, marked);
            node->setWatchSlot(Node::kUnwatched);
            parent->removeFromParent();
            other->removeFromParent();
            // A watched case that counts leaves its bit set, which would fail the next round if it
            // stayed.
            bits = {};
        }
    }
}

// The tags of a node's children, in their order.
std::vector<int> tagsOf(Node& parent) {
    std::vector<int> tags;
    for (const Ref<Node>& child : parent.getChildren()) tags.push_back(child->getTag());
    return tags;
}

// A new child goes after those of its own z and before the first of a higher one. Each case brings
// the children into their order by another route, so that nothing remembered about that order may
// go stale.
TEST(Children, ANewChildGoesBeforeTheFirstAboveItsZHoweverTheChildrenCameToBeInOrder) {
    struct Case {
        const char* what;
        void (*arrange)(Node& parent);
        std::vector<int> tags;
    };
    const Case kCases[] = {
        {"many at one z, then one below them",
         [](Node& parent) {
             for (int tag = 1; tag <= 3; ++tag) parent.addChild(make<Node>(), 0, tag);
             parent.addChild(make<Node>(), -1, 4);
         },
         {4, 1, 2, 3}},
        {"the owner put a higher z first",
         [](Node& parent) {
             parent.addChild(make<Node>(), 0, 1);
             parent.addChild(make<Node>(), 5, 2);
             // Leaves z 5 before z 0, so the children are no longer sorted by z. The new one of z
             // 3 must find tag 2 at the very front and go before it, giving 3, 2, 1; comparing
             // with the last child alone would put it at the end.
             parent.reorderChildren([](std::vector<Ref<Node>>& children) {
                 std::swap(children[0], children[1]);
                 return true;
             });
             parent.addChild(make<Node>(), 3, 3);
         },
         {3, 2, 1}},
        {"a child raised above the rest",
         [](Node& parent) {
             parent.addChild(make<Node>(), 0, 1);
             parent.addChild(make<Node>(), 0, 2);
             // Tag 1 moves behind tag 2 and is now the highest, so the child of z 1 goes between
             // them rather than last.
             parent.reorderChild(parent.childByTag(1), 9);
             parent.addChild(make<Node>(), 1, 3);
         },
         {2, 3, 1}},
        {"the highest gone, then all gone",
         [](Node& parent) {
             parent.addChild(make<Node>(), 0, 1);
             parent.addChild(make<Node>(), 5, 2);
             // With z 5 gone, z 3 goes last. After the list has been emptied, z 2 starts it afresh
             // and z 1 goes before that, which leaves 5, 4.
             parent.removeChildByTag(2);
             parent.addChild(make<Node>(), 3, 3);
             parent.removeChildByTag(1);
             parent.removeChildByTag(3);
             parent.addChild(make<Node>(), 2, 4);
             parent.addChild(make<Node>(), 1, 5);
         },
         {5, 4}},
    };
    for (const Case& test : kCases) {
        const Ref<Node> parent = make<Node>();
        test.arrange(*parent);
        EXPECT_EQ(tagsOf(*parent), test.tags) << test.what;
    }
}

TEST(Dictionary, WalksInKeyOrderAndNeverOverwrites) {
    Dictionary<std::string, String> words;
    EXPECT_TRUE(words.insert("b", make<String>("first")));
    EXPECT_TRUE(words.insert("a", make<String>("other")));
    // A key already present refuses the new value and says so by returning false; the first value
    // stays.
    EXPECT_FALSE(words.insert("b", make<String>("second")));
    EXPECT_EQ(words.begin()->first, "a");
    EXPECT_EQ(words.find("b")->text(), "first");
    EXPECT_EQ(words.find("c"), nullptr);
}

TEST(Format, TakesWideIntegersStringsAndEnums) {
    enum class Kind { Cat = 7 };
    // 2 to the power of 40 does not fit in 32 bits, so a number cut short on its way would show.
    // The string goes in as an object, without c_str(), and the scoped enum without a cast,
    // printed as its value 7.
    EXPECT_EQ(format("%qi %s %d", std::int64_t{1} << 40, std::string("貓"), Kind::Cat), "1099511627776 貓 7");
}

}  // namespace
}  // namespace engine

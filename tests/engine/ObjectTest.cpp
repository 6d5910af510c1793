#include <gmock/gmock.h>

#include "engine/Containers.h"
#include "engine/Log.h"
#include "tests/support/Sandbox.h"

namespace engine {
namespace {

TEST(Object, LivesToTheEndOfTheFrameUnlessSomeoneTakesIt) {
    Scene* scene = sandbox::showScene();
    const int before = Object::liveCount();
    const Weak<Node> loose = make<Node>();
    const Weak<Node> child = make<Node>();
    Ref<Node> kept = make<Node>();
    scene->addChild(child);
    EXPECT_TRUE(loose);

    sandbox::runFrames(1);
    EXPECT_FALSE(loose);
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

// The tags of a node's children, in their order.
std::vector<int> tagsOf(Node& parent) {
    std::vector<int> tags;
    for (const Ref<Node>& child : parent.getChildren()) tags.push_back(child->getTag());
    return tags;
}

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
             parent.reorderChild(parent.childByTag(1), 9);
             parent.addChild(make<Node>(), 1, 3);
         },
         {2, 3, 1}},
        {"the highest gone, then all gone",
         [](Node& parent) {
             parent.addChild(make<Node>(), 0, 1);
             parent.addChild(make<Node>(), 5, 2);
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
    EXPECT_FALSE(words.insert("b", make<String>("second")));
    EXPECT_EQ(words.begin()->first, "a");
    EXPECT_EQ(words.find("b")->text(), "first");
    EXPECT_EQ(words.find("c"), nullptr);
}

TEST(Format, TakesWideIntegersStringsAndEnums) {
    enum class Kind { Cat = 7 };
    EXPECT_EQ(format("%qi %s %d", std::int64_t{1} << 40, std::string("貓"), Kind::Cat), "1099511627776 貓 7");
}

}  // namespace
}  // namespace engine

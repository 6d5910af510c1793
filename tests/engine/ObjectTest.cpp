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

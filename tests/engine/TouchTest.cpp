/*
 * Checks in which order touches reach their listeners and who is left out. Each listener appends
 * its name and a sign for the event to one shared string, so a whole drag reads as a short text:
 * "av" is a touch beginning at a, "a-" a move, "a^" its end, and "S1" one touch reaching the
 * standard listener. The fixture puts that standard listener in a new scene before each test, and
 * the tests add targeted ones beside it.
 */
#include <gmock/gmock.h>

#include <random>

#include "desktop/script/Finger.h"
#include "tests/support/Sandbox.h"

namespace engine {
namespace {

std::string g_heard;

struct Listener : Layer {
    Listener(char name, bool claims) : name(name), claims(claims) {}

    bool ccTouchBegan(const Touch&) override {
        hear('v');
        return claims;
    }
    void ccTouchMoved(const Touch&) override { hear('-'); }
    void ccTouchEnded(const Touch&) override {
        // The name is read after the removal, so the dispatcher has to keep the listener alive
        // until this call returns.
        if (closesItself) removeFromParent();
        hear('^');
    }
    // One digit for the count, which holds up to nine touches.
    void ccTouchesBegan(const Touches& touches) override { hear(static_cast<char>('0' + touches.size())); }
    void hear(char event) const { g_heard += {name, event, ' '}; }

    char name;
    bool claims;
    bool closesItself = false;
};

class Touching : public testing::Test {
protected:
    Listener* targeted(char name, int priority, bool claims, bool swallows = true) {
        auto* listener = make<Listener>(name, claims);
        // Hidden listeners still hear touches in these tests, so visibility plays no part in this
        // delivery.
        listener->setVisible(false);
        m_scene->addChild(listener);
        touchDispatcher().addTargetedDelegate(listener, priority, swallows);
        return listener;
    }
    void SetUp() override {
        auto* standard = make<Listener>('S', false);
        standard->setTouchEnabled(true);
        m_scene->addChild(standard);
    }
    static std::string heardOfADrag() {
        g_heard.clear();
        sandbox::drag({1, 1}, {2, 2}, 1);
        return g_heard;
    }

    Scene* m_scene = sandbox::showScene();
};

TEST_F(Touching, LowestPriorityAndNewestComeFirstAndOnlyAClaimSwallows) {
    targeted('a', 5, false);
    targeted('b', -3, false);
    targeted('c', 5, true, false);
    // b has the lowest number, -3. c and a share 5, and c is newer. c claims without swallowing,
    // so a and S still hear the beginning, but the move and the end go to c alone.
    EXPECT_EQ(heardOfADrag(), "bv cv av S1 c- c^ ");
    targeted('d', 0, true);
    // d claims at 0 and swallows: b at -3 has heard the touch already, while c, a and S get
    // nothing.
    EXPECT_EQ(heardOfADrag(), "bv dv d- d^ ");
}

TEST_F(Touching, RegisteringTwiceAndRemovingTwiceAreHarmless) {
    targeted('a', 0, false);
    Listener* twice = targeted('b', 1, false);
    touchDispatcher().addTargetedDelegate(twice, -1, true);
    // The first registration stands. Had the second, at -1, replaced it, b would come before a.
    EXPECT_EQ(heardOfADrag(), "av bv S1 ");
    touchDispatcher().removeDelegate(twice);
    touchDispatcher().removeDelegate(twice);
    EXPECT_EQ(heardOfADrag(), "av S1 ");
}

TEST_F(Touching, ADelegateMayCloseItselfUnderTheFinger) {
    const Weak<Listener> popup = targeted('a', 0, true);
    popup->closesItself = true;
    EXPECT_EQ(heardOfADrag(), "av a- a^ ");
    EXPECT_FALSE(popup);
    EXPECT_EQ(heardOfADrag(), "S1 ");
}

// Whether a delegate is registered is answered from a list of its own, which must follow every registration.
TEST_F(Touching, WhetherADelegateIsRegisteredFollowsTheHandlersThroughAnyChanges) {
    std::vector<Listener*> listeners;
    for (char name : {'a', 'b', 'c', 'd', 'e'}) {
        listeners.push_back(make<Listener>(name, false));
        m_scene->addChild(listeners.back());
    }
    std::mt19937 random(7);
    const auto pick = [&] { return listeners[random() % listeners.size()]; };
    for (int change = 0; change < 400; ++change) {
        const int priority = static_cast<int>(random() % 5) - 2;
        switch (random() % 4) {
            case 0: touchDispatcher().addTargetedDelegate(pick(), priority, random() % 2 == 0); break;
            case 1: touchDispatcher().addStandardDelegate(pick(), priority); break;
            case 2: touchDispatcher().setPriority(pick(), priority); break;
            default: touchDispatcher().removeDelegate(pick()); break;
        }
        // The list of handlers is the reference here, and the separate answer is compared with it
        // for every listener after every single change, so a failure names the change that broke
        // it.
        const std::vector<TouchDelegate*> all = touchDispatcher().delegates();
        for (const Listener* listener : listeners) {
            ASSERT_EQ(touchDispatcher().isRegistered(listener), std::ranges::count(all, listener) > 0)
                << listener->name << " after change " << change;
        }
    }
}

TEST_F(Touching, APinchArrivesAsTwoTouchesAtOnce) {
    g_heard.clear();
    desktop::pinch(2, [] {});
    // A single "S2" means one call with both touches, where two calls would give "S1 S1".
    EXPECT_EQ(g_heard, "S2 ");
}

}  // namespace
}  // namespace engine

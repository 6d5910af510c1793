// The `monkey` word: random taps and drags, mostly on what can be seen.

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <set>

#include "desktop/android/AndroidApp.h"
#include "desktop/main/Program.h"
#include "desktop/script/Finger.h"
#include "desktop/script/GameProbe.h"
#include "desktop/script/Player.h"
#include "desktop/script/Screen.h"
#include "game/core/Engine.h"
#include "game/core/PopupState.h"

namespace desktop {
namespace {

// Of a hundred events; the rest are taps on a control.
constexpr int kBlindTapShare = 20;
constexpr int kDragShare = 10;
constexpr int kPinchShare = 1;
// Of a hundred taps on a control, those that go to the one tried least in this popup state.
constexpr int kCuriousShare = 50;
constexpr int kLongestPauseFrames = 12;
constexpr int kDragSteps = 6;
// Controls drawn last belong to the topmost screen, so half of the aimed taps go to these.
constexpr int kTopmostControls = 6;
// So many events in one popup state other than play mean that nothing on screen leads back.
constexpr int kEventsUntilFrozen = 1500;

class Monkey {
public:
    // A monkey that goes on after a restart takes other turns than the one before it.
    Monkey(Player& player, int done)
        : m_player(player), m_chance(player.program().options().seed.value_or(0) + static_cast<unsigned>(done)) {}

    void act() {
        android::type("小貓");
        const int roll = below(100);
        if (roll < kPinchShare) {
            pinch(below(2) == 0 ? 0.7f : 1.4f, m_player.nextFrame());
        } else if (roll < kPinchShare + kDragShare) {
            const Point from = anywhere();
            drag(from, anywhere(), kDragSteps, m_player.nextFrame());
        } else {
            tap(roll < kPinchShare + kDragShare + kBlindTapShare ? anywhere() : aControl(), m_player.nextFrame());
        }
        for (int frames = below(kLongestPauseFrames); frames > 0; --frames) m_player.frame();
        watchForFreeze();
    }

    std::string statesSeen() const {
        std::string list;
        for (const long long state : m_statesSeen) list += format(" %lld", state);
        return list;
    }

private:
    int below(int bound) { return static_cast<int>(m_chance() % bound); }

    Point anywhere() {
        return {below(static_cast<int>(kWindowSize.width)), below(static_cast<int>(kWindowSize.height))};
    }

    Point aControl() {
        const std::vector<Sight> controls = Screen::look().controls;
        const int count = static_cast<int>(controls.size());
        if (count == 0) return anywhere();
        if (below(100) < kCuriousShare) return leastTried(controls);
        const int among = below(2) == 0 ? count : std::min(count, kTopmostControls);
        return controls[count - 1 - below(among)].rect.center();
    }

    // Chance alone seldom gets through a menu that any stray tap closes.
    Point leastTried(std::vector<Sight> controls) {
        std::ranges::shuffle(controls, m_chance);
        const auto tries = [this](const Sight& control) -> int& { return m_tries[{m_popup, control.text}]; };
        const Sight& chosen = *std::ranges::min_element(controls, {}, tries);
        ++tries(chosen);
        return chosen.rect.center();
    }

    void watchForFreeze() {
        const long long popup = probe::figure("popup");
        m_statesSeen.insert(popup);
        const bool playing = popup == static_cast<int>(GAME_POPUP_STATE::Play) && !probe::isBusy();
        m_eventsInState = std::exchange(m_popup, popup) == popup && !playing ? m_eventsInState + 1 : 0;
        if (m_eventsInState >= kEventsUntilFrozen) {
            throw std::runtime_error(
                format("frozen: %d events did not end popup state %lld", kEventsUntilFrozen, popup));
        }
    }

    Player& m_player;
    std::mt19937 m_chance;  // its own, so that the game's draws do not change its moves
    long long m_popup = 0;
    int m_eventsInState = 0;
    std::set<long long> m_statesSeen;
    std::map<std::pair<long long, std::string>, int> m_tries;  // by popup state and control
};

}  // namespace

// Kept over the restarts of one monkey.
constexpr char kEventsDone[] = "monkey-events";
constexpr char kStarts[] = "monkey-starts";

Command parseMonkey(Words& words) {
    return [events = words.integer("the number of events")](Player& player) {
        long long& done = player.remembered()[kEventsDone];
        long long& starts = player.remembered()[kStarts];
        Monkey monkey(player, static_cast<int>(done));
        for (; done < events && !director().hasEnded(); ++done) monkey.act();
        std::puts(format("monkey: %lld events, through the popup states%s", done, monkey.statesSeen()).c_str());
        // Some buttons close the game, as on a phone; a player then starts it again.
        if (done < events) {
            ++starts;
            player.program().close();
            player.restart({}, true);
        }
        std::puts(format("monkey: all %d events, in %lld starts after the first", events, starts).c_str());
        player.remembered().erase(kEventsDone);
        player.remembered().erase(kStarts);
    };
}

}  // namespace desktop

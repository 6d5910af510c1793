// The mini-game of one place as the map offers it: the recycling game at home, box stacking at the salon.
#pragma once

#include <algorithm>

#include "game/character/balloon/BalloonKind.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/scene/ScreenArguments.h"
#include "game/scene/Shorthands.h"

/// Greys out a button of the mini-games while it does nothing.
inline void tintUnless(bool enabled, Node* button) {
    if (button) button->setColor(enabled ? kWhite : Color{100, 100, 100});
}

class MiniGameOffer {
public:
    explicit MiniGameOffer(Place place) : m_home(place == Place::Home) {}

    MiniGameKind kind() const { return m_home ? MiniGameKind::Recycle : MiniGameKind::BoxStack; }
    int unlockLevel() const { return m_home ? unlock_level::kRecycleGame : unlock_level::kBoxGame; }
    bool isUnlocked() const { return m_player.getM_level() >= unlockLevel(); }
    int balloonKind() const { return m_home ? balloon::kRecycle : balloon::kBoxStack; }
    /// The recycle bin or the warehouse; null when the map has none.
    Furniture* object() const {
        return CFurnitureMng::sharedMng()->getFurniture(m_home ? m_player.get_recycleObjID()
                                                               : m_player.get_boxWarehouseObjID());
    }

    /// Seconds until another play is saved up.
    int interval() const { return m_home ? m_rules.recycle_time.front() : m_rules.box_time; }
    /// Both of the plays a day and of those saved up.
    int limit() const { return m_home ? m_rules.recycle_count : m_rules.box_count; }
    int playsToday() const { return m_home ? m_player.get_myRecycleGameCount() : m_player.get_myBoxStackGameCount(); }
    int stack() const { return m_home ? m_player.get_myRecycleStackCount() : m_player.get_myBoxGameStackCount(); }
    void setStack(int plays) const {
        m_home ? m_player.set_myRecycleStackCount(plays) : m_player.set_myBoxGameStackCount(plays);
    }
    void storeStack() const { settings().setInt(m_home ? "HOME_GAME_STACK" : "WORK_GAME_STACK", stack()); }
    bool hasPlaysLeft() const { return playsToday() < limit(); }
    int gamesInARow() const { return std::min(limit() - playsToday(), stack()); }
    /// Uses up a saved play, if there is one.
    void spendPlay() const { setStack(std::max(stack() - 1, 0)); }
    /// Counts and stores one more play of today.
    void countPlay() const;
    /// Drops the gold that a saved play is worth without a game.
    static void payInsteadOfGame();

private:
    bool m_home;
    ZamGameData& m_player = shorthand::player();
    const ZamRuleData& m_rules = shorthand::rules();
};

// Turns a pending level-up or work level-up into a request as soon as no popup is open.
#pragma once

#include "game/core/Property.h"
#include "game/data/Singleton.h"

class LevelUpManager : public Singleton<LevelUpManager> {
public:
    void init() { m_timer = 0; }
    // Drops whatever is pending or awaited.
    void reset();
    // Every frame while the player is at their own place.
    void LevelUp_update(float dt);

    PROPERTY(bool, M_bLevelUp, false);  // pending
    PROPERTY(bool, M_bWorkLevelUp, false);
    PROPERTY(bool, M_bLevelUpCallBackReceived, true);  // false while the request is in flight
    PROPERTY(bool, M_bWorkLevelUpCallBackReceived, true);

private:
    static void releaseDailyPopup();
    void checkTutorialLevelUp();
    void requestWorkLevelUp();
    void requestLevelUp(float dt);

    bool m_awaitingQuestReply = false;
    float m_timer = 0;  // seconds since the last attempt to send the level-up
};

// Owns the balloons through which friends care for each other's furniture.
#pragma once

#include <vector>

#include "game/core/Property.h"
#include "game/screens/social/CCareBalloon.h"

class Furniture;

class CCareMng {
public:
    using Balloons = std::vector<Ref<CCareBalloon>>;

    static CCareMng* sharedCareMng();

    void init();
    void ClearBalloonList() { clear(m_careBalloons); }
    void ClearProfileList() { clear(m_profileBalloons); }
    void ClearCareHomeList() {} // no care records are kept
    void ProcessReward_Profile();

    const Balloons& careBalloons() const { return m_careBalloons; }
    const Balloons& profileBalloons() const { return m_profileBalloons; }

    PROPERTY(bool, CareAllowed, true);
    /// The player has already cared at this friend's place today.
    PROPERTY(bool, IsMeCare, false);

    CCareBalloon* touchedBalloon();
    void addBalloonWithKind(Furniture* piece);
    bool addFriendHomeProfileWithKind(Furniture* piece);
    void addMyHomeProfileWithKind(Furniture* piece);

private:
    static void clear(Balloons& balloons);

    Balloons m_careBalloons;
    Balloons m_profileBalloons;
};

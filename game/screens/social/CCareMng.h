// Owns the balloons through which friends care for each other's furniture.
#pragma once

#include <vector>

#include "game/core/Property.h"
#include "game/screens/social/CCareBalloon.h"

class Furniture;

class CCareMng {
public:
    using Balloons = std::vector<Ref<CCareBalloon>>;

    /// For the one who cares, and for the one cared for.
    static constexpr int kCaresPerDay = 15;

    static CCareMng* sharedCareMng();

    void init();
    void ClearBalloonList() { clear(m_careBalloons); }
    void ClearProfileList() { clear(m_profileBalloons); }
    void ClearCareHomeList() {}  // no care records are kept

    /// Over a friend's piece that nobody has cared for.
    void addBalloonWithKind(Furniture* piece);
    /// Over a piece that somebody has cared for. True when that was the player.
    bool addFriendHomeProfileWithKind(Furniture* piece);
    void addMyHomeProfileWithKind(Furniture* piece) { addFriendHomeProfileWithKind(piece); }

    const Balloons& careBalloons() const { return m_careBalloons; }
    const Balloons& profileBalloons() const { return m_profileBalloons; }
    void setVisibleCareBalloon(bool visible);
    void setVisibleProfileBalloon(bool visible);

    /// The balloon whose care or claim is under way; null for none.
    CCareBalloon* touchedBalloon() const { return m_touched; }
    void setTouchedBalloon(CCareBalloon* balloon) { m_touched = balloon; }

    /// Claims the reward for a friend's care of the player's piece with that key.
    void addProcessReward_Profile(int furnitureKey);
    /// Sends the claims that are waiting.
    void ProcessReward_Profile();

    /// False while a confirmation or a care is under way.
    PROPERTY(bool, CareAllowed, true);
    /// The player has already cared at this friend's place today.
    PROPERTY(bool, IsMeCare, false);

private:
    static void clear(Balloons& balloons);

    Balloons m_careBalloons;
    Balloons m_profileBalloons;
    Weak<CCareBalloon> m_touched;
    std::vector<std::string> m_claims;
};

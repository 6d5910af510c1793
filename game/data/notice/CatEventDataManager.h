// The running cat event as the server reported it, and the tuning of its cats.
#pragma once

#include <array>
#include <string>

#include "game/core/Property.h"
#include "game/data/Singleton.h"

// The event numbers.
namespace cat_event {
inline constexpr int kCats = 1;
inline constexpr int kChristmas = 2;
inline constexpr int kMonkeys = 3;
}  // namespace cat_event

class CatEventDataManager : public Singleton<CatEventDataManager> {
public:
    static constexpr int kRewardSteps = 10;

    // Turns the start and end days, set as YYYYMMDD, into time texts and works out whether the event runs now.
    void setEventData();
    // Works out m_buffSecondsLeft and m_buffActive from the buff's end.
    void setBuffRemainTime();
    // Steps count from 0; others are ignored.
    void setRewardMaxPoint(int step, int points);
    void checkEventActive() {}
    // Forgets what the server reported; the tuning stays.
    void forgetEvent();

    PROPERTY(int, _iEventNumber, -1);
    PROPERTY(int, _iEventPoint, 0);
    PROPERTY(bool, _bIsCatEventActive, false);
    PROPERTY(std::string, _strEventStartTime, {});
    PROPERTY(std::string, _strEventEndTime, {});
    PROPERTY(bool, _bIsCatOnMap, false);
    PROPERTY(int, _iActiveCatKind, 0);
    PROPERTY(std::string, _strEventBuffEndTime, "0");
    int m_buffSecondsLeft = 0;
    bool m_buffActive = false;
    std::array<int, kRewardSteps> m_rewardMaxPoints{};

    PROPERTY(int, _iCheckTime, 240);
    PROPERTY(int, _iCreateRate, 100);
    PROPERTY(int, _iCatchRateNormal, 80);
    PROPERTY(int, _iCatchRateSpecial, 50);
    PROPERTY(int, _iGoldCatNormal, 90);    // the gold cat's rate without the buff
    PROPERTY(int, _iGoldCatBuffTime, 50);  // and with it
};

/*
 * Works out from stored time strings whether the cat event is running and how long its buff lasts.
 * setEventData rewrites the start and end times in place, so both must be set afresh before each
 * call.
 */
#include "game/data/notice/CatEventDataManager.h"

#include <algorithm>

#include "game/core/ZamUtility.h"

constexpr std::size_t kCenturyDigits = 2;
constexpr std::size_t kDayDigits = 6;

void CatEventDataManager::setEventData() {
    set_bIsCatEventActive(false);
    const std::string start = get_strEventStartTime();
    const std::string end = get_strEventEndTime();
    // substr throws when it starts past the end of the string, so shorter times leave the event
    // inactive.
    if (start.size() < kCenturyDigits || end.size() < kCenturyDigits) return;

    // The first two digits are dropped and six kept, so YYYYMMDD becomes YYMMDD000000, the first
    // second of that day.
    set_strEventStartTime(start.substr(kCenturyDigits, kDayDigits) + "000000");
    set_strEventEndTime(end.substr(kCenturyDigits, kDayDigits) + "235959");
    set_bIsCatEventActive(ZamUtility::calcRemainTimeForSec(get_strEventStartTime()) < 0 &&
                          ZamUtility::calcRemainTimeForSec(get_strEventEndTime()) > 0);
}

void CatEventDataManager::setBuffRemainTime() {
    const std::string end = get_strEventBuffEndTime();
    // An end of "0" means no buff, and an end already past counts as 0 seconds, not a negative
    // number.
    m_buffSecondsLeft = end == "0" ? 0 : static_cast<int>(std::max(0LL, ZamUtility::calcRemainTimeForSec(end)));
    m_buffActive = m_buffSecondsLeft > 0;
}

void CatEventDataManager::setRewardMaxPoint(int step, int points) {
    if (step >= 0 && step < kRewardSteps) m_rewardMaxPoints[step] = points;
}

void CatEventDataManager::forgetEvent() {
    set_iEventNumber(-1);
    set_iEventPoint(0);
    set_bIsCatEventActive(false);
    set_bIsCatOnMap(false);
    set_strEventBuffEndTime("0");
    // Must follow the reset of the end time, from which it clears the seconds left and the active
    // flag.
    setBuffRemainTime();
}

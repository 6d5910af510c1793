/*
 * Picks the notices whose period includes today and decides whether to offer them, using the
 * device's local date. The player's choice is kept together with the day it belongs to, so it
 * lapses when the day changes.
 */
#include "game/app/title/TodaysNotices.h"

#include "game/core/Engine.h"
#include "game/core/Text.h"

namespace {
constexpr const char* kNoticeDayKey = "NOTICE";
}

std::tm localToday() {
    const std::time_t now = Clock::seconds();
    std::tm today{};
    localtime_r(&now, &today);
    return today;
}

NoticeDataManager::List todaysNotices() {
    const std::tm date = localToday();
    char text[sizeof "YYMMDD"];
    std::strftime(text, sizeof text, "%y%m%d", &date);
    // Year, month and day in two digits each compare correctly as one number: the 5th of March in
    // year 31 becomes 310305. Both the first and the last day of a notice count as running.
    return NoticeDataManager::getInstance()->listIf(
        [today = leadingInt(text)](const NoticeData& notice) { return notice.start <= today && today <= notice.end; });
}

bool offerNoticesToday() {
    const int day = localToday().tm_mday;
    const int view = settings().getInt(kNoticeViewKey);
    // After a refusal on the 14th, another call that day returns false. On the 15th the stored day
    // differs, so the choice is reset to show and the notices are offered again.
    if (settings().getInt(kNoticeDayKey) == day && view != kNoticeViewUnset && view != kNoticeViewShow) return false;
    settings().setInt(kNoticeDayKey, day);
    settings().setInt(kNoticeViewKey, kNoticeViewShow);
    settings().flush();
    return true;
}

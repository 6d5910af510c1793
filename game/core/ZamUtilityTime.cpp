/*
 * Does date arithmetic on texts of two-digit fields, from year to second. Texts are cut into
 * fields and turned into seconds through the local calendar, then compared with another text, the
 * Clock or the server time in the player data. Which of those two clocks a function uses matters,
 * as they need not agree.
 */
#include "game/core/ZamUtility.h"
#include "game/data/player/ZamGameData.h"

#include <ctime>

namespace {

// The order is the field's place in the text, so it must not change.
enum Field { Year, Month, Day, Hour, Minute, Second };

constexpr std::size_t kFieldDigits = 2;
constexpr std::size_t kDateDigits = 6;
constexpr int kYearsFrom1900To2000 = 100;
constexpr int kMinutesBetweenCleanings = 120;

int fieldOf(std::string_view text, Field field) {
    // In "240315093045", Minute is field 4, starts at offset 8 and reads 30.
    return leadingInt(spliteStr(text, field * kFieldDigits, kFieldDigits));
}

int minuteOfDay(std::string_view text) { return fieldOf(text, Hour) * 60 + fieldOf(text, Minute); }

std::string_view dateOf(std::string_view text) { return text.substr(0, kDateDigits); }

std::string_view serverTime() { return ZamGameData::sharedData()->m_serverDate; }

}  // namespace

long long ZamUtility::getCurrentTime() { return Clock::milliseconds(); }

long long ZamUtility::getCurrentTimeSecond() { return getCurrentTime() / 1000; }

long long ZamUtility::calcTotalSec(std::string_view text) {
    std::tm calendar{};
    // tm_year counts from 1900, so 24 becomes 124 for 2024; tm_mon counts from 0, so March is 2.
    calendar.tm_year = fieldOf(text, Year) + kYearsFrom1900To2000;
    calendar.tm_mon = fieldOf(text, Month) - 1;
    calendar.tm_mday = fieldOf(text, Day);
    calendar.tm_hour = fieldOf(text, Hour);
    calendar.tm_min = fieldOf(text, Minute);
    calendar.tm_sec = fieldOf(text, Second);
    // Leaves it to mktime to work out whether daylight saving applies on that date.
    calendar.tm_isdst = -1;
    return std::mktime(&calendar);
}

long long ZamUtility::calcRemainTimeForSec(std::string_view text) {
    return calcTotalSec(text) - getCurrentTimeSecond();
}

// Positive while the time is still ahead of the server's, negative once it has passed.
long long ZamUtility::calcRemainTime(std::string_view text) { return calcTotalSec(text) - calcTotalSec(serverTime()); }

int ZamUtility::calcDateTimeInterval(std::string_view from, std::string_view to) {
    return static_cast<int>(calcTotalSec(to) - calcTotalSec(from));
}

bool ZamUtility::IsSameTodayWithOtherDay(std::string_view text) { return dateOf(text) == dateOf(serverTime()); }

bool ZamUtility::IsToday(std::string_view text) { return leadingInt(dateOf(text)) == leadingInt(dateOf(serverTime())); }

bool ZamUtility::CheckCleanDate(std::string_view text) {
    if (text.size() < kFieldDigits) return true;
    const std::string_view now = serverTime();
    if (now.empty()) return false;
    // Another month or day is enough by itself. On the same day, 09:50 to 11:50 is 710 - 590 = 120
    // minutes and gives true; 11:49 gives false.
    return fieldOf(now, Month) != fieldOf(text, Month) || fieldOf(now, Day) != fieldOf(text, Day) ||
           minuteOfDay(now) - minuteOfDay(text) >= kMinutesBetweenCleanings;
}

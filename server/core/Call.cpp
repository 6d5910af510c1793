#include "server/core/Call.h"

namespace server {

std::string timeText(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    char digits[sizeof "YYYYMMDDhhmmss"] = {};
    std::strftime(digits, sizeof digits, "%Y%m%d%H%M%S", &local);
    constexpr int kCenturyDigits = 2;
    return digits + kCenturyDigits;
}

std::string dayText(std::time_t time) { return timeText(time).substr(0, std::string_view("YYMMDD").size()); }

std::int64_t dayNumber(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return (time + local.tm_gmtoff) / kSecondsPerDay;
}

std::string secretDigits(int count) {
    std::random_device source;
    std::string digits;
    for (int place = 0; place < count; ++place) {
        digits += static_cast<char>(std::uniform_int_distribution<int>(place == 0 ? '1' : '0', '9')(source));
    }
    return digits;
}

Player Call::owner(const Argument& userId) {
    std::optional<Player> found = Player::withId(db, userId.integer());
    require(found.has_value(), RetCode::NotFound);
    return *found;
}

}  // namespace server

/*
 * Supplies handlers with time stamps, random digits, hashes and the lookup of players. The time
 * helpers follow the process's local time zone, so a day turns at local midnight. memberNo and
 * member mirror each other: the session's player goes by social id, others by their number.
 */
#include "server/core/Call.h"

#include <cryptopp/filters.h>
#include <cryptopp/hex.h>
#include <cryptopp/sha.h>

namespace server {

std::string timeText(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    char digits[sizeof "YYYYMMDDhhmmss"] = {};
    std::strftime(digits, sizeof digits, "%Y%m%d%H%M%S", &local);
    // Drops the century: 20240305140709 becomes 240305140709.
    constexpr int kCenturyDigits = 2;
    return digits + kCenturyDigits;
}

std::string dayText(std::time_t time) { return timeText(time).substr(0, std::string_view("YYMMDD").size()); }

std::int64_t dayNumber(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    // Adding the offset before dividing moves the boundary to local midnight: at UTC+9, second
    // 54000 gives 86400 / 86400, day 1.
    return (time + local.tm_gmtoff) / kSecondsPerDay;
}

int dayOfWeek(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local.tm_wday + 1;
}

std::string secretDigits(int count) {
    std::random_device source;
    std::string digits;
    for (int place = 0; place < count; ++place) {
        // Drawn from the random device, not from a Call's seedable generator, so a fixed seed
        // cannot repeat them.
        digits += static_cast<char>(std::uniform_int_distribution<int>(place == 0 ? '1' : '0', '9')(source));
    }
    return digits;
}

std::string sha256Text(std::string_view text) {
    std::string digest;
    CryptoPP::SHA256 hash;
    CryptoPP::StringSource(reinterpret_cast<const CryptoPP::byte*>(text.data()), text.size(), true,
                           new CryptoPP::HashFilter(hash, new CryptoPP::HexEncoder(new CryptoPP::StringSink(digest))));
    return digest;
}

Player Call::owner(const Argument& userId) {
    std::optional<Player> found = Player::withId(db, userId.integer());
    require(found.has_value(), RetCode::NotFound);
    return *found;
}

std::string Call::memberNo(const Player& other) {
    return hasPlayer() && other.id == player().id ? other.socialId : std::to_string(other.id);
}

Player Call::member(const Argument& memberNo) {
    constexpr std::size_t kLongestNumber = 9;
    const std::string text = memberNo.text();
    if (hasPlayer() && text == player().socialId) return player();
    // Nine digits reach at most 999999999, which fits an int, so std::stoi cannot throw.
    const bool isNumber =
        !text.empty() && text.size() <= kLongestNumber && text.find_first_not_of("0123456789") == std::string::npos;
    std::optional<Player> found = isNumber ? Player::withId(db, std::stoi(text)) : std::nullopt;
    require(found.has_value(), RetCode::NotFound);
    return *found;
}

}  // namespace server

// Slows whoever guesses at logins: each address may make so many attempts at once, and then one more every so
// often. All of loopback counts as one address, since a client there may take any of its addresses.
#pragma once

#include <ctime>
#include <map>
#include <string>

namespace server {

class GuessBudget {
public:
    static constexpr double kBurst = 500;
    static constexpr double kPerSecond = 2;

    // Whether that address may try now.
    bool allows(const std::string& address, std::time_t now);
    // It made an attempt that counts.
    void charge(const std::string& address, std::time_t now);

private:
    struct Bucket {
        double attemptsLeft = kBurst;
        std::time_t at = 0;
    };

    Bucket& bucketOf(const std::string& address, std::time_t now);

    std::map<std::string, Bucket> m_buckets;
};

}  // namespace server

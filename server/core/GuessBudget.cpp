/*
 * Limits attempts with one bucket of credit for each address. Both allows() and charge() go
 * through bucketOf(), which adds what time has earned before either looks at it; allows() takes
 * nothing, so the caller must charge. Nothing here locks: GameService::reply makes both calls
 * under its mutex.
 */
#include "server/core/GuessBudget.h"

#include <algorithm>
#include <iterator>

namespace server {
namespace {

constexpr std::size_t kMostAddresses = 10'000;

std::string groupOf(const std::string& address) {
    return address.starts_with("127.") || address == "::1" ? "loopback" : address;
}

}  // namespace

bool GuessBudget::allows(const std::string& address, std::time_t now) {
    return bucketOf(address, now).attemptsLeft >= 1;
}

void GuessBudget::charge(const std::string& address, std::time_t now) {
    Bucket& bucket = bucketOf(address, now);
    bucket.attemptsLeft = std::max(0.0, bucket.attemptsLeft - 1);
}

GuessBudget::Bucket& GuessBudget::bucketOf(const std::string& address, std::time_t now) {
    // Full buckets tell nothing, so they are the first to go when there are too many.
    if (m_buckets.size() >= kMostAddresses) {
        std::erase_if(m_buckets, [now](const auto& entry) {
            return entry.second.attemptsLeft + kPerSecond * double(now - entry.second.at) >= kBurst;
        });
        if (m_buckets.size() >= kMostAddresses) m_buckets.erase(m_buckets.begin());
    }
    Bucket& bucket = m_buckets.try_emplace(groupOf(address), Bucket{kBurst, now}).first->second;
    // An empty bucket holds 60 after 30 seconds and is full at 500 after 250. A clock that steps
    // back adds nothing and leaves `at` alone, so no second is credited twice.
    const double refilled = kPerSecond * double(std::max<std::time_t>(now - bucket.at, 0));
    bucket.attemptsLeft = std::min(kBurst, bucket.attemptsLeft + refilled);
    bucket.at = std::max(bucket.at, now);
    return bucket;
}

}  // namespace server

// The one source of time and the one source of chance. Both are safe on any thread.
#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

class Clock {
public:
    // Seconds since the epoch.
    static double now();
    static std::time_t seconds();
    static std::int64_t milliseconds();

    // From here on time stands still but for `advance`.
    static void simulate(double startTime);
    static void advance(double seconds);
    static bool isSimulated();

    // Simulated time runs no faster than real time while a Hold lives. Whoever hands work to a thread creates one on
    // the main thread, lets it travel with the job, and drops it once the result can be polled.
    class Hold {
    public:
        Hold();
        Hold(const Hold&) : Hold() {}
        Hold& operator=(const Hold&) = default;
        ~Hold();
    };
    // False when a Hold was still alive after that many real seconds.
    static bool waitUntilFree(double realSeconds);
};

class Random {
public:
    static void seed(std::uint32_t seed);
    // 0 to INT_MAX.
    static int next();
    // 0 to bound - 1; 0 when the bound is not positive.
    static int below(int bound);
    // Both ends included; `low` when the range is empty.
    static int between(int low, int high);
    // 0 up to but not including 1.
    static float unit();
};

}  // namespace engine

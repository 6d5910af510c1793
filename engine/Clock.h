// The one source of time and the one source of chance. Both are safe on any thread.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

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

    // A place in the order in which work was handed to other threads, with the game time at which it was. Taken on
    // the main thread when the work is handed out.
    class Ticket {
    public:
        // A reply is what a server sends back, which a slow line delays; other work is done on this device.
        enum class Kind { Work, Reply };
        explicit Ticket(Kind kind = Kind::Work);
        // Makes a result of that work visible to the game. In real time it runs at once, on the caller's thread.
        // Simulated, it runs on the main thread at the start of a frame, after the results of work handed out earlier,
        // so that how fast threads and transfers go never changes what a game sees.
        void handOver(std::function<void()> result) const;

    private:
        std::uint64_t m_place;
        double m_time;
        Kind m_kind;
    };

    // Simulated time runs no faster than real time while a Hold lives. Whoever hands work to a thread creates one on
    // the main thread, lets it travel with the job, hands its result over, and drops it.
    class Hold : public Ticket {
    public:
        Hold();
        Hold(const Hold& other);
        Hold& operator=(const Hold&) = default;
        ~Hold();
    };
    // Held work that pauses for game time drops its Hold meanwhile and keeps an Alarm for the end of the pause. From
    // the frame that reaches that time, the Alarm holds the clock as a Hold would, till it is gone: so the work goes
    // on at the same frame however late its thread wakes. The thread takes its Hold again before dropping the Alarm.
    class Alarm {
    public:
        explicit Alarm(double gameTime);
        Alarm(const Alarm&) = delete;
        Alarm& operator=(const Alarm&) = delete;
        ~Alarm();

    private:
        double m_time;
    };
    // False when a Hold, or an Alarm whose time has come, was still alive after that many real seconds.
    static bool waitUntilFree(double realSeconds);
    // Simulated: runs the results handed over so far whose time has come, in the order their work was handed out.
    static void deliverResults();
    // Simulated: a reply reaches the game that many game seconds after it was asked for, as over a slow line.
    static void setLatency(double seconds);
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

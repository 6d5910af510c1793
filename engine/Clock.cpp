/*
 * Supplies game time, read from the system clock or stepped by hand, and holds back the results of
 * other threads while time is simulated. A ticket takes a place and a time when work is handed
 * out; its result then waits in a shared list until `deliverResults` finds its time reached and
 * runs it. Holds and alarms share one mutex and one condition variable, on which `waitUntilFree`
 * blocks. Random numbers come from one generator behind a mutex of its own.
 */
#include "engine/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <random>
#include <set>
#include <vector>

namespace engine {
namespace {

std::atomic<bool> g_simulated{false};
std::atomic<double> g_simulatedNow{0};

struct Holds {
    std::mutex mutex;
    std::condition_variable freed;
    int count = 0;
    // A multiset, since several alarms may be set for the same time.
    std::multiset<double> alarms;
};

Holds& holds() {
    // Never deleted, so a thread that drops its Hold during shutdown still finds the mutex.
    static auto& state = *new Holds;
    return state;
}

// Results handed over by other threads, waiting for the main thread.
struct Results {
    struct Result {
        std::uint64_t place;
        double due;
        std::function<void()> run;
        bool isReply = false;
    };
    std::mutex mutex;
    std::vector<Result> waiting;
    double latency = 0;
};

Results& results() {
    static auto& state = *new Results;
    return state;
}

std::atomic<std::uint64_t> g_nextPlace{0};

std::mutex g_randomMutex;

std::mt19937& generator() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

}  // namespace

double Clock::now() {
    if (g_simulated) return g_simulatedNow;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::time_t Clock::seconds() { return static_cast<std::time_t>(now()); }

std::int64_t Clock::milliseconds() { return static_cast<std::int64_t>(now() * 1000); }

void Clock::simulate(double startTime) {
    // The time is stored before the switch, so a thread that sees simulation on does not read the
    // time from before.
    g_simulatedNow = startTime;
    g_simulated = true;
}

void Clock::advance(double seconds) { g_simulatedNow += seconds; }

bool Clock::isSimulated() { return g_simulated; }

Clock::Ticket::Ticket(Kind kind) : m_place(g_nextPlace++), m_time(now()), m_kind(kind) {}

void Clock::Ticket::handOver(std::function<void()> result) const {
    if (!g_simulated) return result();
    const std::lock_guard lock(results().mutex);
    auto& waiting = results().waiting;
    const bool isReply = m_kind == Kind::Reply;
    // With a latency of 0.2 a reply asked for at 10.0 is due at 10.2. Other work is due at the
    // time it was handed out, so the next delivery takes it.
    double due = m_time + (isReply ? results().latency : 0);
    // One line carries the requests one after another, so a reply never overtakes one asked for before it, even when
    // the line grew faster in between.
    for (Results::Result& other : waiting) {
        if (!isReply || !other.isReply) continue;
        // If the reply before this one is due at 10.5 and this one at 10.2, this one moves to
        // 10.5; the order of places then settles the tie. The next line does the same for later
        // replies that were handed over first.
        if (other.place < m_place) due = std::max(due, other.due);
        if (other.place > m_place) other.due = std::max(other.due, due);
    }
    waiting.push_back({m_place, due, std::move(result), isReply});
}

Clock::Hold::Hold() {
    const std::lock_guard lock(holds().mutex);
    ++holds().count;
}

// The copy keeps the place and time of the original and only adds to the count.
Clock::Hold::Hold(const Hold& other) : Ticket(other) {
    const std::lock_guard lock(holds().mutex);
    ++holds().count;
}

Clock::Hold::~Hold() {
    const std::lock_guard lock(holds().mutex);
    if (--holds().count == 0) holds().freed.notify_all();
}

Clock::Alarm::Alarm(double gameTime) : m_time(gameTime) {
    const std::lock_guard lock(holds().mutex);
    holds().alarms.insert(gameTime);
}

Clock::Alarm::~Alarm() {
    const std::lock_guard lock(holds().mutex);
    // Erased through an iterator, as erasing by value would take out other alarms set for the same
    // time.
    holds().alarms.erase(holds().alarms.find(m_time));
    holds().freed.notify_all();
}

bool Clock::waitUntilFree(double realSeconds) {
    std::unique_lock lock(holds().mutex);
    return holds().freed.wait_for(lock, std::chrono::duration<double>(realSeconds), [] {
        // At 5.0 an alarm for 5.5 does not block; from 5.5 on it does, until it is destroyed.
        return holds().count == 0 && (holds().alarms.empty() || *holds().alarms.begin() > now());
    });
}

void Clock::deliverResults() {
    // Due results are moved out under the lock and run after it is released, so a result may
    // itself hand over another, which waits for the next call.
    std::vector<Results::Result> due;
    {
        const std::lock_guard lock(results().mutex);
        auto& waiting = results().waiting;
        const auto firstDue = std::stable_partition(waiting.begin(), waiting.end(),
                                                    [](const Results::Result& result) { return result.due > now(); });
        due.assign(std::make_move_iterator(firstDue), std::make_move_iterator(waiting.end()));
        waiting.erase(firstDue, waiting.end());
    }
    std::ranges::stable_sort(due, {}, &Results::Result::place);
    for (const Results::Result& result : due) result.run();
}

void Clock::setLatency(double seconds) {
    const std::lock_guard lock(results().mutex);
    results().latency = seconds;
}

void Random::seed(std::uint32_t seed) {
    const std::lock_guard lock(g_randomMutex);
    generator().seed(seed);
}

int Random::next() {
    const std::lock_guard lock(g_randomMutex);
    // The mask drops the top bit of the 32, so the number is never negative.
    return static_cast<int>(generator()() & INT_MAX);
}

int Random::below(int bound) { return bound > 0 ? next() % bound : 0; }

int Random::between(int low, int high) {
    if (high <= low) return low;
    // Counted in 64 bits, as the size of a wide range overflows an int. For 3 to 6 the remainder
    // by 4 is 0 to 3.
    return static_cast<int>(low + next() % (std::int64_t{high} - low + 1));
}

float Random::unit() {
    constexpr int kSteps = 1 << 24;  // as many as a float tells apart
    return static_cast<float>(below(kSteps)) / kSteps;
}

}  // namespace engine

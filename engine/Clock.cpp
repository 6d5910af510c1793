#include "engine/Clock.h"

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <random>

namespace engine {
namespace {

std::atomic<bool> g_simulated{false};
std::atomic<double> g_simulatedNow{0};

struct Holds {
    std::mutex mutex;
    std::condition_variable freed;
    int count = 0;
};

Holds& holds() {
    static auto& state = *new Holds;
    return state;
}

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
    g_simulatedNow = startTime;
    g_simulated = true;
}

void Clock::advance(double seconds) { g_simulatedNow += seconds; }

bool Clock::isSimulated() { return g_simulated; }

Clock::Hold::Hold() {
    const std::lock_guard lock(holds().mutex);
    ++holds().count;
}

Clock::Hold::~Hold() {
    const std::lock_guard lock(holds().mutex);
    if (--holds().count == 0) holds().freed.notify_all();
}

bool Clock::waitUntilFree(double realSeconds) {
    std::unique_lock lock(holds().mutex);
    return holds().freed.wait_for(lock, std::chrono::duration<double>(realSeconds), [] { return holds().count == 0; });
}

void Random::seed(std::uint32_t seed) {
    const std::lock_guard lock(g_randomMutex);
    generator().seed(seed);
}

int Random::next() {
    const std::lock_guard lock(g_randomMutex);
    return static_cast<int>(generator()() & INT_MAX);
}

int Random::below(int bound) { return bound > 0 ? next() % bound : 0; }

int Random::between(int low, int high) {
    if (high <= low) return low;
    return static_cast<int>(low + next() % (std::int64_t{high} - low + 1));
}

float Random::unit() {
    constexpr int kSteps = 1 << 24;  // as many as a float tells apart
    return static_cast<float>(below(kSteps)) / kSteps;
}

}  // namespace engine

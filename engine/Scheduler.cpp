#include "engine/Scheduler.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/Multimaps.h"

namespace engine {
namespace {

// Sixty frames of 1/60 s must count as a whole second, whatever the rounding.
constexpr float kTolerance = 1e-4f;

}  // namespace

// What a frame reads of a timer, one timer right after another and in few bytes: a crowd's frame walks a thousand
// of them, which so fill a few hundred lines of memory rather than a line each.
struct Scheduler::Due {
    // Read as one byte by the walk, which for most timers finds none of them set.
    enum Mark : std::uint8_t {
        kCancelled = 1,
        kPaused = 2,
        kWatched = 4,  // the lifeline tells whether the target lives
    };
    double elapsed = 0;
    void* target;
    float interval;
    std::uint16_t method;  // in m_methods
    std::uint8_t marks;
};

// What finding a timer by its target reads, which stays where it is while the walked list closes up behind it.
struct Scheduler::Timer {
    std::size_t slot;  // its place in the walked list
    Lifeline lifeline;
    const void* key;
};

bool Scheduler::isLive(std::size_t slot) const {
    const Due& due = m_due[slot];
    return (due.marks & Due::kCancelled) == 0 && ((due.marks & Due::kWatched) == 0 || m_timers[slot]->lifeline.alive());
}

std::uint16_t Scheduler::methodOf(Call call, const Selector& selector) {
    std::array<char, sizeof(Call) + sizeof(Selector)> key;
    std::memcpy(key.data(), &call, sizeof call);
    std::memcpy(key.data() + sizeof call, selector.data(), selector.size());
    if (const auto known = m_methodIndex.find(key); known != m_methodIndex.end()) return known->second;
    if (m_methods.size() > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("more timed methods than a timer can name");
    const auto index = static_cast<std::uint16_t>(m_methods.size());
    m_methods.push_back({call, selector});
    m_methodIndex.emplace(key, index);
    return index;
}

void Scheduler::add(const void* key, const Object* object, const Selector& selector, float interval, bool paused,
                    End end, void* target, Call call) {
    if (Timer* timer = find(key, selector)) {
        m_due[timer->slot].interval = interval;
        return;
    }
    const bool watched = object && end == End::Watched;
    m_due.push_back({.target = target,
                     .interval = interval,
                     .method = methodOf(call, selector),
                     .marks = static_cast<std::uint8_t>((paused ? Due::kPaused : 0) | (watched ? Due::kWatched : 0))});
    m_timers.push_back(std::make_unique<Timer>(
        Timer{.slot = m_timers.size(), .lifeline = Lifeline(watched ? object : nullptr), .key = key}));
    m_byTarget.emplace(key, m_timers.back().get());
}

Scheduler::Timer* Scheduler::find(const void* key, const Selector& selector) const {
    for (auto [entry, end] = m_byTarget.equal_range(key); entry != end; ++entry) {
        const std::size_t slot = entry->second->slot;
        if (m_methods[m_due[slot].method].selector == selector && isLive(slot)) return entry->second;
    }
    return nullptr;
}

void Scheduler::remove(const void* key, const Selector& selector) {
    if (Timer* timer = find(key, selector)) {
        m_due[timer->slot].marks |= Due::kCancelled;
        m_anyEnded = true;
    }
}

void Scheduler::removeAll(const void* key) {
    for (auto [entry, end] = m_byTarget.equal_range(key); entry != end; ++entry) {
        m_due[entry->second->slot].marks |= Due::kCancelled;
        m_anyEnded = true;
    }
}

void Scheduler::pause(const void* key, bool paused) {
    for (auto [entry, end] = m_byTarget.equal_range(key); entry != end; ++entry) {
        std::uint8_t& marks = m_due[entry->second->slot].marks;
        marks = static_cast<std::uint8_t>(paused ? marks | Due::kPaused : marks & ~Due::kPaused);
    }
}

void Scheduler::tick(float elapsed) {
    // Timers that a callback adds start with the next frame; those it removes are only marked until the sweep.
    // A frame walks the timers once: the sweep walks them again only after a timer was seen or marked ended, which
    // most frames none is. A target that dies in this frame behind the walk is swept in the next. A callback may add
    // timers, and so move the list: each is read from it afresh.
    const std::size_t count = m_due.size();
    for (std::size_t i = 0; i < count; ++i) {
        Due& due = m_due[i];
        if (due.marks != 0) {
            if (!isLive(i)) {
                m_anyEnded = true;
                continue;
            }
            if ((due.marks & Due::kPaused) != 0) continue;
        }
        due.elapsed += elapsed;
        if (due.elapsed + kTolerance < due.interval) continue;
        // A callback may add timers of a method new to the table, and so move it: the call reads the selector
        // before it calls the method.
        const Method& method = m_methods[due.method];
        method.call(due.target, method.selector, static_cast<float>(std::exchange(due.elapsed, 0)));
    }
    if (std::exchange(m_anyEnded, false)) sweep();
}

void Scheduler::sweep() {
    closeUp(
        m_due, m_timers, [this](std::size_t slot) { return !isLive(slot); },
        [this](const std::unique_ptr<Timer>& timer) { eraseEntry(m_byTarget, timer->key, timer.get()); });
}

Scheduler& scheduler() {
    static auto& instance = *new Scheduler;
    return instance;
}

}  // namespace engine

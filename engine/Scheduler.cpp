#include "engine/Scheduler.h"

#include <bit>
#include <cstdint>

#include "engine/Multimaps.h"

namespace engine {
namespace {

// Sixty frames of 1/60 s must count as a whole second, whatever the rounding.
constexpr float kTolerance = 1e-4f;

}  // namespace

// What a frame reads of a timer, one timer right after another: a crowd's frame walks a thousand of them, which so
// fill fewer lines of memory than the timers do, each a line of its own.
struct Scheduler::Due {
    // Read as one word by the walk, which for most timers finds none of them set.
    struct Marks {
        bool cancelled = false;
        bool paused = false;
        bool watched = false;  // the lifeline tells whether the target lives
        bool unused = false;
        bool any() const { return std::bit_cast<std::uint32_t>(*this) != 0; }
    };
    double elapsed = 0;
    float interval;
    Marks marks;
    Call call;
    void* target;
    const Object* object;  // held while it fires
    Selector selector;
};

// What finding a timer by its target reads, which stays where it is while the walked list closes up behind it.
struct Scheduler::Timer {
    std::size_t slot;  // its place in the walked list
    Lifeline lifeline;
    const void* key;
};

bool Scheduler::isLive(std::size_t slot) const {
    const Due& due = m_due[slot];
    return !due.marks.cancelled && (!due.marks.watched || m_timers[slot]->lifeline.alive());
}

void Scheduler::add(const void* key, const Object* object, const Selector& selector, float interval, bool paused,
                    End end, void* target, Call call) {
    if (Timer* timer = find(key, selector)) {
        m_due[timer->slot].interval = interval;
        return;
    }
    const bool watched = object && end == End::Watched;
    m_due.push_back({.interval = interval,
                     .marks = {.paused = paused, .watched = watched},
                     .call = call,
                     .target = target,
                     .object = object,
                     .selector = selector});
    m_timers.push_back(std::make_unique<Timer>(
        Timer{.slot = m_timers.size(), .lifeline = Lifeline(watched ? object : nullptr), .key = key}));
    m_byTarget.emplace(key, m_timers.back().get());
}

Scheduler::Timer* Scheduler::find(const void* key, const Selector& selector) const {
    for (auto [entry, end] = m_byTarget.equal_range(key); entry != end; ++entry) {
        const std::size_t slot = entry->second->slot;
        if (m_due[slot].selector == selector && isLive(slot)) return entry->second;
    }
    return nullptr;
}

void Scheduler::remove(const void* key, const Selector& selector) {
    if (Timer* timer = find(key, selector)) {
        m_due[timer->slot].marks.cancelled = true;
        m_anyEnded = true;
    }
}

void Scheduler::removeAll(const void* key) {
    for (auto [entry, end] = m_byTarget.equal_range(key); entry != end; ++entry) {
        m_due[entry->second->slot].marks.cancelled = true;
        m_anyEnded = true;
    }
}

void Scheduler::pause(const void* key, bool paused) {
    for (auto [entry, end] = m_byTarget.equal_range(key); entry != end; ++entry)
        m_due[entry->second->slot].marks.paused = paused;
}

void Scheduler::tick(float elapsed) {
    // Timers that a callback adds start with the next frame; those it removes are only marked until the sweep.
    // A frame walks the timers once: the sweep walks them again only after a timer was seen or marked ended, which
    // most frames none is. A target that dies in this frame behind the walk is swept in the next. A callback may add
    // timers, and so move the list: each is read from it afresh.
    const std::size_t count = m_due.size();
    for (std::size_t i = 0; i < count; ++i) {
        Due& due = m_due[i];
        if (due.marks.any()) {
            if (!isLive(i)) {
                m_anyEnded = true;
                continue;
            }
            if (due.marks.paused) continue;
        }
        due.elapsed += elapsed;
        if (due.elapsed + kTolerance < due.interval) continue;
        const Hold target(due.object);
        due.call(due.target, due.selector, static_cast<float>(std::exchange(due.elapsed, 0)));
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

#include "engine/Scheduler.h"

#include "engine/Multimaps.h"

namespace engine {
namespace {

// Sixty frames of 1/60 s must count as a whole second, whatever the rounding.
constexpr float kTolerance = 1e-4f;

}  // namespace

// What a frame reads of every timer comes first: a crowd's frame walks a thousand of them.
struct alignas(kCacheLine) Scheduler::Timer {
    bool cancelled = false;
    bool paused;
    bool watched;  // the lifeline tells whether the target lives
    float interval;
    double elapsed = 0;
    Call call;
    void* target;
    const Object* object;
    Selector selector;
    Lifeline lifeline;
    const void* key;

    bool isLive() const { return !cancelled && (!watched || lifeline.alive()); }
};

void Scheduler::add(const void* key, const Object* object, const Selector& selector, float interval, bool paused,
                    End end, void* target, Call call) {
    if (Timer* timer = find(key, selector)) {
        timer->interval = interval;
        return;
    }
    const bool watched = object && end == End::Watched;
    m_timers.push_back(std::make_shared<Timer>(Timer{.paused = paused,
                                                     .watched = watched,
                                                     .interval = interval,
                                                     .call = call,
                                                     .target = target,
                                                     .object = object,
                                                     .selector = selector,
                                                     .lifeline = Lifeline(watched ? object : nullptr),
                                                     .key = key}));
    m_byTarget.emplace(key, m_timers.back().get());
}

Scheduler::Timer* Scheduler::find(const void* key, const Selector& selector) const {
    for (auto [entry, end] = m_byTarget.equal_range(key); entry != end; ++entry) {
        if (entry->second->selector == selector && entry->second->isLive()) return entry->second;
    }
    return nullptr;
}

void Scheduler::remove(const void* key, const Selector& selector) {
    if (Timer* timer = find(key, selector)) {
        timer->cancelled = true;
        m_anyEnded = true;
    }
}

void Scheduler::removeAll(const void* key) {
    for (auto [entry, end] = m_byTarget.equal_range(key); entry != end; ++entry) {
        entry->second->cancelled = true;
        m_anyEnded = true;
    }
}

void Scheduler::pause(const void* key, bool paused) {
    for (auto [entry, end] = m_byTarget.equal_range(key); entry != end; ++entry) entry->second->paused = paused;
}

void Scheduler::tick(float elapsed) {
    // Timers that a callback adds start with the next frame; those it removes are only marked until the sweep.
    // A frame walks the timers once: the sweep walks them again only after a timer was seen or marked ended, which
    // most frames none is. A target that dies in this frame behind the walk is swept in the next.
    const std::size_t count = m_timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer& timer = *m_timers[i];
        if (!timer.isLive()) {
            m_anyEnded = true;
            continue;
        }
        if (timer.paused) continue;
        timer.elapsed += elapsed;
        if (timer.elapsed + kTolerance < timer.interval) continue;
        const Hold target(timer.object);
        timer.call(timer.target, timer.selector, static_cast<float>(std::exchange(timer.elapsed, 0)));
    }
    if (std::exchange(m_anyEnded, false)) sweep();
}

void Scheduler::sweep() {
    std::erase_if(m_timers, [this](const std::shared_ptr<Timer>& timer) {
        if (timer->isLive()) return false;
        eraseEntry(m_byTarget, timer->key, timer.get());
        return true;
    });
}

Scheduler& scheduler() {
    static auto& instance = *new Scheduler;
    return instance;
}

}  // namespace engine

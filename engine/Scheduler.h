// Timers: one for each pair of a target and one of its member functions.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"

namespace engine {

// A timer first fires after a whole interval (0: every frame), at most once a frame, with the time that really passed.
// Scheduling it again changes only the interval. It does not keep its target alive: the timers of an Object end with
// it, any other target unschedules itself. Nodes use Node::schedule, which also pauses them while off stage.
class Scheduler {
public:
    // How the timers of an Object learn that it died: by watching it, or from the target itself, which cancels them
    // all as it dies (a node does), so that a frame need not look at each target's life as well.
    enum class End : std::uint8_t { Watched, CancelledByTarget };

    // The method takes the elapsed seconds, or nothing.
    template <class Target, class Owner, class... Elapsed>
    void schedule(Target* target, void (Owner::*method)(Elapsed...), float interval = 0, bool paused = false,
                  End end = End::Watched) {
        add(keyOf(target), objectOf(target), selectorOf(method), interval, paused, end, target,
            &call<Target, Owner, Elapsed...>);
    }
    template <class Target, class Method>
    void unschedule(Target* target, Method method) {
        remove(keyOf(target), selectorOf(method));
    }
    template <class Target, class Method>
    bool isScheduled(Target* target, Method method) const {
        return find(keyOf(target), selectorOf(method)) != nullptr;
    }
    template <class Target>
    void unscheduleAll(Target* target) {
        removeAll(keyOf(target));
    }
    template <class Target>
    void setPaused(Target* target, bool paused) {
        pause(keyOf(target), paused);
    }

    void tick(float elapsed);

private:
    struct Due;
    struct Timer;
    using Selector = std::array<char, sizeof(void (Object::*)())>;
    // Holds the target, if it is an Object, and calls the method that the selector holds on it. A timer names the
    // two by the place of the pair in a table that all timers of one method share, rather than holding them
    // itself: a crowd's frame walks a thousand timers, which so take fewer lines of memory.
    using Call = void (*)(void* target, const Selector& selector, float elapsed);
    struct Method {
        Call call;
        Selector selector;
    };

    // The selector is read before the method is called, which may move the table that holds it.
    template <class Target, class Owner, class... Elapsed>
    static void call(void* target, const Selector& selector, [[maybe_unused]] float elapsed) {
        void (Owner::*method)(Elapsed...);
        std::memcpy(&method, selector.data(), sizeof method);
        auto* const self = static_cast<Target*>(target);
        const Hold hold(objectOf(self));
        (self->*method)(static_cast<Elapsed>(elapsed)...);
    }

    template <class Target>
    static const Object* objectOf(Target* target) {
        if constexpr (std::is_base_of_v<Object, Target>) return target;
        return nullptr;
    }
    template <class Target>
    static const void* keyOf(Target* target) {
        if constexpr (std::is_base_of_v<Object, Target>) return objectOf(target);
        return target;
    }
    template <class Method>
    static Selector selectorOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof method == sizeof(Selector));
        Selector selector;
        std::memcpy(selector.data(), &method, sizeof method);
        return selector;
    }

    void add(const void* key, const Object* object, const Selector& selector, float interval, bool paused, End end,
             void* target, Call call);
    Timer* find(const void* key, const Selector& selector) const;
    void remove(const void* key, const Selector& selector);
    void removeAll(const void* key);
    void pause(const void* key, bool paused);
    bool isLive(std::size_t slot) const;
    std::uint16_t methodOf(Call call, const Selector& selector);
    void sweep();

    // Side by side, one entry a timer in each: what a frame walks, and what the index finds.
    std::vector<Due> m_due;
    std::vector<std::unique_ptr<Timer>> m_timers;
    std::unordered_multimap<const void*, Timer*> m_byTarget;
    std::vector<Method> m_methods;
    std::map<std::array<char, sizeof(Call) + sizeof(Selector)>, std::uint16_t> m_methodIndex;  // into m_methods
    bool m_anyEnded = false;  // a timer was cancelled or found with its target gone since the last sweep
};

Scheduler& scheduler();

}  // namespace engine

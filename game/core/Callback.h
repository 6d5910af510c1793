// A command that a control fires: a target and one of its member functions, or a lambda.
#pragma once

#include "game/core/Engine.h"

#include <concepts>
#include <functional>
#include <utility>

/// What to call on a target. Converts from `&Screen::onClose`, with no argument or with the sender as its one
/// argument (any pointer type that the sender has), and from a lambda without arguments.
class Handler {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    template <typename T, typename R>
    Handler(R (T::*member)()) : m_call([member](Object* target, Object*) { (static_cast<T*>(target)->*member)(); }) {}

    template <typename T, typename R, typename Sender>
    Handler(R (T::*member)(Sender*))
        : m_call([member](Object* target, Object* sender) {
              (static_cast<T*>(target)->*member)(static_cast<Sender*>(sender));
          }) {}

    template <std::invocable F>
    Handler(F lambda) : m_call([lambda](Object*, Object*) { lambda(); }) {}

    explicit operator bool() const { return static_cast<bool>(m_call); }
    void operator()(Object* target, Object* sender) const { m_call(target, sender); }

private:
    std::function<void(Object* target, Object* sender)> m_call;
};

/// `{this, &Screen::onYes}` or `{this, [this] { ... }}` does nothing once the target is gone, and keeps the target
/// alive during the call. A bare lambda is for code that needs no target.
class Callback {
public:
    Callback() = default;
    Callback(Object* target, Handler handler)
        : m_target(target), m_handler(target ? std::move(handler) : Handler()), m_needsTarget(true) {}
    template <std::invocable F>
    Callback(F lambda) : m_handler(std::move(lambda)) {}

    explicit operator bool() const { return m_handler && (!m_needsTarget || m_target.get()); }

    void operator()(Object* sender) const {
        if (!*this) return;
        const Ref<Object> target(m_target.get());
        const Handler handler = m_handler;  // the call may replace or destroy this callback
        handler(target.get(), sender);
    }

private:
    Weak<Object> m_target;
    Handler m_handler;
    bool m_needsTarget = false;
};

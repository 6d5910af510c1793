// Reference-counted objects and the three ways to hold one: make, Ref and Weak. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// Born with one reference, which `make` hands to the autorelease pool. An object that is never released (a singleton,
// a member) simply keeps it.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    int referenceCount() const { return m_references; }
    static int liveCount();

private:
    friend class Hold;
    friend class Lifeline;
    friend void autorelease(Object* object);

    void retain() const { ++m_references; }
    void release() const;

    // The count last, so that a derived class may start its own fields in the four bytes after it.
    mutable std::shared_ptr<bool> m_alive;
    mutable int m_references = 1;
};

// One reference to an object of any type; what Ref is made of.
class Hold {
public:
    Hold() = default;
    explicit Hold(const Object* object) : m_object(object) {
        if (m_object) m_object->retain();
    }
    Hold(const Hold& other) : Hold(other.m_object) {}
    Hold(Hold&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    Hold& operator=(Hold other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~Hold() {
        if (m_object) m_object->release();
    }

    // Takes over the reference that a new object is born with.
    static Hold adopt(const Object* object);

private:
    const Object* m_object = nullptr;
};

// Tells whether an object still lives; what Weak is made of. It goes dead before the first destructor runs.
class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(const Object* object);
    bool alive() const { return m_alive && *m_alive; }
    // How many objects that someone took a lifeline of have died so far. While it stays as it was, every lifeline
    // that was alive then still is: whoever holds many may then pass over asking each.
    static std::uint64_t endedCount();

private:
    std::shared_ptr<const bool> m_alive;
};

// Keeps an object alive. T may be an incomplete type wherever the Ref is only declared, copied or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_pointer(object), m_hold(object) {}
    Ref(const Ref&) = default;
    Ref(Ref&& other) noexcept : m_pointer(std::exchange(other.m_pointer, nullptr)), m_hold(std::move(other.m_hold)) {}
    // The old object goes last, so its destructor already sees the new value.
    Ref& operator=(Ref other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_hold, other.m_hold);
        return *this;
    }
    Ref& operator=(T* object) { return *this = Ref(object); }
    Ref& operator=(std::nullptr_t) { return *this = Ref(); }

    T* get() const { return m_pointer; }
    operator T*() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    T& operator*() const { return *m_pointer; }
    void reset() { *this = Ref(); }

private:
    T* m_pointer = nullptr;
    Hold m_hold;
};

// Reads as null once the object is gone. T may be incomplete, as for Ref.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : m_pointer(object), m_lifeline(object) {}
    Weak(const Ref<T>& object) : Weak(object.get()) {}

    T* get() const { return m_lifeline.alive() ? m_pointer : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() { *this = Weak(); }

private:
    T* m_pointer = nullptr;
    Lifeline m_lifeline;
};

void autorelease(Object* object);
// The director calls this after each touch and at the end of each frame.
void drainAutoreleasePool();

// A new object that lives until the end of the frame unless a parent or a Ref takes it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    autorelease(object);
    return object;
}

// A new object that dies the moment its last Ref does.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    const Hold birth = Hold::adopt(object);
    return Ref<T>(object);
}

// Wraps a member function for later: the call is skipped when the target has died, and holds it while it runs.
template <class Target, class Owner, class... Args>
auto weakCall(Target* target, void (Owner::*method)(Args...)) {
    if constexpr (std::is_base_of_v<Object, Target>) {
        return [weak = Weak<Target>(target), method](Args... args) {
            if (const Ref<Target> held = weak.get()) (held.get()->*method)(std::forward<Args>(args)...);
        };
    } else {
        return [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
    }
}

}  // namespace engine

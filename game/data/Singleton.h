// Gives a class its one process-wide instance.
#pragma once

template <class Self>
class Singleton {
public:
    // Built on first use and never destroyed, so nothing of the game runs at process exit.
    static Self* getInstance() {
        static Self* const instance = new Self;
        return instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};

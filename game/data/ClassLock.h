// The one lock of a holdings class: `const ClassLock<MtrlInven> lock;` holds it to the end of the scope.
// For .cpp files only, to keep Loki out of the headers.
#pragma once

#include <mutex>

#ifndef LOKI_CLASS_LEVEL_THREADING
#define LOKI_CLASS_LEVEL_THREADING
#endif
#include <loki/Threads.h>

// Recursive, because a change reports to the quests, whose refresh may come back to the same class.
class ReentrantMutex {
public:
    void Lock() { m_mutex.lock(); }
    void Unlock() { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
};

template <class Host>
using ClassLock = typename Loki::ClassLevelLockable<Host, ReentrantMutex>::Lock;

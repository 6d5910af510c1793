#include "engine/Object.h"

#include <atomic>
#include <vector>

namespace engine {
namespace {

// A destructor may hand `this` to code that holds it for a moment; from this count that never reaches zero again.
constexpr int kReferencesWhileDying = 1 << 30;

std::atomic<int> g_liveCount{0};
std::atomic<std::uint64_t> g_endedLifelines{0};

// The moment an object that has lifelines dies.
void endLife(bool& alive) {
    if (!alive) return;
    alive = false;
    g_endedLifelines.fetch_add(1, std::memory_order_relaxed);
}

std::vector<Hold>& pool() {
    static auto& holds = *new std::vector<Hold>;
    return holds;
}

}  // namespace

Object::Object() { ++g_liveCount; }

Object::~Object() {
    if (m_alive) endLife(*m_alive);
    --g_liveCount;
}

int Object::liveCount() { return g_liveCount; }

void Object::release() const {
    if (--m_references > 0) return;
    m_references = kReferencesWhileDying;
    if (m_alive) endLife(*m_alive);
    delete this;
}

Hold Hold::adopt(const Object* object) {
    Hold hold;
    hold.m_object = object;
    return hold;
}

Lifeline::Lifeline(const Object* object) {
    if (!object || object->m_references > kReferencesWhileDying / 2) return;
    if (!object->m_alive) object->m_alive = std::make_shared<bool>(true);
    m_alive = object->m_alive;
}

std::uint64_t Lifeline::endedCount() { return g_endedLifelines.load(std::memory_order_relaxed); }

void autorelease(Object* object) { pool().push_back(Hold::adopt(object)); }

void drainAutoreleasePool() {
    while (!pool().empty()) std::exchange(pool(), {});
}

}  // namespace engine

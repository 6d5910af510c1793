#include "engine/LinePool.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <new>

#include "engine/Multimaps.h"

namespace engine {
namespace {

constexpr std::align_val_t kLineAlignment{kCacheLine};

// A block lying in the pool is out of bounds to the address sanitizer; the pool itself reads and writes only the link
// at its start, each time opening that word alone.
template <class Access>
void throughLink(void* block, Access access) {
    ASAN_UNPOISON_MEMORY_REGION(block, sizeof(void*));
    access();
    ASAN_POISON_MEMORY_REGION(block, sizeof(void*));
}

}  // namespace

LinePool::~LinePool() {
    for (void* page : m_pages) {
        ASAN_UNPOISON_MEMORY_REGION(page, kPageBytes);
        ::operator delete(page, kLineAlignment);
    }
}

std::size_t LinePool::linesOf(std::size_t bytes) {
    return std::max<std::size_t>((bytes + kCacheLine - 1) / kCacheLine, 1);
}

void* LinePool::take(std::size_t bytes) {
    const std::size_t lines = linesOf(bytes);
    if (lines > kMostLines) return ::operator new(lines* kCacheLine, kLineAlignment);
    Loose*& given = m_given[lines];
    if (!given) return carve(lines);
    Loose* block = given;
    throughLink(block, [&] { given = block->next; });
    ASAN_UNPOISON_MEMORY_REGION(block, lines * kCacheLine);
    return block;
}

void LinePool::give(void* block, std::size_t bytes) {
    if (!block) return;
    const std::size_t lines = linesOf(bytes);
    if (lines > kMostLines) return ::operator delete(block, kLineAlignment);
    keep(block, lines);
}

void LinePool::keep(void* block, std::size_t lines) {
    ASAN_POISON_MEMORY_REGION(block, lines * kCacheLine);
    auto* loose = static_cast<Loose*>(block);
    throughLink(loose, [&] { loose->next = m_given[lines]; });
    m_given[lines] = loose;
}

void* LinePool::carve(std::size_t lines) {
    const std::size_t bytes = lines * kCacheLine;
    if (static_cast<std::size_t>(m_end - m_rest) < bytes) {
        // What is left of the page waits for an object of its size.
        const auto restLines = static_cast<std::size_t>(m_end - m_rest) / kCacheLine;
        if (restLines > 0) keep(m_rest, restLines);
        m_rest = static_cast<char*>(::operator new(kPageBytes, kLineAlignment));
        m_end = m_rest + kPageBytes;
        m_pages.push_back(m_rest);
        ASAN_POISON_MEMORY_REGION(m_rest, kPageBytes);
    }
    void* block = m_rest;
    m_rest += bytes;
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
    return block;
}

LinePool& nodePool() {
    // Never destroyed: a node held by a static may go after any other static.
    static auto& pool = *new LinePool;
    return pool;
}

}  // namespace engine

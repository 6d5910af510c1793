// Memory for objects that start a cache line, as nodes do: blocks of whole lines cut from pages of their own, and a
// block given back handed out again to the next object of its size. The heap's own aligned allocation carves a larger
// chunk for each object and gives back its ends, strewing the heap with small holes that a scene's thousands of nodes
// leave unfilled, and it passes over the chunks kept at hand for reuse: a scene held a megabyte and more for nothing.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace engine {

class LinePool {
public:
    // Larger objects come from the heap.
    static constexpr std::size_t kMostLines = 32;
    static constexpr std::size_t kPageBytes = std::size_t{64} << 10;

    LinePool() = default;
    LinePool(const LinePool&) = delete;
    LinePool& operator=(const LinePool&) = delete;
    ~LinePool();

    // A block of `bytes` rounded up to whole lines, starting a line.
    void* take(std::size_t bytes);
    // Only a block that `take` gave for as many bytes, once.
    void give(void* block, std::size_t bytes);

    std::size_t pages() const { return m_pages.size(); }

private:
    // A block given back, linked to the one given back before it of as many lines: the last given back goes out
    // first, while the cache still holds it.
    struct Loose {
        Loose* next;
    };

    static std::size_t linesOf(std::size_t bytes);
    void keep(void* block, std::size_t lines);
    void* carve(std::size_t lines);

    std::array<Loose*, kMostLines + 1> m_given{};  // by number of lines
    char* m_rest = nullptr;                        // the part of the newest page not yet handed out
    char* m_end = nullptr;
    std::vector<void*> m_pages;
};

// The pool that nodes come from. It outlives them all.
LinePool& nodePool();

}  // namespace engine

/*
 * Checks how LinePool deals out memory in whole cache lines cut from pages, and that the engine's
 * nodes are made in such memory. The first two tests each work on a pool of their own, so the page
 * counts they read are theirs alone. The last reads the shared pool behind nodes, and so measures
 * growth from a starting count.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <set>

#include "engine/LinePool.h"
#include "engine/Multimaps.h"
#include "engine/Node.h"

namespace engine {
namespace {

constexpr std::size_t kLinesInAPage = LinePool::kPageBytes / kCacheLine;

std::uintptr_t address(const void* block) { return reinterpret_cast<std::uintptr_t>(block); }

TEST(LinePool, HandsOutWholeLinesAndABlockGivenBackToTheNextOfItsSizeTheNewestFirst) {
    LinePool pool;
    // Bytes asked for, and the lines that they take.
    constexpr std::pair<std::size_t, std::size_t> kSizes[] = {{1, 1}, {64, 1}, {65, 2}, {216, 4}, {320, 5}, {2048, 32}};
    std::vector<std::pair<void*, std::size_t>> taken;
    // Three rounds take 135 lines in all, which must still fit in one page. With six sizes a
    // round, indices 4 and 10 are the 320-byte blocks of the first and second rounds.
    for (int round = 0; round < 3; ++round) {
        for (const auto& [bytes, lines] : kSizes) taken.emplace_back(pool.take(bytes), lines);
    }
    std::set<std::pair<std::uintptr_t, std::uintptr_t>> spans;
    for (const auto& [block, lines] : taken) {
        EXPECT_EQ(address(block) % kCacheLine, 0u);
        const auto [span, isNew] = spans.emplace(address(block), address(block) + lines * kCacheLine);
        EXPECT_TRUE(isNew);
        // The set is ordered by start address, so looking at the neighbours on both sides at every
        // insertion is enough to catch an overlap.
        if (span != spans.begin()) EXPECT_LE(std::prev(span)->second, span->first) << "blocks overlap";
        if (std::next(span) != spans.end()) EXPECT_LE(span->second, std::next(span)->first) << "blocks overlap";
    }
    EXPECT_EQ(pool.pages(), 1u);

    // Two 5-line blocks and one of 4 go back: the 5-line ones come out again for 5 lines only, the last given first.
    void* const first = taken[4].first;
    void* const second = taken[10].first;
    pool.give(first, 320);
    pool.give(taken[3].first, 216);
    // 300 bytes round up to 5 lines just as 320 do, so this block serves 5-line requests again;
    // the line count matters, not the bytes.
    pool.give(second, 300);
    EXPECT_EQ(pool.take(200), taken[3].first);
    EXPECT_EQ(pool.take(257), second);
    EXPECT_EQ(pool.take(320), first);
    EXPECT_THAT(pool.take(320), testing::Not(testing::AnyOf(first, second))) << "none left to reuse";
    EXPECT_EQ(pool.pages(), 1u);
}

TEST(LinePool, LeavesNoPartOfAPageUnusedAndServesWhatNoPageHoldsFromTheHeap) {
    LinePool pool;
    constexpr std::size_t kLines = LinePool::kMostLines - 1;
    const std::size_t fitting = kLinesInAPage / kLines;
    auto* const start = static_cast<char*>(pool.take(kLines * kCacheLine));
    for (std::size_t i = 1; i < fitting; ++i) pool.take(kLines * kCacheLine);
    EXPECT_EQ(pool.pages(), 1u);
    pool.take(kLines * kCacheLine);
    EXPECT_EQ(pool.pages(), 2u);
    // Exactly one line is left over in the first page, so the one-line request below can have only
    // one address there.
    static_assert(kLinesInAPage % kLines == 1);
    EXPECT_EQ(pool.take(kCacheLine), start + fitting * kLines * kCacheLine)
        << "the line left at the end of the first page waits for a block of its size";

    void* const large = pool.take((LinePool::kMostLines + 1) * kCacheLine);
    EXPECT_EQ(address(large) % kCacheLine, 0u);
    EXPECT_EQ(pool.pages(), 2u);
    pool.give(large, (LinePool::kMostLines + 1) * kCacheLine);
}

TEST(LinePool, NodesComeFromItsPages) {
    constexpr int kNodes = 2000;
    const std::size_t before = nodePool().pages();
    // Holding every node keeps its block from being reused, so the pool has to find room for all
    // 2000 at once.
    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < kNodes; ++i) {
        nodes.emplace_back(makeRef<Node>());
        EXPECT_EQ(address(nodes.back().get()) % kCacheLine, 0u);
    }
    EXPECT_GE(nodePool().pages() - before, kNodes * sizeof(Node) / LinePool::kPageBytes);
}

}  // namespace
}  // namespace engine

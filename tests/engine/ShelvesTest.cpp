/*
 * Checks how a page hands out rectangles in rows, takes them back and refuses what does not fit.
 * The first tests trace small pages by hand. The last one plays thousands of random takes and
 * returns against a list of live slots, which stands as the truth to compare with. Slots are given
 * back exactly as they were taken, and a page emptied this way must accept one slot of its full
 * size.
 */
#include <gmock/gmock.h>

#include <random>

#include "engine/Shelves.h"

namespace engine {
namespace {

bool overlap(const Slot& a, const Slot& b) {
    // Edges that only touch do not count as overlap: a slot from 0 to 30 and one starting at 30
    // fail the test 30 < 30.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(Shelves, FillRowsFromTheLeftAndRefuseWhatNoLongerFits) {
    Shelves page(100, 45);
    EXPECT_EQ(page.take(60, 20), (Slot{0, 0, 60, 20}));
    EXPECT_EQ(page.take(40, 20), (Slot{60, 0, 40, 20}));
    // The first row is full at 60 + 40 = 100, so this opens a second at y 20. It reaches down to
    // 35 and leaves 10 of the 45.
    EXPECT_EQ(page.take(30, 15), (Slot{0, 20, 30, 15}));
    EXPECT_EQ(page.take(80, 15), std::nullopt) << "the second row has 70 left and there is no room for a third";
    // The row of 15 has width left, but 15 is more than twice 5, so a third row opens at 35 and
    // leaves 5 below it.
    EXPECT_EQ(page.take(20, 5), (Slot{0, 35, 20, 5})) << "a row over twice as tall is left while the page has room";
    // Six fits neither the third row, 5 tall, nor the 5 left beneath it, so the tall second row
    // serves after all, from x 30.
    EXPECT_EQ(page.take(20, 6), (Slot{30, 20, 20, 6})) << "and taken when it has none";
    for (const auto& [width, height] : {std::pair{0, 5}, {5, 0}, {101, 5}, {5, 46}})
        EXPECT_EQ(page.take(width, height), std::nullopt) << width << " x " << height;
}

TEST(Shelves, RoomGivenBackIsJoinedAndTakenAgain) {
    Shelves page(90, 20);
    const Slot a = *page.take(30, 20), b = *page.take(30, 20), c = *page.take(30, 20);
    EXPECT_EQ(page.take(10, 10), std::nullopt);
    page.give(a);
    page.give(b);
    EXPECT_EQ(page.take(60, 20), (Slot{0, 0, 60, 20})) << "the two gaps side by side are one";
    page.give(c);
    EXPECT_EQ(page.take(30, 10), (Slot{60, 0, 30, 10}));
    EXPECT_FALSE(page.empty());
}

TEST(Shelves, AnEmptiedPageHoldsAPictureOfItsWholeSizeAgain) {
    Shelves page(64, 64);
    std::vector<Slot> taken;
    while (auto slot = page.take(10, 7)) taken.push_back(*slot);
    // 64 / 10 gives 6 across and 64 / 7 gives 9 rows, the remainders being too small for another.
    EXPECT_EQ(taken.size(), 6u * 9u);
    for (const Slot& slot : taken) page.give(slot);
    EXPECT_TRUE(page.empty());
    EXPECT_EQ(page.take(64, 64), (Slot{0, 0, 64, 64}));
}

// Pictures of many sizes come and go: the live ones never share a pixel nor leave the page, and once all are gone
// the page is whole again.
TEST(Shelves, LiveSlotsNeverMeet) {
    constexpr int kWidth = 256, kHeight = 128;
    Shelves page(kWidth, kHeight);
    // A fixed seed makes a failing step come back at the same number on the next run.
    std::mt19937 chance(7);
    std::vector<Slot> live;
    int refused = 0;
    for (int step = 0; step < 4000; ++step) {
        if (!live.empty() && chance() % 3 == 0) {
            const std::size_t which = chance() % live.size();
            page.give(live[which]);
            live.erase(live.begin() + static_cast<long>(which));
            continue;
        }
        const int width = 1 + static_cast<int>(chance() % 60), height = 1 + static_cast<int>(chance() % 30);
        const std::optional<Slot> slot = page.take(width, height);
        if (!slot) {
            ++refused;
            continue;
        }
        ASSERT_EQ(slot->width, width);
        ASSERT_EQ(slot->height, height);
        ASSERT_TRUE(slot->x >= 0 && slot->y >= 0 && slot->x + width <= kWidth && slot->y + height <= kHeight);
        for (const Slot& other : live) ASSERT_FALSE(overlap(*slot, other)) << "at step " << step;
        live.push_back(*slot);
    }
    // Guards the test itself: without refusals the crowded page would go untried.
    EXPECT_GT(refused, 0) << "the page was never full: the sizes asked too little of it";
    for (const Slot& slot : live) page.give(slot);
    EXPECT_TRUE(page.empty());
    EXPECT_EQ(page.take(kWidth, kHeight), (Slot{0, 0, kWidth, kHeight}));
}

}  // namespace
}  // namespace engine

// Which quest line lives in which slot of the quest book, and how a line is encoded in an episode number.
#pragma once

#include <ranges>

namespace quest_slot {
inline constexpr int kTutorial = 1;
inline constexpr int kHomeStory = 2;
inline constexpr int kCompanyStory = 3;
inline constexpr int kFirstExtra = 4;
inline constexpr int kLastExtra = 18;
inline constexpr int kEvent = 19;
inline constexpr int kDaily = 20;
inline constexpr int kCount = 21;

constexpr auto all() { return std::views::iota(1, kCount + 1); }
constexpr bool isValid(int slot) { return slot >= 1 && slot <= kCount; }
constexpr bool isStory(int slot) { return slot >= kTutorial && slot <= kCompanyStory; }
constexpr bool isExtra(int slot) { return slot >= kFirstExtra && slot <= kLastExtra; }
constexpr bool isScheduled(int slot) { return slot == kEvent || slot == kDaily; }
}  // namespace quest_slot

namespace quest_episode {
inline constexpr int kExtraFactor = 100;        // level * factor + line
inline constexpr int kEventFactor = 1'000'000;  // line * factor + period
inline constexpr int kDailyFactor = 2'000'000;  // line * factor + day of week
}  // namespace quest_episode

// The column of quest icons at the left edge of the screen. Positions count from 1, pages and rows from 0.
namespace quest_column {
inline constexpr int kIconsPerPage = 3;

constexpr int pageOf(int position) { return (position - 1) / kIconsPerPage; }
constexpr float rowY(int position) {
    constexpr float kTopRow = 243, kRowHeight = 60;
    return kTopRow - kRowHeight * static_cast<float>((position - 1) % kIconsPerPage);
}
}  // namespace quest_column

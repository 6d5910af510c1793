#include "engine/Shelves.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// A shelf more than this many times as tall as a picture is left to taller ones while the page has room below.
constexpr int kTallestWaste = 2;

}  // namespace

std::optional<int> Shelves::placeOn(Shelf& shelf, int width, int pageWidth) {
    for (auto gap = shelf.gaps.begin(); gap != shelf.gaps.end(); ++gap) {
        if (gap->width < width) continue;
        const int x = gap->x;
        gap->x += width;
        gap->width -= width;
        if (gap->width == 0) shelf.gaps.erase(gap);
        return x;
    }
    if (shelf.end + width > pageWidth) return std::nullopt;
    return std::exchange(shelf.end, shelf.end + width);
}

std::optional<Slot> Shelves::take(int width, int height) {
    if (width <= 0 || height <= 0 || width > m_width || height > m_height) return std::nullopt;
    // The lowest shelf that wastes little, else a new one, else any that is tall enough.
    std::vector<Shelf*> fitting;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height >= height) fitting.push_back(&shelf);
    }
    std::ranges::stable_sort(fitting, {}, &Shelf::height);
    const auto placed = [&](Shelf& shelf) -> std::optional<Slot> {
        const std::optional<int> x = placeOn(shelf, width, m_width);
        if (!x) return std::nullopt;
        ++m_taken;
        return Slot{*x, shelf.y, width, height};
    };
    for (Shelf* shelf : fitting) {
        if (shelf->height > kTallestWaste * height) break;
        if (auto slot = placed(*shelf)) return slot;
    }
    if (bottom() + height <= m_height) {
        m_shelves.push_back({bottom(), height});
        return placed(m_shelves.back());
    }
    for (Shelf* shelf : fitting) {
        if (auto slot = placed(*shelf)) return slot;
    }
    return std::nullopt;
}

void Shelves::give(const Slot& slot) {
    const auto shelf = std::ranges::find(m_shelves, slot.y, &Shelf::y);
    if (shelf == m_shelves.end()) return;
    --m_taken;
    std::vector<Gap>& gaps = shelf->gaps;
    auto next = std::ranges::upper_bound(gaps, slot.x, {}, &Gap::x);
    auto gap = gaps.insert(next, {slot.x, slot.width});
    // Joined to the free room on either side.
    if (gap + 1 != gaps.end() && gap->x + gap->width == (gap + 1)->x) {
        gap->width += (gap + 1)->width;
        gaps.erase(gap + 1);
    }
    if (gap != gaps.begin() && (gap - 1)->x + (gap - 1)->width == gap->x) {
        (gap - 1)->width += gap->width;
        gap = gaps.erase(gap) - 1;
    }
    if (gap->x + gap->width == shelf->end) {
        shelf->end = gap->x;
        gaps.erase(gap);
    }
    // Empty shelves at the bottom give their rows back to the page.
    while (!m_shelves.empty() && m_shelves.back().end == 0) m_shelves.pop_back();
}

}  // namespace engine

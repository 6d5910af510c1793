// Where small pictures lie on a page that they share: rows ("shelves") as tall as the first picture put on them,
// filled from the left, with the room of a picture that is given back taken again by the next that fits.
#pragma once

#include <optional>
#include <vector>

namespace engine {

struct Slot {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Slot&) const = default;
};

class Shelves {
public:
    Shelves(int width, int height) : m_width(width), m_height(height) {}

    // Nothing when the page has no room of that size left.
    std::optional<Slot> take(int width, int height);
    // Only a slot that `take` gave, once.
    void give(const Slot& slot);
    bool empty() const { return m_taken == 0; }

private:
    struct Gap {
        int x, width;
    };
    struct Shelf {
        int y, height;
        int end = 0;            // the room right of here is free
        std::vector<Gap> gaps;  // free room left of `end`, in order, none touching another or `end`
    };

    static std::optional<int> placeOn(Shelf& shelf, int width, int pageWidth);
    int bottom() const { return m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height; }

    int m_width, m_height;
    int m_taken = 0;
    std::vector<Shelf> m_shelves;  // top to bottom
};

}  // namespace engine

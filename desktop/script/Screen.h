// What a player sees on the screen right now, found by walking the scene as if to draw it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace desktop {

struct Sight {
    std::string text;   // a label's text, or a control's id (empty for a control without one)
    engine::Rect rect;  // in window points, cut to what the scissor leaves
    bool takesTouches = false;
};

// Both lists are in drawing order. Something covered by a popup still counts as seen.
struct Screen {
    std::vector<Sight> labels;
    std::vector<Sight> controls;  // the named nodes, and the sprites that take touches

    static Screen look();

    bool shows(const std::string& partOfText) const;
    // Without an ordinal: the one drawn last. With one: the n-th, from 1, in the order of reading.
    // A label with exactly that text wins over those that only contain it.
    std::optional<engine::Rect> findLabel(const std::string& text, int ordinal = 0) const;
    std::optional<engine::Rect> findControl(const std::string& id, int ordinal = 0) const;
    // The one drawn last whose middle no touch-taking control drawn after it covers: one that a finger can reach.
    std::optional<engine::Rect> findClearControl(const std::string& id) const;
    // Whether a touch-taking control lies there, or within `slack` of there.
    bool isButtonAt(engine::Point point, float slack = 0) const;
};

}  // namespace desktop

// What the start-up screens share.
#pragma once

#include "game/core/Engine.h"

namespace title {

inline constexpr const char* kBackground = "Intro_New";

// A picture of the title folder, with its lower-left corner at `position`. Never null: blank when it is missing.
Sprite* picture(const std::string& name, Point position = {});
void changePicture(Sprite* sprite, const std::string& name);

}  // namespace title

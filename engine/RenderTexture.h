// A picture made by drawing nodes into it.
#pragma once

#include <functional>
#include <string>

#include "engine/Sprite.h"

namespace engine {

// A sprite that shows what was last rendered, at first nothing.
class RenderTexture : public Sprite {
public:
    explicit RenderTexture(Size size);

    // Starts from a clear picture whose lower-left corner is (0, 0); `paint` visits whatever belongs in it.
    void render(const std::function<void()>& paint);
    bool savePng(const std::string& path) const;
};

}  // namespace engine

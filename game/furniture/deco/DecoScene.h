// What the parts of decoration mode share. The mode only ever runs inside the game layer.
#pragma once

#include "game/core/ZamUtility.h"
#include "game/furniture/deco/DecoPop.h"

namespace deco {

inline constexpr const char* kImageFolder = "UI_Resources/Image_ShopDeco/";
// Of the cursor and the bottom buttons, on the game layer.
inline constexpr int kControlZ = 4;

inline GameScene& scene() { return *ZamUtility::getGameScenePtr(); }
DecoPopPoint& points();

}  // namespace deco

// Makes sprites and buttons from a script's elements: each with its lower-left corner on the element's position and
// with the element's id as its name. Null for a null script, an unknown id or a missing picture. Nothing is added.
#pragma once

#include "game/ui/UIScript.h"
#include "game/ui/cUIButton.h"

namespace engine {
class ProgressBar;
}

namespace uiutil {

Point getPositionByIdName(const UIContiner* script, const std::string& id);
const std::string* getResourcePathByIdName(const UIContiner* script, const std::string& id);

Sprite* SpriteWithResource(const SpriteResource* resource);
cZamSprite* SpriteZamWithResource(const SpriteResource* resource);
cZamSprite* SpriteZamWithResource(const UIContiner* script, const std::string& id);
/// It keeps its centre anchor.
ProgressBar* progressTimerWithResource(const SpriteResource* resource);

cUIButton* createSpriteButton(const UIContiner* script, const std::string& id, const std::string& text, float fontSize,
                              Color color);
cUIButtonAction* createSpriteButtonAction(const UIContiner* script, const std::string& id, const std::string& text,
                                          float fontSize, Color color);
cUIButtonTab* CreateSpriteTabButton(const UIContiner* script, const std::string& id);
cUIButtonTab* CreateSpriteTabButton(const UIContiner* script, const std::string& iconId, const std::string& tabId);
cUIButtonToggle* CreateSpriteToggleButton(const UIContiner* script, bool on, const std::string& knobId,
                                          const std::string& trackId);

}  // namespace uiutil

/*
 * Turns elements of a script into nodes. The makers share one path: look the element up, require a
 * picture, let a factory build the node from the picture's path, then have one helper set anchor,
 * position and name. The functions keep no state, so each call searches the script again.
 */
#include "game/ui/uiutil.h"

#include "engine/ProgressBar.h"
#include "game/core/ZamUtility.h"

namespace uiutil {

namespace {

const UIResource* find(const UIContiner* script, const std::string& id) { return script ? script->find(id) : nullptr; }

bool hasPicture(const SpriteResource* resource) { return resource && !resource->img.empty(); }

/// The named resource when it has a picture. A button without one would be an invisible place that answers taps.
const UIResource* findPicture(const UIContiner* script, const std::string& id) {
    const UIResource* resource = find(script, id);
    return hasPicture(resource) ? resource : nullptr;
}

// T is the factory's own type, so the makers can return a button or a bar without a cast.
template <class T>
T* placed(T* node, const UIResource& resource) {
    // The factory may have made nothing, and its null is passed on.
    if (!node) return nullptr;
    node->setAnchorPoint(kAnchorBottomLeft);
    node->setPosition(resource.position);
    node->setName(resource.id);
    return node;
}

}  // namespace

// An unknown id gives a default Point, which the caller can't tell from an element that really
// lies there.
Point getPositionByIdName(const UIContiner* script, const std::string& id) {
    const UIResource* resource = find(script, id);
    return resource ? resource->position : Point();
}

// Points into the element itself, so it holds only while that element lives. An element without a
// picture gives a pointer to an empty string, not null.
const std::string* getResourcePathByIdName(const UIContiner* script, const std::string& id) {
    const UIResource* resource = find(script, id);
    return resource ? &resource->img : nullptr;
}

Sprite* SpriteWithResource(const SpriteResource* resource) { return SpriteZamWithResource(resource); }

cZamSprite* SpriteZamWithResource(const SpriteResource* resource) {
    return hasPicture(resource) ? placed(ZamUtility::initZamSprite(resource->img), *resource) : nullptr;
}

cZamSprite* SpriteZamWithResource(const UIContiner* script, const std::string& id) {
    return SpriteZamWithResource(find(script, id));
}

ProgressBar* progressTimerWithResource(const SpriteResource* resource) {
    ProgressBar* bar = hasPicture(resource) ? placed(ZamUtility::progressWithFile(resource->img), *resource) : nullptr;
    // Has to follow placed(), which would otherwise put the lower-left anchor back.
    ZamUtility::setCenterAnchorPoint(bar);
    return bar;
}

cUIButton* createSpriteButton(const UIContiner* script, const std::string& id, const std::string& text, float fontSize,
                              Color color) {
    const UIResource* resource = findPicture(script, id);
    return resource ? placed(cUIButton::createButton(resource->img, text, fontSize, color), *resource) : nullptr;
}

cUIButtonAction* createSpriteButtonAction(const UIContiner* script, const std::string& id, const std::string& text,
                                          float fontSize, Color color) {
    const UIResource* resource = findPicture(script, id);
    return resource ? placed(cUIButtonAction::createButton(resource->img, text, fontSize, color), *resource) : nullptr;
}

cUIButtonTab* CreateSpriteTabButton(const UIContiner* script, const std::string& id) {
    const UIResource* tab = findPicture(script, id);
    return tab ? placed(cUIButtonTab::createButton(tab->img), *tab) : nullptr;
}

cUIButtonTab* CreateSpriteTabButton(const UIContiner* script, const std::string& iconId, const std::string& tabId) {
    const UIResource* icon = findPicture(script, iconId);
    const UIResource* tab = findPicture(script, tabId);
    // Position and name come from the tab, so the button bears tabId; the icon lends only its
    // picture. If either picture is missing there is no button.
    return icon && tab ? placed(cUIButtonTab::createButton(icon->img, tab->img), *tab) : nullptr;
}

cUIButtonToggle* CreateSpriteToggleButton(const UIContiner* script, bool on, const std::string& knobId,
                                          const std::string& trackId) {
    const UIResource* knob = findPicture(script, knobId);
    const UIResource* track = findPicture(script, trackId);
    // Here the track gives position and name, and the knob only its picture.
    return knob && track ? placed(cUIButtonToggle::createButton(on, knob->img, track->img), *track) : nullptr;
}

}  // namespace uiutil

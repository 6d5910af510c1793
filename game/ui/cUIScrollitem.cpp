/*
 * Binds a command to a panel and fires it when a point lies in a given area, unless the panel is
 * locked.
 */
#include "game/ui/cUIScrollitem.h"

void cUICmdTarget::setCommand(Object* target, Handler handler) {
    m_command = {target, std::move(handler)};
    // Arms the panel, so binding again also lifts a lock set since.
    m_nCmdLock = false;
}

void cUICmdTarget::onCallFn() {
    const Ref<cUICmdTarget> alive(this);  // the command may refill the list
    if (!m_nCmdLock) m_command(this);
}

void cUIScrollitem::removeSprites() {
    removeAllChildren();
    m_bLoaded = false;
}

void cUIScrollitem::touchCancelled() {
    constexpr float kFarAway = -1e6f;
    touchEndedWithLocation({kFarAway, kFarAway});
}

bool cUIScrollitem::fireIfInside(const Node* area, Point point) {
    if (!ZamUtility::PtInRectToSpace(area, point)) return false;
    onCallFn();
    return true;
}

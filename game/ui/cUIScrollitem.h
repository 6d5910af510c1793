// A panel that carries one command, and on it the cell of every list.
#pragma once

#include "game/ui/UIBase.h"

class cUICmdTarget : public UIBase {
public:
    /// Binds and arms the command; the handler may take this panel as its argument.
    void setCommand(Object* target, Handler handler);
    virtual void onCallFn();

    /// While set, the command does not fire.
    bool m_nCmdLock = true;

private:
    Callback m_command;
};

class cUIScrollitem : public cUICmdTarget {
public:
    /// The step from one cell to the next, along the list's direction.
    virtual int getItemWidth() { return 0; }
    virtual int getItemHeight() { return 0; }

    /// The point is on the screen. True when the cell has used the touch.
    virtual bool touchBeganWithLocation(Point) { return false; }
    virtual bool touchMovedWithLocation(Point) { return false; }
    virtual bool touchEndedWithLocation(Point) { return false; }
    /// The touch that began on the cell has become a drag of the list. By default it ends, for the cell, where none
    /// of its parts lies: what it pressed lifts and nothing fires.
    virtual void touchCancelled();

    /// Builds the cell, unless it is built: `if (!beginLoading()) return; load(script); ...`
    virtual void loadSprite() = 0;
    /// Removes every child. A cell that points at its children overrides it, or holds them as Weak.
    virtual void removeSprites();
    virtual void setEnable(bool enabled) { m_bEnable = enabled; }

    bool m_bLoaded = false;
    /// The list has unloaded the cell, and offers it no touches.
    bool m_bReleased = false;
    bool m_bEnable = true;

protected:
    /// Marks the cell as built; false when it already was.
    bool beginLoading() { return !std::exchange(m_bLoaded, true); }
    /// The usual touchEndedWithLocation: fires the command when the point lies in `area`.
    bool fireIfInside(const Node* area, Point point);
};

// A layer that draws its children only inside a rectangle of the screen.
#pragma once

#include "engine/Renderer.h"
#include "game/core/Engine.h"

class UIClippingPanel : public Layer {
public:
    /// In window points.
    explicit UIClippingPanel(Rect area) : m_area(area) {}
    void setClippingRect(Rect area) { m_area = area; }

    // For subclasses; the panel itself takes no touches.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}

    void visit() override {
        renderer().pushScissor(m_area * kContentScale);
        Layer::visit();
        renderer().popScissor();
    }

private:
    Rect m_area;
};

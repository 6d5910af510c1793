/*
 * Sets up nodes that fill the window, and ties a layer's touch registration to its time on stage.
 * The flag outlasts the registration: onEnter registers by it and onExit always removes, so a
 * layer that comes back is registered again.
 */
#include "engine/Layer.h"

#include "engine/Renderer.h"

namespace engine {
namespace {

void fillWindow(Node& node) {
    node.setContentSize(kWindowSize);
    node.setAnchorPoint(kAnchorCenter);
    node.setRelativeAnchorPoint(false);
}

}  // namespace

Scene::Scene() { fillWindow(*this); }

Layer::Layer() { fillWindow(*this); }

void Layer::setTouchEnabled(bool enabled) {
    // The flag is stored even off stage, where onEnter acts on it later; setting the same value
    // twice does not register twice.
    if (std::exchange(m_touchEnabled, enabled) == enabled || !isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        touchDispatcher().removeDelegate(this);
    }
}

void Layer::registerWithTouchDispatcher() { touchDispatcher().addStandardDelegate(this, 0); }

void Layer::onEnter() {
    if (m_touchEnabled) registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit() {
    touchDispatcher().removeDelegate(this);
    Node::onExit();
}

ColorLayer::ColorLayer(Color color, Size size) {
    setColor(color);
    setOpacity(color.a);
    setContentSize(size);
}

void ColorLayer::draw() { renderer().drawQuad(nullptr, {}, {{}, getContentSize()}, tint()); }

}  // namespace engine

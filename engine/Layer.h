// Window-sized nodes: the scene, the layer and the layer of one colour.
#pragma once

#include "engine/Node.h"
#include "engine/Touch.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
};

// Its position is its lower-left corner; it scales about its anchor, the centre unless told otherwise.
class Layer : public Node, public TouchDelegate {
public:
    Layer();

    // While enabled and on stage the layer is registered through registerWithTouchDispatcher.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // As a standard delegate at priority 0.
    virtual void registerWithTouchDispatcher();

    void onEnter() override;
    // Also ends any registration that was made by hand.
    void onExit() override;

private:
    bool m_touchEnabled = false;
};

class ColorLayer : public Layer {
public:
    // The colour's alpha is the opacity.
    explicit ColorLayer(Color color, Size size = kWindowSize);

    void draw() override;
};

}  // namespace engine

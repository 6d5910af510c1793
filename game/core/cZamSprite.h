// The sprite that UI scripts and screens use.
#pragma once

#include "game/core/Engine.h"

class cZamSprite : public Sprite {
public:
    using Sprite::Sprite;

    /// The uniform scale at which the sprite shows that wide or that high.
    float getScaleByWidth(float width) const { return scaleFor(width, getContentSize().width); }
    float getScaleByHeight(float height) const { return scaleFor(height, getContentSize().height); }
    void setScaleByWidth(float width) { setScale(getScaleByWidth(width)); }
    void setScaleByHeight(float height) { setScale(getScaleByHeight(height)); }

private:
    static float scaleFor(float wanted, float side) { return side > 0 ? wanted / side : 1; }
};

// A sprite that takes taps while it is on screen, ahead of those of lower popup states. Its owner polls it each frame.
#pragma once

#include "game/core/Callback.h"
#include "game/core/cZamSprite.h"

#include <string>

class ZamSpriteTouch : public cZamSprite, public TouchDelegate {
public:
    /// The touch area is at least 30 points a side, and `extra` more.
    explicit ZamSpriteTouch(int extra = 0) : m_minTouchSize(kDefaultMinTouchSize + extra) {}
    ~ZamSpriteTouch() override;

    static ZamSpriteTouch* zamSpriteTouchWithfile(const std::string& file);
    static ZamSpriteTouch* zamSpriteTouchWithTexture(Texture* texture, int extra = 0);
    bool initWithTexture(Texture* texture) override;

    void setMinTouchSize(int size) { m_minTouchSize = size; }
    void setMinTouchSizeWH(int extraWidth, int extraHeight) { m_extraTouchSize = {extraWidth, extraHeight}; }
    /// Replaces the touch area, unless one of its four numbers is 0.
    void setMinTouchRect(Rect area) { m_customRect = area; }
    /// Takes taps even while invisible.
    void setForceTouch() { m_forceTouch = true; }
    /// Call it before the sprite comes on stage: it is then asked before every screen, whatever the popup state.
    void takeTouchesFirst() { m_first = true; }
    void setCallback(Callback callback) { m_callback = std::move(callback); }
    void setCallback(Object* target, Handler handler) { m_callback = {target, std::move(handler)}; }

    /// True once for each complete tap, after running the callback.
    bool isSelected(const char* = nullptr);
    void setUnselected() { m_state = State::Idle; }
    virtual void onCallFn();

    /// The touch area, measured from the anchor point.
    Rect rect() const;
    bool containsTouchLocation(const Touch& touch) const;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch&) override { setUnselected(); }

protected:
    enum class State { Idle = 0, Pressed = 1, Tapped = 3 };

    bool isTouchable() const { return m_forceTouch || isVisible(); }
    /// The two halves of a tap; each says whether the finger was inside.
    bool press(const Touch& touch);
    bool lift(const Touch& touch);

    State m_state = State::Idle;

private:
    static constexpr int kDefaultMinTouchSize = 30;

    int m_minTouchSize;
    Size m_extraTouchSize;
    Rect m_customRect;
    Callback m_callback;
    bool m_forceTouch = false;
    bool m_first = false;
};

/// Needs no polling: it runs its callback as the finger lifts.
class ZamSpriteTouchCallback : public ZamSpriteTouch {
public:
    static ZamSpriteTouchCallback* zamSpriteTouchWithTextureCallback(Texture* texture, Object* target, Handler handler);
    static ZamSpriteTouchCallback* zamSpriteTouchWithfileCallback(const std::string& file, Object* target,
                                                                  Handler handler);

    void ccTouchEnded(const Touch& touch) override;
};

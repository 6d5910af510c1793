// The ring of buttons that follows the selected object in decoration mode.
#pragma once

#include "game/core/Engine.h"

#include <array>

class CursorCircle : public Node {
public:
    enum class Layout { Unpaid, Furniture, LifeGood, BabyBox };
    enum class Target { Furniture, FloorTile };
    enum class Button { Cancel, Ok, Rotate, Keep, Count };

    // False when the object has no sprite to follow.
    bool init(int objectId, Layout layout, Target objectKind);
    void update(float dt) override;
    // Takes the cursor and its ring off the screen.
    void dismiss();

    bool isTouchBeganInCircle(Point point);
    // True when the touch was a tap on a button.
    bool touchEndedCursorButton(Point point);

    void enableBtnDone();
    void disableBtnDone();
    void showCursor();
    void hideCursor();

    bool getM_isTouchedInCircle() const { return m_isTouchedInCircle; }
    void setM_isTouchedInCircle(bool touched) { m_isTouchedInCircle = touched; }
    Target getM_nObjectKind() const { return m_nObjectKind; }
    void setM_nObjectKind(Target kind) { m_nObjectKind = kind; }
    Sprite* getM_spCircle() const { return m_spCircle.get(); }
    void setM_spCircle(Sprite* circle) { m_spCircle = circle; }

private:
    bool setCursorPosition();
    void addButtons(Layout layout);
    void hideUselessButtons(Layout layout);
    void keepButtonsInWindow();
    Sprite* button(Button which) const { return m_buttons[static_cast<std::size_t>(which)].get(); }
    void press(Button which);

    Target m_nObjectKind = Target::Furniture;
    int m_objectId = 0;
    Point m_cursorPosition;
    Point m_touchBegan;
    bool m_isTouchedInCircle = false;
    bool m_isKeepDisabled = false;
    Ref<Sprite> m_spCircle;
    std::array<Ref<Sprite>, static_cast<std::size_t>(Button::Count)> m_buttons;
    std::array<Point, static_cast<std::size_t>(Button::Count)> m_ringPlaces{};  // in the ring's space
};

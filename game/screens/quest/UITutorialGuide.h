// The tutorial's speech bubble. A tap first completes its text, then closes it and moves the tutorial one step on.
#pragma once

#include <string>

#include "game/ui/UIBase.h"

enum class TUTO_GUIDE_POPUP_POS { Centre = 0, Top = 1, Bottom = 2 };

class UITutorialGuide : public UIBase {
public:
    UITutorialGuide();

    void setSpriteWithText(const std::string& text, TUTO_GUIDE_POPUP_POS position);
    void loopSetMent();
    // Shows the next character.
    void aniStringMent(int fontSize);
    // Only one step of the tutorial waits for this button instead of a tap anywhere.
    void onBtnNext();

    void setVisible(bool visible) override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtons({m_next}); }
    bool ccTouchBegan(const Touch& touch) override;
    void BackToGamePlay() override;

    // Where the reveal of a text stands: a stop (".", "?" or "!") and a space take a narrow column, anything else a
    // wide one.
    struct Cursor {
        std::size_t byte = 0;
        int wideColumn = 0;
        int narrowColumn = 0;
        int line = 0;

        bool operator==(const Cursor&) const = default;
    };
    // Takes the character at the cursor and moves the cursor past it, and past a space that follows a stop.
    static std::string nextCharacter(const std::string& text, Cursor& cursor);

private:
    void clearBubble();
    void showWholeText();
    void advanceTutorial();

    std::string m_text;
    Cursor m_cursor;
    bool m_complete = false;
    cZamSprite* m_bubble = nullptr;
    cUIButtonAction* m_next = nullptr;
};

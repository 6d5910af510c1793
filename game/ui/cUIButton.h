// The four kinds of button: plain, swelling under the finger, tab and switch. An empty text means no label.
#pragma once

#include "game/core/ZamSpriteTouch.h"
#include "game/ui/Widgets.h"

#include <string>

class cUIButton : public ZamSpriteTouch {
public:
    static constexpr float kDefaultFontSize = 10;

    /// Never null: a button whose picture is missing is just empty.
    static cUIButton* createButton(const std::string& image, const std::string& text = {},
                                   float fontSize = kDefaultFontSize, Color color = kWhite);
    bool initButton(const std::string& image, const std::string& text = {}, float fontSize = kDefaultFontSize,
                    Color color = kWhite);
    bool initButtonDown(const std::string& image, const std::string& text, float fontSize, Color color) {
        return initButton(image, text, fontSize, color);
    }

    /// Replaces the label with a new one in the centre.
    void setLableString(const std::string& text, float fontSize, Color color);
    /// Changes only the text.
    void setLableString(const std::string& text);
    void setLabelColor(Color color);
    void setLabelPosition(Point position, Point anchor = kAnchorCenter);
    /// Null for a button without text.
    Label* getLabel() const { return m_label; }
    bool setBtnSprite(const std::string& image);

protected:
    /// Tabs and switches rest while the game waits for the server or shows its loading screen.
    static bool isGameBusy();

private:
    Weak<Label> m_label;
};

class cUIButtonAction : public cUIButton {
public:
    static cUIButtonAction* createButton(const std::string& image, const std::string& text = {},
                                         float fontSize = kDefaultFontSize, Color color = kWhite);
    static cUIButtonAction* createButtonDown(const std::string& image, const std::string& text, float fontSize,
                                             Color color) {
        return createButton(image, text, fontSize, color);
    }

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;
};

/// Its picture is the selected look: an unselected tab is invisible, and still takes taps.
class cUIButtonTab : public cUIButton {
public:
    static cUIButtonTab* createButton(const std::string& image);
    /// With an icon, which the caller places. This form takes no taps until it is enabled.
    static cUIButtonTab* createButton(const std::string& iconImage, const std::string& tabImage);
    void createIcon(const std::string& image);
    cZamSprite* getIcon() const { return m_icon; }

    void setEnable(bool enabled) { m_enabled = enabled; }
    /// Shows the tab, and leaves a tap waiting for the next poll.
    void selected();
    void unselected();

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    Ref<cZamSprite> m_icon;
    bool m_enabled = true;
};

class cUIButtonToggle : public cUIButton {
public:
    static cUIButtonToggle* createButton(bool on, const std::string& knobImage, const std::string& trackImage);
    void createToggle(bool on, const std::string& knobImage);
    bool isOn() const { return m_on; }

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    void setOn(bool on);

    bool m_on = false;
    cZamSprite* m_knob = nullptr;
};

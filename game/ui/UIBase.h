// A panel built from a UI script. This one header brings in all that an ordinary screen needs; QmPopupServerErr and
// PopupClever are small examples.
#pragma once

#include "game/ui/Widgets.h"
#include "game/ui/ZamBaseLayer.h"
#include "game/ui/uiutil.h"

#include <string>

class UIBase : public ZamBaseLayer {
public:
    /// A script given here is only decoration: during construction `load` cannot reach a subclass's createControl.
    /// A screen calls `load` from its own constructor instead.
    explicit UIBase(const std::string& script = {}, std::string name = {});

    /// Called by `load` for each element with an id, in file order. Elements without one simply become sprites.
    virtual void createControl(UIResource*) {}
    /// Takes the script's size and builds its elements. Without a path, the last one again. False when it is missing.
    virtual bool load(const std::string& path = {});
    /// load, setPositionCenter and startPolling: how most popups end their constructor.
    bool loadCentered(const std::string& path);
    const UIContiner* getScript() const { return m_script; }

    // What createControl makes of an element. Each is added to this panel.

    cZamSprite* addSprite(const UIResource& resource, int z = 0);
    /// A button that swells about its centre, and runs the handler on this panel when a poll finds it tapped.
    cUIButtonAction* addButton(const UIResource& resource, Handler handler = {});
    cUIButtonAction* addButton(const UIResource& resource, const std::string& text, const TextStyle& style,
                               Handler handler = {});
    /// The same without the swelling, anchored at its lower-left corner.
    cUIButton* addPlainButton(const UIResource& resource, Handler handler = {});
    cUIButton* addPlainButton(const UIResource& resource, const std::string& text, const TextStyle& style,
                              Handler handler = {});

    // By id, anchored at the lower-left corner, and without a handler; null for an unknown id.

    cUIButton* createSpriteButton(const std::string& id, const std::string& text = {},
                                  float fontSize = cUIButton::kDefaultFontSize, Color color = kWhite);
    cUIButtonAction* createSpriteButtonAction(const std::string& id, const std::string& text = {},
                                              float fontSize = cUIButton::kDefaultFontSize, Color color = kWhite);
    cUIButton* createSpriteButtonNotAddChild(const std::string& id, const std::string& text = {},
                                             float fontSize = cUIButton::kDefaultFontSize, Color color = kWhite);
    cUIButtonAction* createSpriteButtonActionNotAddChild(const std::string& id, const std::string& text = {},
                                                         float fontSize = cUIButton::kDefaultFontSize,
                                                         Color color = kWhite);
    cUIButtonTab* createSpriteTabButton(const std::string& id);
    cUIButtonTab* createSpriteTabButton(const std::string& id, const std::string& text, float fontSize, Color color);
    cUIButtonTab* createSpriteTabButton(const std::string& iconId, const std::string& tabId);
    cUIButtonToggle* createToggleButton(bool on, const std::string& knobId, const std::string& trackId);

    // Labels at a position of the design canvas. For a position in points there is addLabel (Widgets.h).

    Label* createDefaultTTF(const std::string& text, Point designPosition, float fontSize, Color color);
    Label* createDefaultZTTF(const std::string& text, Point designPosition, float fontSize, Color color);
    /// The position is the box's left edge, or its right edge for right-aligned text.
    Label* createDefaultTTF(const std::string& text, Size box, Align align, Point designPosition, float fontSize,
                            Color color);

    Point getPositionControl(const std::string& id) const { return uiutil::getPositionByIdName(m_script, id); }
    /// Sets the opacity of the first child.
    void SetImageTrans(int opacity);
    void setPositionCenter();
    /// Places a sprite and a label as one group, in a layer of their own unless they already have a parent.
    void setPosByLayer(Point position, Node* sprite, Node* label, Node* parent, Node* toReset, Point anchor);

    // Hooks of the earlier panels, with nothing left to do.
    void removeNamedSprites() {}
    void removeNonameSprites() {}
    void createGoldCashLabel() {}
    void setGold(long long) {}
    void setCash(int) {}
    void setBeansGage(int) {}
    void setRPGage(int) {}

    bool ccTouchBegan(const Touch&) override { return !passesTouchesOn(); }

protected:
    /// For the shared popups: addButton, ahead of the controls of whatever screen lies below.
    cUIButtonAction* addAnswerButton(const UIResource& resource, Handler handler, const std::string& text = {},
                                     const TextStyle& style = {});

private:
    template <class T>
    T* added(T* control) {
        addChild(control);
        return control;
    }

    const UIContiner* m_script = nullptr;
    std::string m_scriptPath;
};

/// A popup under the tag of an ordinary popup that closes back to a panel.
class UIBasePopup : public UIBase {
public:
    virtual void closePopup(GAME_POPUP_STATE state);
};

/// A panel of the main menu with the player's gold and gems in its head.
class UIBaseMenu : public UIBase {
public:
    UIBaseMenu(GAME_POPUP_STATE state, bool flag) : m_state(state), m_flag(flag) {}

    void BackToGamePlay() override;
    void createLabelGold(Point designPosition);
    void createLabelCash(Point designPosition);
    void setLabelGold();
    void setLabelCash();
    void updateTopInfo();
    void setGaugeBean() {}
    void setGaugeRP() {}

protected:
    GAME_POPUP_STATE m_state;
    bool m_flag;

private:
    Label* m_goldLabel = nullptr;
    Label* m_cashLabel = nullptr;
};

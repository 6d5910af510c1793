// What the three panels of the mystery shop share: the player's gold and gems, and the way they open and close.
#pragma once

#include "game/ui/UIBase.h"

inline constexpr TextStyle kMysteryPromptText{13, {61, 69, 79}, kAnchorBottom};

class MysteryPanel : public UIBase {
public:
    void resetKeyCash();

    void createControl(UIResource* resource) override;
    void BackToGamePlay() override { closeToPlay(); }

protected:
    MysteryPanel() { takePanelTouches(); }

    // Closes this panel and slides another in.
    template <class Panel, class... Args>
    void goTo(GAME_POPUP_STATE state, Args... args) {
        BackToGamePlay();
        openScreen<Panel>(state, zorder::kPanel, Entrance::FromRight, args...);
    }

    /// Before build: the least side of the square in which the close button takes taps.
    void setCloseTouchSize(int size) { m_closeTouchSize = size; }
    void build(const char* script);
    // Polls the close button and then these.
    void poll(GAME_POPUP_STATE state, std::initializer_list<ZamSpriteTouch*> buttons);
    virtual void onBtnX();

private:
    int m_closeTouchSize = 0;  // 0: the shop's usual one
    cUIButton* m_close = nullptr;
    Label* m_gold = nullptr;
    Label* m_gems = nullptr;
};

// What the dress shop, the licence screen and the training screen share: a panel in the middle of the window with a
// title, the player's money, tabs over a list, and a close button.
#pragma once

#include <string>

#include "game/ui/UIBase.h"
#include "game/ui/UITabControl.h"
#include "game/ui/cUICustomScroll.h"

inline constexpr Color kPaleText{213, 213, 213};
inline constexpr Color kMoneyText{214, 214, 214};
inline constexpr Color kIdleText{133, 133, 133};

class StaffPanel : public UIBase {
public:
    /// The lower-left corner at which the panel comes to rest.
    static constexpr Point kRestingPlace = kWindowSize.center() - kOldScreenCentre;

    void setLabelGold();
    void setLabelCash();
    void onBtnX() { BackToGamePlay(); }

    void BackToGamePlay() override;
    void setControlEnable(bool enabled) override { m_enabled = enabled; }
    void loopCheckTouched(float) final;

protected:
    explicit StaffPanel(GAME_POPUP_STATE state);

    /// Loads the script, takes the resting place and starts to poll.
    bool build(const std::string& script, const std::string& title);
    void addMoneyLabels();
    void addCloseButton(const UIResource& resource) { m_close = addButton(resource, &StaffPanel::onBtnX); }
    /// A tab over the caption that shows while another one is selected. The first tab starts selected.
    cUIButtonTab* addTab(const UIResource& resource, const std::string& caption, Point designPosition, Handler picked,
                         TextStyle idle = {10, kIdleText});
    static void raiseLabel(cUIButtonTab* tab, float points);
    cUICustomScroll* addList(Rect area, int cellWidth, int rows = 1, int scrollId = 0);

    /// False while a popup or a request has the panel wait.
    virtual bool acceptsTaps() const { return m_enabled && ZamUtility::getGamePopupState() == m_state; }
    /// The buttons besides the close button and the tabs.
    virtual std::vector<ZamSpriteTouch*> buttons() const = 0;
    /// Whether the player has that much; if not, the offer to top up opens.
    bool checkPrice(int price, bool inGems);
    static void refreshHud();

    const Ref<UITabControl> m_tabs = makeRef<UITabControl>();

private:
    GAME_POPUP_STATE m_state;
    bool m_enabled = true;
    cUIButton* m_close = nullptr;
    Label* m_gold = nullptr;
    Label* m_gems = nullptr;
    std::vector<cUICustomScroll*> m_lists;
};

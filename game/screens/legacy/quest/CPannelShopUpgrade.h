// The earlier shop upgrade driven by the story: six tabs of episode groups, locked beyond the one reached, and three
// episode rows whose current one opens the episode's quest popup.
#pragma once

#include "game/screens/legacy/quest/OlderQuestText.h"
#include "game/ui/UIBase.h"

#include <array>

class UITabControl;

class CPannelShopUpgrade : public UIBase {
public:
    static constexpr int kRows = 3;
    static constexpr int kTabs = 6;
    static constexpr int kLocks = 5;

    /// "EPISODE 09", "EPISODE 10".
    static std::string setEpsodeStringNumber(int number) { return older_quest::episodeTitle(number); }

    explicit CPannelShopUpgrade(int slot);

    bool load(const std::string& path) override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;
    void BackToGamePlay() override { closeToPlay(); }

    void story_Image_Touch(int bar);

private:
    void createControlsNoXml();
    void onBtnX() { BackToGamePlay(); }
    void onTabSelect() {}
    int storyNumber() const;

    int m_slot;
    Ref<UITabControl> m_tabs;
    bool m_tabsInitialised = false;
    cUIButtonAction* m_close = nullptr;
    std::array<cUIButton*, kRows> m_bars{};
    std::array<cZamSprite*, kRows> m_checks{};
    std::array<cZamSprite*, kLocks> m_locks{};
};

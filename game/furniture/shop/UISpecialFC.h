// The collection of furniture sets: a card for each, which opens the set's window.
#pragma once

#include "game/furniture/shop/FurnitureUpgrade.h"
#include "game/ui/cUIScrollitem.h"

class cUICustomScroll;
class GameSceneTopAccumUI;

class UISpecialFC_DP : public cUIScrollitem {
public:
    explicit UISpecialFC_DP(const FurnitureSetData& set);

    const FurnitureSetData& getSet() const { return m_set; }
    void goComplete();
    /// Shows or hides the card's box and icon.
    void setVisible(bool shown) override;

    void createControl(UIResource* resource) override;
    void loadSprite() override;
    int getItemWidth() override { return kWidth; }
    bool touchEndedWithLocation(Point point) override { return fireIfInside(m_box, point); }
    /// Locked and rewarded sets do not open.
    void onCallFn() override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::SpecialFurniture, {m_rewardButton}); }

private:
    static constexpr int kWidth = 130;

    const FurnitureSetData& m_set;
    SetCardState m_state;
    Weak<Sprite> m_box;
    Weak<Node> m_icon;
    Weak<cUIButton> m_rewardButton;
};

class UISpecialFC : public UIBase {
public:
    /// The window of the set that holds that piece opens by itself; -1 for none.
    explicit UISpecialFC(int focusFurnitureId);

    void setDPList();
    void openSet(const FurnitureSetData& set, Entrance entrance = Entrance::None);
    // For the set window.
    void Delete_BG_Shadow() { discard(m_shade); }
    void resetCashGold();
    void goCompleteDP(int setNumber);

    void createControl(UIResource* resource) override;
    void setControlEnable(bool enabled) override;
    void loopCheckTouched(float) override;
    void BackToGamePlay() override;

private:
    void onSelectDP(UISpecialFC_DP* card) { openSet(card->getSet()); }
    void openFocusedSet();
    void Create_BG_Shadow();

    int m_focusFurnitureId;
    cUICustomScroll* m_list = nullptr;
    GameSceneTopAccumUI* m_currencyBar = nullptr;
    cUIButton* m_close = nullptr;
    Node* m_shade = nullptr;
};

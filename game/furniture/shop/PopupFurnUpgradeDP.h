// One piece of a furniture set: its level, its three materials, and one button that does whatever brings it further.
#pragma once

#include "game/furniture/shop/FurnitureUpgrade.h"
#include "game/ui/cUIScrollitem.h"

#include <array>

class PopupFurnUpgradeDP : public cUICmdTarget {
public:
    /// It stays empty for a piece that cannot be upgraded. The button fires the command.
    explicit PopupFurnUpgradeDP(int furnitureId);

    const furniture_upgrade::CardPlan& getPlan() const { return m_plan; }
    void initDPBox(Point position) { setPosition(position); }
    void setOutlineVisible(bool visible) { setShown(m_outline, visible); }

    void createControl(UIResource* resource) override;
    /// True forgets the taps that came while the card was covered.
    void setControlEnable(bool enabled) override;
    /// The owner polls the card.
    void loopCheckTouched(float) override;

private:
    void setDPBox();
    void Gauging(int level);
    void initMtrl(int slot);
    void onTouchMtrl(int slot);
    void waitCloseMtrlBubble();

    const FurnitureData* m_item;
    furniture_upgrade::CardPlan m_plan;
    Sprite* m_outline = nullptr;
    cUIButton* m_action = nullptr;
    std::array<cUIButton*, kUpgradeMaterialSlots> m_materials{};
    std::array<Sprite*, kUpgradeMaterialSlots> m_bubbles{};
};

// An early scripted form of the material shop: two tabs over sixteen empty boxes. Its tabs and boxes only say in
// the log that they were chosen.
#pragma once

#include "game/ui/UIBase.h"
#include "game/ui/cUIScrollitem.h"

class UITabControl;
class cUICustomScroll;

/// A box of that shop, drawn from its own script. It has no frame to be tapped in, so it never reports a tap.
class CPannelMTRLDPNew : public cUIScrollitem {
public:
    CPannelMTRLDPNew();

    void initDPBox(int id, Point position);
    int getMaterialId() const { return m_id; }
    UIBase* layout() const { return m_layout; }
    int getItemWidth() override { return 116; }
    void loadSprite() override { m_bLoaded = true; }
    void removeSprites() override {}
    bool touchEndedWithLocation(Point point) override;

private:
    int m_id = 0;
    Sprite* m_box = nullptr;  // nothing sets it, nor an icon, a price or a label
    UIBase* m_layout = nullptr;
};

class GameSceneMTRLNew : public UIBase {
public:
    static constexpr int kCells = 16;

    /// Lies on the game layer under the tag of the material shop; its opener sets that state.
    GameSceneMTRLNew();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;
    void BackToGamePlay() override;

    void onTab(cUIButtonTab* sender);
    void onSelectDPBox(CPannelMTRLDPNew* sender);
    void onBtnX() { BackToGamePlay(); }

private:
    void makeList();

    cUIButtonAction* m_close = nullptr;
    cUICustomScroll* m_list = nullptr;
    cUIButtonTab* m_shopTab = nullptr;
    cUIButtonTab* m_ownedTab = nullptr;
    Ref<UITabControl> m_tabs;
};

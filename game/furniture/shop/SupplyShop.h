// What the life goods shop and the pet shop share: a few tabs over one row of cards.
#pragma once

#include "game/furniture/shop/FurnitureShopPanel.h"
#include "game/ui/UITabControl.h"
#include "game/ui/cUIScrollitem.h"

#include <string>
#include <vector>

class cUICustomScroll;
class GameSceneTopAccumUI;

class SupplyShopCell : public cUIScrollitem {
public:
    explicit SupplyShopCell(const FurnitureData& item) : m_item(item) {}

    const FurnitureData& getItem() const { return m_item; }
    void setOutlineVisible(bool visible) { setShown(m_outline, visible); }

    void createControl(UIResource* resource) override;
    int getItemWidth() override { return kWidth; }
    bool touchEndedWithLocation(Point point) override { return fireIfInside(m_background, point); }

    static constexpr int kWidth = 130;

protected:
    static constexpr const char* kScript = "UI_Resources/Xml/petshop_list.xml";

    /// Loads the script and adds the name and the lock.
    void build(const char* script);
    void addEarnings();
    /// The plate of the price, which the price is then written on.
    virtual Sprite* addPricePlate(const UIResource& resource) { return addSprite(resource); }

    const FurnitureData& m_item;
    Weak<Sprite> m_textBox;

private:
    bool paysExperience() const { return m_item.standard_gold == 0 && m_item.standard_xp > 0; }

    Weak<Sprite> m_background;
    Weak<Sprite> m_outline;
};

class SupplyShop : public FurnitureShopPanel {
public:
    void onBtnX();
    void UIDecoShopBackToGamePlay(bool stayInDeco) override;
    /// Redraws the currency bar.
    void resetAccumUI();

    void createControl(UIResource* resource) override;
    void setControlEnable(bool enabled) override;
    void loopCheckTouched(float) override;

protected:
    SupplyShop(GAME_POPUP_STATE state, std::vector<std::string> tabIds, int targetObject);
    /// The end of a subclass's constructor.
    void build(const char* script, int tab);

    virtual std::vector<const FurnitureData*> itemsOfTab(int tab) const = 0;
    virtual SupplyShopCell* makeCell(const FurnitureData& item) const = 0;
    /// Whether a tapped piece can be taken here and now; if not, it tells the player why.
    virtual bool admits(const FurnitureData& item) const = 0;

private:
    void setDPList(int tab);
    void onSelectDP(SupplyShopCell* cell);

    GAME_POPUP_STATE m_state;
    std::vector<std::string> m_tabIds;
    int m_targetObject;
    UITabControl m_tabs;
    cUIButton* m_close = nullptr;
    cUICustomScroll* m_list = nullptr;
    GameSceneTopAccumUI* m_currencyBar = nullptr;
};

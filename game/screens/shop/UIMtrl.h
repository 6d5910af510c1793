// The material shop: today's three materials, the whole store, and what the player owns.
#pragma once

#include <array>

#include "game/data/items/MtrlManager.h"
#include "game/ui/UITabControl.h"
#include "game/ui/cUIScrollitem.h"

class CStorePicker;
class cUICustomScroll;
class cUIPickerScroll;

// The values are used as indices for the captions and the remembered picker rows, so they must
// stay 0 and 1.
enum class Mtrl_TAB : int { Store = 0, Owned = 1 };

// One material of the list: with its price, or with the amount owned.
class UIMtrlDP : public cUIScrollitem {
public:
    explicit UIMtrlDP(Mtrl_TAB tab) : m_tab(tab) {}

    void initDPBox(const MtrlData* material, Point position);
    // Null until initDPBox has run.
    const MtrlData* getMaterial() const { return m_material; }

    int getItemWidth() override;
    void loadSprite() override;
    void createControl(UIResource* resource) override;
    // Owned materials are for looking at only: their taps are never taken, so no purchase can
    // start from them.
    bool touchEndedWithLocation(Point point) override { return m_tab == Mtrl_TAB::Store && fireIfInside(m_box, point); }

private:
    Mtrl_TAB m_tab;
    const MtrlData* m_material = nullptr;
    Weak<Sprite> m_box;
};

class UIMtrl : public UIBase {
public:
    UIMtrl();

    // The confirmation's buy button, and the server's two answers to it.
    void onPopupBuyMtrl() { sendMsg_BuyMtrl(); }
    void recvMsg_BuyMtrl();
    void failMsg_BuyMtrl();
    void setLabelGold();
    void setLabelCash();

    void setControlEnable(bool enabled) override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;
    void BackToGamePlay() override;

private:
    static constexpr int kSaleBoxes = 3;

    void centreInWindow();
    void addTab(const UIResource& resource, Mtrl_TAB tab);
    void InitPickerView();
    void setDPList();
    void setSaleDPList();
    void showSaleView(bool shown);
    // Returns a reference, so onMenu stores the chosen row through the same call that the others
    // read it with.
    int& pickerIndex() { return m_pickerIndex[static_cast<int>(m_tab)]; }

    void onTab(Mtrl_TAB tab);
    void onMenu(CStorePicker* entry);
    // List cells and sale boxes meet in offer, so both pass the same checks.
    void onSelectDPBox(UIMtrlDP* cell) { offer(cell->getMaterial()); }
    void onSelectSaleDPBox(cUIButton* box);
    void offer(const MtrlData* material);
    void sendMsg_BuyMtrl();
    void onBtnX() { BackToGamePlay(); }

    Mtrl_TAB m_tab = Mtrl_TAB::Store;
    std::array<int, 2> m_pickerIndex{};     // by tab
    // Set by offer and emptied by sendMsg_BuyMtrl; a new offer replaces what an abandoned one left
    // behind.
    const MtrlData* m_buyBucket = nullptr;  // what the open confirmation is about
    // Box i sells entry i; an entry is null when there is no sale.
    std::array<const MtrlData*, kSaleBoxes> m_sale{};

    Ref<UITabControl> m_tabs = makeRef<UITabControl>();
    cUICustomScroll* m_list = nullptr;
    // Discarded and made again at every change of tab, so no pointer to it should be kept
    // elsewhere.
    cUIPickerScroll* m_picker = nullptr;
    cUIButton* m_close = nullptr;
    Label* m_gold = nullptr;
    Label* m_gems = nullptr;
    std::array<cUIButton*, kSaleBoxes> m_saleBoxes{};
    // Everything that showSaleView shows or hides together, including the sale boxes themselves.
    std::vector<Node*> m_saleView;
};

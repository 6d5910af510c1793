// The contents of one mystery box, and its purchase and opening. A random box is free until one of its pieces of
// furniture has been won.
#pragma once

#include "game/data/shop/BoxItemsDataManager.h"
#include "game/screens/shop/MysteryPanel.h"
#include "game/screens/shop/MysteryPrize.h"

class cUICustomScroll;

class GameSceneMysteryBoxItem : public MysteryPanel {
public:
    explicit GameSceneMysteryBoxItem(const BoxListData* box);

    // The server's answers. The prize is shown once the opening animation is over too.
    void setCallBackValues(int idOrAmount, MysteryPrize kind);
    void onOpenErr();
    // Asks again for the furniture won so far.
    static void updateGachaData();
    // Stamps what has been won, and brings the open button up to date.
    void resetFurnitureDPList();
    // From the tap on the open button until the prize is shown.
    bool isOpening() const { return !m_idle; }
    void setEnableScroll(bool enabled);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    bool isRandom() const { return m_box->boxType == boxTypeOf(tMysteryShop::Random); }
    bool isSet() const { return m_box->boxType == boxTypeOf(tMysteryShop::Set); }
    bool isPaidInGold() const { return !isSet() && m_box->costType != kBoxCostGems; }
    int price() const { return isPaidInGold() ? m_box->price3 : m_box->price2; }
    static bool isAlreadyBoughtFurniture(int furnitureId);
    int ownedFurnitureCheck();
    void setMysteryDPList();
    void showPrice();

    void onBtnAniBox();
    void setEnableBoxAni(bool running);
    void onBtnOpen();
    void finishOpening();
    void onBtnCashPopup_Yes();
    void onBtnBack();
    void onBtnX() override;

    const BoxListData* m_box;
    BoxItemsDataManager::List m_contents;
    bool m_free;
    bool m_idle = true;
    MysteryPrize m_prize = MysteryPrize::None;
    int m_prizeValue = 0;
    bool m_resultReady = false;

    cUIButton* m_back = nullptr;
    cUIButton* m_open = nullptr;
    Label* m_currency = nullptr;
    Label* m_price = nullptr;
    Sprite* m_priceMark = nullptr;  // of gems or of gold
    Sprite* m_picture = nullptr;
    std::vector<Ref<SpriteFrame>> m_frames;
    cUICustomScroll* m_list = nullptr;
};

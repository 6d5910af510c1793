// The order screen of beauty products: deliveries that cost gold, take a while and bring beauty material.
#pragma once

#include <string>

#include "game/ui/UIBase.h"
#include "game/ui/cUIScrollitem.h"

struct BeautyMtrlData;
class cUICustomScroll;

// One product of the list, locked until the player's level reaches it.
class UIBeautyProductsDP : public cUIScrollitem {
public:
    static constexpr int kWidth = 124;
    static constexpr int kBrands = 12;

    void initDPBox(const BeautyMtrlData* product, Point position);
    const BeautyMtrlData* getProduct() const { return m_product; }
    // The picture of a product's brand; empty for a row past the brands.
    static std::string brandImage(int row);

    int getItemWidth() override { return kWidth; }
    void loadSprite() override;
    void createControl(UIResource* resource) override;
    bool touchEndedWithLocation(Point point) override;

private:
    void initIcon();

    const BeautyMtrlData* m_product = nullptr;
    Weak<Sprite> m_box;
    std::vector<std::pair<std::string, Sprite*>> m_icons;
};

class UIBeautyProducts : public UIBase {
public:
    explicit UIBeautyProducts(int orderKey);

    // "3時間", "1日" or "59分": the largest whole unit of a delivery time in minutes.
    static std::string deliveryTimeText(int minutes);
    // The order's answer: tells when the delivery arrives. The screen itself has closed by then.
    static void recvMsg_BeautyProductsOrder(int seconds);
    static void sendMsg_BeautyProductsOrder(int orderKey, const BeautyMtrlData* product);

    void onSelectBeautyProductsDPBox(UIBeautyProductsDP* cell);
    void onBtnX() { BackToGamePlay(); }

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::BeautyProducts, {m_close}); }

private:
    void setLabels();
    void setDPList();

    int m_orderKey;
    Sprite* m_background = nullptr;
    cUIButton* m_close = nullptr;
    Label* m_gold = nullptr;
    Label* m_points = nullptr;
    cUICustomScroll* m_list = nullptr;
};

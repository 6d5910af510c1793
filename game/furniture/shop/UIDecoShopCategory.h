// The earlier screen of the cat home's furniture categories: a card for each of eight, in two rows. Choosing a card
// only closes the screen; the furniture shop of the current game has taken its place.
#pragma once

#include "game/ui/cUIScrollitem.h"

#include <memory>
#include <string>

class cUICustomScroll;
class GameSceneTopAccumUI;

struct tCategoryData {
    std::string name;
    std::string description;
    std::string imageFile;
    int kind = 0;  // of the furniture that the category lists
};

// The category of that number, from 1 to 8; null for any other.
std::unique_ptr<tCategoryData> getCatalogData(int type);

class UIDecoShopCategoryDP : public cUIScrollitem {
public:
    static constexpr int kWidth = 210;
    static constexpr int kHeight = 128;

    void initDPBox(const tCategoryData* record, Point position);
    const tCategoryData* getRecord() const { return m_record.get(); }

    void createControl(UIResource* resource) override;
    int getItemWidth() override { return kWidth; }
    int getItemHeight() override { return kHeight; }
    bool touchEndedWithLocation(Point point) override { return fireIfInside(m_box, point); }
    // The card is built whole by initDPBox, and its picture comes with the app.
    void loadSprite() override {}
    void removeSprites() override {}
    void finishDownloadIconDP() {}

private:
    void setDPBox();
    void initIcon();

    std::unique_ptr<tCategoryData> m_record;
    Weak<Sprite> m_box;
    Weak<Sprite> m_icon;
    Label* m_name = nullptr;
    Label* m_description = nullptr;
};

class UIDecoShopCategory : public UIBase {
public:
    static constexpr int kCategoryCount = 8;

    UIDecoShopCategory();
    ~UIDecoShopCategory() override;

    void onBtnX();
    void onSelectDP(UIDecoShopCategoryDP* card);
    // After a reply that changed the player's money.
    void resetTopUI();
    void initMoney();
    const cUICustomScroll* getList() const { return m_list; }

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;
    void BackToGamePlay() override;

private:
    void initScrollView();
    void initDP();

    cUIButton* m_close = nullptr;
    cUICustomScroll* m_list = nullptr;
    Sprite* m_background = nullptr;
    Sprite* m_goldBox = nullptr;
    Sprite* m_cashBox = nullptr;
    Label* m_gold = nullptr;
    Label* m_cash = nullptr;
    GameSceneTopAccumUI* m_currencyBar = nullptr;
};

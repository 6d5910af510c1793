// The boxes on sale in one section of the mystery shop.
#pragma once

#include "game/data/shop/BoxListDataManager.h"
#include "game/screens/shop/MysteryPanel.h"
#include "game/ui/cUIScrollitem.h"

// One box of the list.
class GameSceneMysteryBoxMenuDP : public cUIScrollitem {
public:
    void initDPBox(const BoxListData* box, Point position);
    const BoxListData* getBox() const { return m_box; }

    int getItemWidth() override;
    void loadSprite() override;
    void createControl(UIResource* resource) override;
    bool touchEndedWithLocation(Point point) override { return fireIfInside(m_frame, point); }

private:
    void setDPBox();
    void addSaleDigits(Sprite* badge);

    const BoxListData* m_box = nullptr;
    Weak<Sprite> m_frame;
};

class GameSceneMysteryBoxMenu : public MysteryPanel {
public:
    explicit GameSceneMysteryBoxMenu(tMysteryShop section);

    // Goes on to the contents of a box.
    void resetMysteryBoxItem(const BoxListData* box);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { poll(GAME_POPUP_STATE::MysteryBoxList, {m_back}); }

private:
    void setMysteryDPList();
    void onSelectDP(GameSceneMysteryBoxMenuDP* row);
    void onBtnBack();

    tMysteryShop m_section;
    cUIButton* m_back = nullptr;
};

// One thing that a mystery box can give, with its rarity and a bubble of its values.
#pragma once

#include "game/ui/cUIScrollitem.h"

struct BoxItemsData;

class GameSceneMysteryBoxItemDP : public cUIScrollitem {
public:
    void initDPBox(const BoxItemsData* content, Point position);
    const BoxItemsData* getContent() const { return m_content; }
    // Stamps the row as won, now or when it is built.
    void setMarkOwn();
    void setBtnInfoVisible(bool visible) { setShown(m_info, visible); }

    int getItemWidth() override;
    void loadSprite() override;
    void createControl(UIResource* resource) override;
    bool touchEndedWithLocation(Point point) override;

private:
    bool isClerk() const;
    void initIcon();
    void fillClerkBubble();
    void fillFurnitureBubble();
    void showBubble();
    void hideBubble();

    const BoxItemsData* m_content = nullptr;
    bool m_owned = false;
    Weak<Sprite> m_base;
    Weak<Sprite> m_frame;
    Weak<Sprite> m_info;
    Weak<Sprite> m_bubble;
    Weak<Sprite> m_stamp;
};

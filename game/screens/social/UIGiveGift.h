// One gift in the list of the gift screen: its picture, its name and how many the player holds.
#pragma once

#include "game/ui/cUIScrollitem.h"

struct NpcGiftData;
struct InvenNpcGiftInfo;

class UIGiveGift : public cUIScrollitem {
public:
    static constexpr int kWidth = 87;

    void initDPBox(const InvenNpcGiftInfo& held, Point position);
    const NpcGiftData* getGift() const { return m_gift; }
    int getAmount() const;
    void setSelVisible(bool visible);

    int getItemWidth() override { return kWidth; }
    void loadSprite() override;
    void createControl(UIResource* resource) override;
    bool touchEndedWithLocation(Point point) override { return fireIfInside(m_box, point); }

private:
    const NpcGiftData* m_gift = nullptr;
    int m_giftId = 0;
    Weak<Sprite> m_box;
    Weak<Sprite> m_selection;
};

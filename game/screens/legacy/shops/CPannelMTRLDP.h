// One box of the older material shop: a material with its price in gold or gems, or with the count owned.
#pragma once

#include "game/core/Plist.h"
#include "game/ui/cUIScrollitem.h"

class CPannelMTRLDP : public cUIScrollitem {
public:
    enum class Row { Gold = 0, Gems = 1, Owned = 2 };

    /// `amount` is the gem price, or the count owned.
    void setMaterial(int id, const PlistRow& row, Row kind, int amount, int goldPrice = 0);
    void initDPBox(Point position) { setPosition(position); }

    int getItemWidth() override { return 116; }
    void loadSprite() override;
    void removeSprites() override {}
    bool touchEndedWithLocation(Point point) override;

    int getMaterialId() const { return m_id; }
    Row kind() const { return m_kind; }
    int getItemNeedCash() const;
    int getItemNeedGold() const;

private:
    int m_id = -1;
    PlistRow m_row;
    Row m_kind = Row::Gems;
    int m_amount = 0;
    int m_goldPrice = 0;
    Weak<Sprite> m_box;
    Weak<Sprite> m_icon;
    Weak<Sprite> m_priceIcon;
    Weak<Label> m_text;
};

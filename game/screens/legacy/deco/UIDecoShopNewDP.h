// The two kinds of cell in the earlier furniture shop: a piece of furniture, and an extension of the house.
#pragma once

#include "game/core/Plist.h"
#include "game/data/furniture/FurnitureData.h"
#include "game/ui/cUIScrollitem.h"

/// A box that takes taps and can wear the frame of the chosen one.
class DecoShopNewCell : public cUIScrollitem {
public:
    void setSelectVisible(bool selected);

    int getItemWidth() override { return kWidth; }
    void createControl(UIResource* resource) override;
    bool touchEndedWithLocation(Point point) override { return fireIfInside(m_box, point); }

private:
    static constexpr int kWidth = 105;

    bool m_selected = false;
    Weak<Sprite> m_box;
    Weak<Sprite> m_frame;
};

class UIDecoShopNewDP : public DecoShopNewCell {
public:
    /// The key is that of an owned piece, or kNoId in the shop. Without a record the cell says that it is empty.
    void initDPBox(const FurnitureData* record, Point position, int key);
    const FurnitureData& getRecord() const { return *m_record; }
    int getKey() const { return m_key; }
    void setSelectFlickerVisible(bool flickers);

    void createControl(UIResource* resource) override;
    void loadSprite() override;

private:
    void setDPBox();
    void initIcon();

    const FurnitureData* m_record = nullptr;
    int m_key = kNoId;
    Weak<Sprite> m_flicker;
};

class UIDecoShopNewExtendDP : public DecoShopNewCell {
public:
    enum class MoneyType { Gems = 2, Hearts = 3 };

    void initDPBox(const PlistTable& rows, Point position, int index);

    MoneyType getMoneyType() const { return MoneyType{number("price")}; }
    long long getPriceCash() const { return ZamUtility::valueForKeyLongLong("cash", m_row); }
    int getPriceHeart() const { return number("heart"); }
    int getDecoPoint() const { return number("deco"); }
    int getInfoX() const { return number("X"); }
    int getInfoY() const { return number("Y"); }
    bool costsHearts() const { return getMoneyType() == MoneyType::Hearts; }
    std::string priceText() const { return std::to_string(costsHearts() ? getPriceHeart() : getPriceCash()); }
    bool isNextShopLevel() const;
    bool isLevelLimit() const;

    void createControl(UIResource* resource) override;
    void loadSprite() override;
    bool touchEndedWithLocation(Point point) override;

private:
    int number(const char* key) const { return ZamUtility::valueForKeyInt(key, m_row); }
    void setDPBox();

    PlistRow m_row;
};

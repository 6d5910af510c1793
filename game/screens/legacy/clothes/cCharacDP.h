// One box of the earlier clothes shop: an item with its price, its count, or for free.
#pragma once

#include "game/core/Plist.h"
#include "game/ui/cUIScrollitem.h"

#include <optional>
#include <string>

/// A row of the clothes table, or as many of it as the player owns.
struct ClothesRecord {
    static constexpr int kKinds = 7;

    static ClothesRecord fromRow(const PlistRow& row);

    int Kind = 0;
    int Type = 0;
    int SubType = 0;
    std::string ItemName;
    std::optional<int> Price;  // in gold; without it the price is in gems
    std::optional<int> Cash;
    int Level = 0;
    int Popularity_Point = 0;
    int SEX = 0;
    bool Block = false;
    bool isDefault = false;
    int EA = 1;
};

enum class ClothesTab { Shop = 0, MyItems = 1 };

class cCharacDP : public cUIScrollitem {
public:
    static constexpr int kSide = 106;

    cCharacDP() { startPolling(); }

    void initDPBox(int index, Point position);
    void setDBInfo(const ClothesRecord& record, ClothesTab mode);
    const ClothesRecord& getRecord() const { return m_record; }
    int getIndex() const { return m_index; }
    int getItemKind() const;
    int getItemType() const;

    /// The look of the chosen box.
    void initBuySprite();
    void removeBuySprite();

    int getItemWidth() override { return kSide; }
    int getItemHeight() override { return kSide; }
    void loadSprite() override;
    bool touchEndedWithLocation(Point point) override { return fireIfInside(m_box, point); }
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::ClothesShop, {m_buy}); }

private:
    bool isForSale() const;
    void initUI();
    void GenerateSpriteIcon();
    void initShopSprite();
    void initInvenSprite();
    void initCreateModeSprite();
    void addFigure(const char* icon, Point iconCorner, const std::string& text, Point textCorner);
    void onbtnBuy();

    int m_index = 0;
    ClothesRecord m_record;
    ClothesTab m_mode = ClothesTab::Shop;
    Weak<Sprite> m_box;
    Weak<Sprite> m_frame;
    Weak<cUIButtonAction> m_buy;
};

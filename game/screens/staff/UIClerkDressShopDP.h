// One item in the dress shop's list.
#pragma once

#include "game/data/looks/CharacItemsManager.h"
#include "game/screens/staff/UIClerkDressShop.h"

// Builds one dress shop cell and passes on a tap that lands in m_box while the item is not locked.
// The MyItems tab makes the item owned, which, like free, keeps it unpriced.
class UIClerkDressShopDP : public cUIScrollitem {
public:
    static constexpr int kWidth = 91;

    /// `free` while a new player creates the first character.
    UIClerkDressShopDP(CLERK_DRESS_SHOP_TAB mode, const CharacItemsData& item, bool free)
        : m_owned(mode == CLERK_DRESS_SHOP_TAB::MyItems), m_free(free), m_item(item) {}

    int getItemWidth() override { return kWidth; }
    void loadSprite() override;
    void createControl(UIResource* resource) override;
    bool touchEndedWithLocation(Point point) override { return m_box && !isLocked() && fireIfInside(m_box, point); }

private:
    bool isLocked() const;
    bool isPriced() const { return !m_owned && !m_free && !isLocked(); }
    // Zero still counts as gold; only a negative price does not.
    bool costsGold() const { return m_item.price >= 0; }
    void addTerms();

    bool m_owned;
    bool m_free;
    const CharacItemsData& m_item;
    Weak<Node> m_box;
};

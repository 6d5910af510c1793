// The shop of the dogs and cats, and of the baby box.
#pragma once

#include "game/furniture/shop/SupplyShop.h"

struct PetData;
class cZamIcon;

enum class tPetShop { Dog = 0, Cat = 1, Baby = 2 };

class UIPetShopDP : public SupplyShopCell {
public:
    explicit UIPetShopDP(const FurnitureData& item);

    void loadSprite() override;
    /// Takes the piece; for a baby box without a free slot, offers a slot instead.
    void onCallFn() override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::PetShop, {m_priceButton}); }
    /// The item's picture, as the life goods cards show it; the cards draw their animal instead.
    void initIcon();
    /// Builds the picture again once its download has arrived.
    void endDownFurnIcon();

private:
    Sprite* addPricePlate(const UIResource& resource) override;
    bool isBabyBox() const;
    void addFigure();
    static void offerBabySlot();
    static void onBtnBuyNewSlot();

    const PetData* m_pet;
    Weak<cUIButton> m_priceButton;
    Weak<cZamIcon> m_icon;
};

class UIPetShop : public SupplyShop {
public:
    /// The tab of the next opening only. The baby tab has no button: this is the one way to it.
    static inline tPetShop startingTab = tPetShop::Dog;

    explicit UIPetShop(int kind = -1, int objectNumber = -1);
    /// Leaves for the gem shop.
    void Exit();

private:
    std::vector<const FurnitureData*> itemsOfTab(int tab) const override;
    SupplyShopCell* makeCell(const FurnitureData& item) const override { return make<UIPetShopDP>(item); }
    bool admits(const FurnitureData& item) const override;
};

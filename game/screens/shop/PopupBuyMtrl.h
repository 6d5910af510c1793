// Offers the materials that are missing for a clerk's next level or for a furniture upgrade.
#pragma once

#include <vector>

#include "game/data/items/MtrlManager.h"
#include "game/screens/shop/MaterialConfirmation.h"

class PopupBuyMtrl : public MaterialConfirmation {
public:
    explicit PopupBuyMtrl(std::vector<const CatMtrlData*> missing);
    explicit PopupBuyMtrl(const std::vector<const MtrlData*>& missing)
        : PopupBuyMtrl(std::vector<const CatMtrlData*>(missing.begin(), missing.end())) {}

    void onSelectYes() override;
    static void onSelectYesCashPopup();

    void createControl(UIResource* resource) override;

private:
    static constexpr int kSlots = 5;

    void fillSlots();

    std::vector<const CatMtrlData*> m_missing;
    std::array<Sprite*, kSlots> m_slots{};
};

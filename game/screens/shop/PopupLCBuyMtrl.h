// Offers the materials that are missing for a licence. The licence screen gets the answer.
#pragma once

#include <vector>

#include "game/data/items/MtrlManager.h"
#include "game/screens/shop/MaterialConfirmation.h"

class PopupLCBuyMtrl : public MaterialConfirmation {
public:
    explicit PopupLCBuyMtrl(std::vector<const MtrlData*> missing);

    void onSelectYes() override;
    void createControl(UIResource* resource) override;

private:
    void addMaterial(const MtrlData& material, float column);

    std::vector<const MtrlData*> m_missing;
};

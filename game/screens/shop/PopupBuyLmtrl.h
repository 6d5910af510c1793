// Confirms the purchase of one material in the material shop.
#pragma once

#include "game/screens/shop/MaterialConfirmation.h"

struct MtrlData;

class PopupBuyLmtrl : public MaterialConfirmation {
public:
    explicit PopupBuyLmtrl(const MtrlData* material);

    void onSelectYes() override;
    // Turns the question into the news that the material is bought.
    void onBuyOk();

private:
    Label* m_title = nullptr;
};

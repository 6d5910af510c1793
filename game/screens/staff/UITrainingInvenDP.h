// One request that the player has sent, in the training screen's second list. It only shows.
#pragma once

#include "game/data/staff/TrainingInven.h"
#include "game/ui/cUIScrollitem.h"

class UITrainingInvenDP : public cUIScrollitem {
public:
    static constexpr int kWidth = 226;

    void initDPBox(const InvenSendRequestTrainingInfo& request, Point position);

    int getItemWidth() override { return kWidth; }
    void loadSprite() override;
    void createControl(UIResource* resource) override;

private:
    const InvenSendRequestTrainingInfo* m_request = nullptr;
};

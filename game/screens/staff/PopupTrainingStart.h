// Follows a request for a friend's job: says when the reward comes, then closes itself and the training screen.
#pragma once

#include "game/data/staff/TrainingInven.h"
#include "game/ui/UIBase.h"

class PopupTrainingStart : public UIBase {
public:
    explicit PopupTrainingStart(const InvenTrainingInfo& friendsJob);

    void createControl(UIResource* resource) override;

private:
    void timeTick();

    Sprite* m_gauge = nullptr;
    int m_ticks = 0;
};

// Announces that a furniture set is complete, and shows the piece that it has earned.
#pragma once

#include "game/ui/UIBase.h"

enum class POPUP_FUR_NOTI_STATE { CollectionComplete = 2 };

class PopupFurNotification : public UIBase {
public:
    /// Opens it for the reward of a completed set.
    static void announceSetReward(int furnitureId);

    explicit PopupFurNotification(int furnitureId, POPUP_FUR_NOTI_STATE = POPUP_FUR_NOTI_STATE::CollectionComplete);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::FurnitureNotice, {m_ok}); }
    void BackToGamePlay() override;

private:
    void initPopNum(int points);

    GAME_POPUP_STATE m_stateBelow;
    cUIButton* m_ok = nullptr;
};

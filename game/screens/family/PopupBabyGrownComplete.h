// The farewell of a grown child who leaves home: what it will become, and what it will send.
#pragma once

#include <string>

#include "game/ui/UIBase.h"

struct babyPeriodicReward;

class PopupBabyGrownComplete : public UIBasePopup {
public:
    PopupBabyGrownComplete();
    /// The open popup, or null.
    static PopupBabyGrownComplete* instance() {
        return ZamUtility::findScreen<PopupBabyGrownComplete>(GAME_POPUP_STATE::BabyFarewell);
    }

    /// Closes the popup when that child is unknown or has left already.
    void initData(const std::string& name, int babyType, int babyNumber);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::BabyFarewell, {m_confirm}); }

private:
    void showReward();
    void onBtnConfirm();

    const babyPeriodicReward* m_reward = nullptr;
    int m_babyNumber = -1;
    Sprite* m_cutScenePanel = nullptr;
    Sprite* m_rewardPlate = nullptr;
    Sprite* m_futurePlate = nullptr;
    cUIButton* m_confirm = nullptr;
};

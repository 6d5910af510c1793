// The panel of the seasonal event: its period, the player's points, and the time buff that gems buy.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "game/ui/UIBase.h"

class CPannelCatEvent : public UIBase {
public:
    CPannelCatEvent();

    /// The points that fall into one step, when the steps fill in order.
    static int amountInStep(int points, std::span<const int> limits, int step);

    void popCashPopup();
    void resetBuffTime();

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::CatEvent, m_buttons); }

private:
    static constexpr int kShownSteps = 5;

    struct Step {
        Sprite* gauge = nullptr;
        Sprite* textBox = nullptr;
        Sprite* doneMark = nullptr;
        cUIButton* readyButton = nullptr;
    };

    void createStepControl(const UIResource& resource, int index);
    void setPeriodLabel(Node* box);
    void setAmountLabel(const Step& step, int amount, int limit);
    void setGaugeImg(const Step& step, int amount, int limit);
    void timeTick();
    void onBtnButTimeBuff(int kind);
    void onBtnGetReward(int index);
    void onBtnHelp();
    void onBtnX();

    int m_buffSeconds = 0;
    std::array<Step, kShownSteps> m_steps;
    std::vector<ZamSpriteTouch*> m_buttons;
    Label* m_buffTime = nullptr;
};

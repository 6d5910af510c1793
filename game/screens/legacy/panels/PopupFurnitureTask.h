// The delivery of a piece of functional furniture that is still being installed: a countdown to its completion and a
// button to finish it at once. It stands under the tag of an ordinary popup.
#pragma once

#include "game/ui/UIBase.h"

#include <string>

class Furniture;

class PopupFurnitureTask : public UIBase {
public:
    /// "HH:MM:SS"; the hours wrap at a day, so 25 hours read as 01:00:00.
    static std::string countdownText(long long seconds);

    /// The first number is not used; the second is the furniture's id on the map.
    PopupFurnitureTask(int unused, int furnitureId);
    ~PopupFurnitureTask() override;

    bool load(const std::string& path) override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

    void onClose() { onBuyNo(); }
    void onBuyNo();
    void onBuyYes();
    void onCashChargeYes();
    void onPopupClickNo() {}

    long long secondsLeft() const { return m_secondsLeft; }

private:
    void initIcon();
    void SprietTime();
    void timeTick(float);
    void showTime();
    void closePopup();

    Size m_winSize;
    cUIButtonAction* m_buyYes = nullptr;
    cUIButtonAction* m_close = nullptr;
    Label* m_timeLabel = nullptr;
    cZamSprite* m_subPop = nullptr;
    cZamSprite* m_gauge = nullptr;
    cZamSprite* m_gaugeBack = nullptr;
    cZamSprite* m_giftIcon = nullptr;
    Node* m_icon = nullptr;
    std::string m_iconName;
    std::string m_timeText;
    long long m_secondsLeft = 0;
    long long m_gaugeFlag = 0;
    int m_furnitureId = -1;
};

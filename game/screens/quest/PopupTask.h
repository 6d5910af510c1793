// The popup over a working clerk: the time left, the reward, and the offer to finish at once for gems.
#pragma once

#include <array>

#include "game/ui/UIBase.h"

struct TaskData;
struct WorkData;

class PopupTask : public UIBase {
public:
    PopupTask(int secondsLeft, int taskId, int clerkKey);

    void onClose();
    void onBuy();
    // Takes the time left from the server, when this is the work shown.
    void syncWith(const WorkData& work);
    // The script is as large as the window; this tests the part that is drawn.
    bool covers(Point screenPoint) const;

    // The rule is minutes a step, gems a step, and the lowest price.
    static int priceToFinish(int secondsLeft, const std::array<int, 3>& rule);
    static std::string timeText(int seconds);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void setPop();
    void SprietTime();
    void timeTick(float);
    int initInfoCashValue() const;  // the price now

    int m_secondsLeft;
    const TaskData* m_task;
    int m_clerkKey;
    GAME_POPUP_STATE m_stateBelow;
    ZamSpriteTouch* m_close = nullptr;
    ZamSpriteTouch* m_buy = nullptr;
    Label* m_priceLabel = nullptr;
    Label* m_timeLabel = nullptr;
    Sprite* m_gauge = nullptr;
    Size m_fullGauge;
};

// The earlier window of one quest slot: its lead-in, its reward, its two conditions with their progress and a gem
// price to finish each at once, and a story picture. It stands under the tag of the quest talk.
#pragma once

#include "game/ui/UIBase.h"

class GameSceneQuest : public UIBase {
public:
    explicit GameSceneQuest(int slot);

    bool load(const std::string& path) override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;
    void BackToGamePlay() override;

private:
    void onBtnX();
    void onBtnOk();
    void onBtnCompleted1() { completeWithGems(1); }
    void onBtnCompleted2() { completeWithGems(2); }
    void completeWithGems(int condition);
    void showCondition(int condition);

    int m_slot;
    cZamSprite* m_done[2] = {};
    cZamSprite* m_light = nullptr;
    cZamSprite* m_doneLight = nullptr;
    cUIButtonAction* m_ok = nullptr;
    cUIButtonAction* m_close = nullptr;
    cUIButtonAction* m_complete[2] = {};
};

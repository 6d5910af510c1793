// Hands out the reward of a finished quest: its giver, a few words of thanks, the amount and one button.
#pragma once

#include "game/data/quest/QuestData.h"
#include "game/ui/UIBase.h"

class PopupQuestReward : public UIBase {
public:
    explicit PopupQuestReward(int slot);

    void onBtnYes();
    void closePopup() { closeTo(GAME_POPUP_STATE::Play); }

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::QuestReward, {m_yes}); }

private:
    void addGiver();
    void addThanks(Node* textArea);

    int m_slot;
    QuestData m_quest;
    cUIButtonAction* m_yes = nullptr;
};

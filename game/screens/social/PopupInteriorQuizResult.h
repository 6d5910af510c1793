// The answer to the interior quiz: right or wrong, and the hearts and gold that it earns at the player's level.
#pragma once

#include <string>

#include "game/ui/UIBase.h"

struct tFriendInfo;

class PopupInteriorQuizResult : public UIBase {
public:
    PopupInteriorQuizResult(bool correct, int tier, int answer, const tFriendInfo* host);

    // The line that names the right answer; "答錯了！" for a tier that has none.
    static std::string rightAnswerText(int tier);
    // Hearts, then gold, for a right or a wrong answer at that level; zeros for a level without a row.
    static std::pair<int, int> rewardOf(bool correct, int level);

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::SystemMessage, {m_ok}); }

private:
    void onBtnOk();

    bool m_correct;
    int m_tier;
    int m_answer;
    int m_level;
    int m_hostUserId;
    Sprite* m_background = nullptr;
    cUIButton* m_ok = nullptr;
};

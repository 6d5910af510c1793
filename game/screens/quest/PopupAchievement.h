// The achievements: challenges on one tab and weekly missions on the other, and the notice of a claimed reward.
#pragma once

#include "game/data/player/ZamGameData.h"
#include "game/ui/UIBase.h"

class cUITextScroll;
struct ChallengeQuestData;

class PopupAchievement : public UIBase {
public:
    PopupAchievement();

    void claim(const ChallengeQuestData& mission);
    void onClaimAnswered(bool granted);
    void onBtnClose();

    void setControlEnable(bool enabled) override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void onBtnTab(ChallengeSet tab);
    void setDPList();

    ChallengeSet m_tab = ChallengeSet::Challenge;
    const ChallengeQuestData* m_claimed = nullptr;  // while the server has not answered
    ZamSpriteTouch* m_close = nullptr;
    std::array<ZamSpriteTouch*, kChallengeSetCount> m_tabs{};
    cUITextScroll* m_list = nullptr;
};

class PopupAchievementReward : public UIBase {
public:
    PopupAchievementReward(int kind, int amount);

    void onBtnClose() { closeTo(GAME_POPUP_STATE::Achievements); }
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    ZamSpriteTouch* m_close = nullptr;
};

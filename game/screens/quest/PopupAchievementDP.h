// One mission of the achievements, with its progress and the button that claims its reward.
#pragma once

#include "game/data/player/ZamGameData.h"
#include "game/ui/cUIScrollitem.h"

struct ChallengeQuestData;

class PopupAchievementDP : public cUIScrollitem {
public:
    static constexpr int kHeight = 60;

    PopupAchievementDP(const ChallengeQuestData& mission, ChallengeSet set);

    const ChallengeQuestData& mission() const { return m_mission; }
    // True when the player claims the reward. Taps are dropped unless `listening`.
    bool poll(bool listening);
    void refresh();

    static const char* currencyName(int rewardKind);  // empty for an unknown kind
    static int percentOf(std::int64_t progress, int target);

    void createControl(UIResource* resource) override;
    int getItemHeight() override { return kHeight; }
    void loadSprite() override;
    void removeSprites() override;

private:
    struct Controls {
        ZamSpriteTouch* claim = nullptr;
        ZamSpriteTouch* notYet = nullptr;
        Node* claimed = nullptr;
        Sprite* gauge = nullptr;
        Size fullGauge;
        Label* count = nullptr;
        Label* percent = nullptr;
    };

    std::int64_t progress() const;
    void showReward();

    const ChallengeQuestData& m_mission;
    ChallengeSet m_set;
    Controls m_controls;
};

// The sticker card: a sticker for each game played with a baby, and a reward for a full card.
#pragma once

#include "game/screens/family/BabyNotePage.h"

class PopupBabyNoteStamp : public BabyNotePage {
public:
    static constexpr int kFullCard = 35;
    enum class Reward { None = -1, Gold = 1, Gems = 2, Hearts = 3, Furniture = 4 };

    PopupBabyNoteStamp();

    void setStampIcons(int stamps);
    void setCanReciveReward(bool canReceive, Reward kind, int value);
    void setRewardFurObjNum(int furniture) { m_rewardFurniture = furniture; }
    void showPopupAfterCallback();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void onBtnReward();
    void dropReward();

    Reward m_rewardKind = Reward::None;
    int m_rewardValue = -1;
    int m_rewardFurniture = -1;
    bool m_canReceive = false;
    Node* m_stickers = nullptr;
    Sprite* m_claimOff = nullptr;
    cUIButton* m_claim = nullptr;
    cUIButton* m_close = nullptr;
    cUIButton* m_profile = nullptr;
    cUIButton* m_album = nullptr;
};

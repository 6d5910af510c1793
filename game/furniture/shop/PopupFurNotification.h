// Announces a piece of furniture: one that has reached a level, the reward of a completed set, or a new piece.
#pragma once

#include "game/ui/UIBase.h"

struct FurnitureData;

enum class POPUP_FUR_NOTI_STATE { LevelReached = 1, CollectionComplete = 2, NewFurniture = 3 };

class PopupFurNotification : public UIBase {
public:
    /// Opens it for the reward of a completed set.
    static void announceSetReward(int furnitureId);

    explicit PopupFurNotification(int furnitureId, POPUP_FUR_NOTI_STATE = POPUP_FUR_NOTI_STATE::CollectionComplete);

    /// A level notice that finds the piece at its highest level hands over its successor, and announces it.
    void onBtnOK();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::FurnitureNotice, {m_ok}); }
    void BackToGamePlay() override;

private:
    void initPopNum(int points);
    void initBonusNum(int value);
    void initSubMent();
    void setUpLevelReached(const FurnitureData& piece);
    void setUpNewFurniture(const FurnitureData& piece);
    void setUpCollectionComplete();
    // The headline's two halves meet at one type size: the title shrinks to its room, and the cheer with it.
    void addHeadline(const std::string& title, Point titleAt, const std::string& cheer, Point cheerAt);

    POPUP_FUR_NOTI_STATE m_kind;
    int m_furnitureId;
    GAME_POPUP_STATE m_stateBelow;
    Label* m_subLabel = nullptr;
    cUIButton* m_ok = nullptr;
};

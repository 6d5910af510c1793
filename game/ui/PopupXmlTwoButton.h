// A scripted question whose texts and answers come from its kind.
//
//     openScreen<PopupXmlTwoButton>(GAME_POPUP_STATE::Confirm, zorder::kPopup, Entrance::PopIn, kind, value);
#pragma once

#include "game/ui/PopupKinds.h"
#include "game/ui/UIBase.h"

#include <string>

class UIGiveGift;
struct TrainingData;

class PopupXmlTwoButton : public UIBase {
public:
    /// MoreGold, in the gift's frame.
    PopupXmlTwoButton();
    /// The value is the day of DailyReward and the price of BuyClerk.
    explicit PopupXmlTwoButton(tPopXmlTwoBtn kind, int value = 0);
    /// RegisterTraining.
    PopupXmlTwoButton(tPopXmlTwoBtn kind, const TrainingData* training);
    /// HireClerk and FireClerk with their message; the two Facebook kinds with the friend's name.
    PopupXmlTwoButton(tPopXmlTwoBtn kind, int value, const std::string& text);
    /// GiveGift, for the cell that the player picked.
    PopupXmlTwoButton(UIGiveGift* cell, const std::string& message);

    void onBuyYes();
    void onClose();
    void BackToGamePlay() override;

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void build(const char* script, const std::string& text = {});
    void addTexts(const std::string& text);
    void addGift();
    void addPrice(bool inGems);
    void addDailyReward();
    void openCashShop();
    void settleClerk();
    void claimDailyReward();
    void endGiftSelection();

    tPopXmlTwoBtn m_nPopupType;
    int m_nValue = 0;
    GAME_POPUP_STATE m_stateBelow = GAME_POPUP_STATE::Play;
    const TrainingData* m_pTrainingData = nullptr;
    Weak<UIGiveGift> m_pGiftCell;
    cUIButtonAction* m_btnTwoOk = nullptr;
    cUIButtonAction* m_btnTwoCancel = nullptr;
    cZamSprite* m_spBg = nullptr;
};

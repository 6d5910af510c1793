// The window of one furniture set, over the collection screen: its reward, and a card for each of its six pieces.
#pragma once

#include "game/furniture/shop/PopupFurnUpgradeDP.h"

#include <vector>

class PopupFurnUpgrade : public UIBase {
public:
    /// The card of the piece in focus is outlined.
    PopupFurnUpgrade(const FurnitureSetData& set, int focusFurnitureId);

    /// The answer of the materials popup.
    void onPopupBuyMtrl(bool enoughGems, const std::vector<const MtrlData*>& materials);
    /// Builds the cards again, after materials were bought or used.
    void recvMsg_BuyMtrl();
    /// The reward has been received.
    void callComplete();
    /// The window's own shade over what lies below it.
    void Create_BG_Shadow();
    void Delete_BG_Shadow();
    void onBtnX();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;
    void BackToGamePlay() override;

private:
    void makeRewardFurDP();
    void makeSetDP(int focusFurnitureId);
    void resetBtnReward();
    void onBtnDPAction(PopupFurnUpgradeDP* card);
    void onBtnReward();
    void turnPage(int direction);
    void replaceWith(const FurnitureSetData* set, Entrance entrance);
    void closeWithCollection();
    void onBtnGoldPopup_Yes();
    static void sendMsg_BuyMtrl(const std::vector<const MtrlData*>& materials);

    const FurnitureSetData& m_set;
    std::vector<Ref<PopupFurnUpgradeDP>> m_cards;
    cUIButton* m_close = nullptr;
    cUIButton* m_left = nullptr;
    cUIButton* m_right = nullptr;
    cUIButton* m_reward = nullptr;
    Sprite* m_noReward = nullptr;
    Node* m_shade = nullptr;
};

/// Asks whether to buy the materials that a piece of the set lacks.
class PopupFurBuyMtrl : public UIBase {
public:
    explicit PopupFurBuyMtrl(std::vector<const MtrlData*> missing);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::FurnitureBuyMaterial, {m_yes, m_no}); }

private:
    int totalPrice() const;
    void onSelectYes();
    void onSelectNo() { closeTo(GAME_POPUP_STATE::FurnitureSet); }

    std::vector<const MtrlData*> m_missing;
    cUIButton* m_yes = nullptr;
    cUIButton* m_no = nullptr;
};

// What the buttons of decoration mode do: turn, store, confirm and cancel, with the payment and its confirmation.
#pragma once

#include "game/core/Engine.h"
#include "game/furniture/deco/GameSceneDeco.h"

class PopupClever;
class PopupTwoButton;

enum class TradeMode { Buy, Sell };

class GameSceneDecoProcess : public Object {
public:
    bool init(GameSceneDeco* deco);

    void processAfterRotateButton();
    void processAfterKeepButton();
    void processAfterSelectButton();
    void processAfterCancelButton(bool reopenShop);
    // The chosen item is over its count limit: back to the shop.
    void processSelectLimitOverFurniture(bool force);

    // Asks whether to buy or sell the controller's item.
    void showYesNoPopup(TradeMode mode);
    void processPopupSelectYes();

    bool isMovedSelectedFurniture() const;

    void processAfterSellButton() { showYesNoPopup(TradeMode::Sell); }
    // Puts the selected furniture back down and refunds a tenth of its price.
    void processItemSale();
    void onBtnLimitPopup_Yes(Object*) {}

private:
    void processItemToInven();
    void processItemFromInven();
    void placeFromStorage(Furniture& piece);
    void takeBackUnpaidItem();
    void settle(Furniture& piece);
    void buy();

    GameSceneDeco* m_deco = nullptr;
    CIsometricMap* m_map = nullptr;
    TradeMode m_buySellMode = TradeMode::Buy;
};

enum class TradeAnswer { Yes, No };

// The "buy this?" or "sell this?" question.
class GameSceneDecoPopup : public Object {
public:
    GameSceneDecoPopup();
    ~GameSceneDecoPopup() override;

    void initWithItemInfo(const DecoItem& item, TradeMode mode);
    void processTouchPopupBuySell(TradeAnswer answer);
    void onBtnYes() { processTouchPopupBuySell(TradeAnswer::Yes); }
    void onBtnNo() { processTouchPopupBuySell(TradeAnswer::No); }
    PopupClever* getPopup() const;

    // For a caller that asks with a two-button popup of its own instead.
    void setTwoButtonPopup(PopupTwoButton* popup);
    void touchBeganPopupWithLocation(Point) {}
    // 1 the first button, 0 the second: the question closes. -1 for neither.
    int touchEndedPopupWithLocation(Point point);
    // True for the first button; either button closes the question.
    bool touchEndedButtonWithLocation(Point point);
    void BackToGamePlay() {}

private:
    void closeQuestion();

    Weak<PopupClever> m_popup;
    Weak<PopupTwoButton> m_twoButtonPopup;
};

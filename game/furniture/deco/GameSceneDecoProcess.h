// What the buttons of decoration mode do: turn, store, confirm and cancel, with the payment and its confirmation.
#pragma once

#include "game/core/Engine.h"
#include "game/furniture/deco/GameSceneDeco.h"

class PopupClever;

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

private:
    Weak<PopupClever> m_popup;
};

// The orders that friends placed with the player, who accepts or refuses each one.
#pragma once

#include "game/core/Plist.h"
#include "game/screens/social/OrderRules.h"
#include "game/ui/ZamBaseLayer.h"
#include "game/ui/cUIScrollitem.h"

class GameScene;
class cUICustomScroll;
class CPannelOrderCheck;

/// One received order.
class CPannelOrderCheckDP : public cUIScrollitem {
public:
    enum Result : int { None = 0, Accept = 1, Refuse = 2, Later = 3 };

    void initBox(CPannelOrderCheck* panel, Point position, int index);
    void setLicense(const PlistRow& order) { m_order = order; }

    int getItemWidth() override { return orders::kCardWidth; }
    bool touchBeganWithLocation(Point point) override;
    /// Hands the result of a tap on one of its buttons to the panel.
    bool touchEndedWithLocation(Point point) override;
    void loadSprite() override;
    void removeSprites() override;

    /// What a touch that ends there asks for; nothing on a card that is not active.
    Result touchResult(Point point) const;
    void releaseButtons();
    int getOrderID() const;
    int getLicenseNum() const;
    int getOrderUserID() const;
    void GenerateSpriteIcon();
    void finishDownloadIconResource();
    void OrderCheckSpriteUserPhoto();

private:
    Weak<CPannelOrderCheck> m_panel;
    int m_index = 0;
    PlistRow m_order;
    bool m_active = false;
    Weak<Sprite> m_box;
    Weak<Sprite> m_accept;
    Weak<Sprite> m_refuse;
    Weak<Sprite> m_later;
    Weak<Node> m_icon;
    Weak<Sprite> m_frame;
    Weak<Sprite> m_photo;
};

class CPannelOrderCheck : public ZamBaseLayer {
public:
    static constexpr int kNoOrder = -1;
    static constexpr int kCardsAtOnce = 30;

    void initWithScene(GameScene* scene);
    /// At home; `reopened` from the management panel's tab, in which case it does not slide in.
    static void open(bool reopened);
    /// The home's way in: the clothes that have arrived, else those to send, else the orders to answer. Until the
    /// order lists have come in this run it asks for them first, and opens once they are here.
    static void openOwnOrders();
    /// Called when the list of placed orders, asked for after the received one, has been applied.
    static void onOrderListsCome();

    /// Keeps the list itself, which the answers change.
    void setOrderList(PlistTable* orders) { m_orders = orders; }
    void showOrderCheck();
    void LockOrder(int orderId);
    void UnLockOrder();
    /// The answers to an accept and to a refusal.
    void AcceptOrder();
    void RejectOrder();
    void OrderCheckSpritesTutorial();
    void BackToGamePlay() override;

    void loopCheckTouched(float) override;
    void onCardResult(CPannelOrderCheckDP& card, CPannelOrderCheckDP::Result result);

    bool isReopened() const { return m_reopened; }
    void setReopened(bool reopened) { m_reopened = reopened; }
    int lockedOrder() const { return m_lockedOrder; }
    /// The orders that the cards show, in list order.
    PlistTable shownOrders() const;
    int listPosition() const { return m_listPosition; }

private:
    void buildFrame();
    void ResetDpList();
    void LoadLicenseSprite();
    int indexOfCard(const CPannelOrderCheckDP& card) const;
    void onBtnClose();
    void onBtnManage();

    GameScene* m_scene = nullptr;
    PlistTable* m_orders = nullptr;
    int m_lockedOrder = kNoOrder;
    int m_lockedIndex = kNoOrder;
    int m_listPosition = 0;
    bool m_tutorial = false;
    bool m_reopened = false;

    Weak<Sprite> m_background;
    cUICustomScroll* m_list = nullptr;
    cUIButtonAction* m_close = nullptr;
    cUIButtonAction* m_manageTab = nullptr;
    Weak<Label> m_emptyLabel;
};

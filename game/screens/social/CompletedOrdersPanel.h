// What the two panels that close the order cycle share: a list of finished orders and the one button that acts on
// all of them and closes the panel. The maker sends made orders; the orderer collects arrived ones.
#pragma once

#include "game/core/Plist.h"
#include "game/net/RequestValue.h"
#include "game/screens/social/OrderRules.h"
#include "game/ui/ZamBaseLayer.h"
#include "game/ui/cUIScrollitem.h"

class GameScene;
class cUICustomScroll;

/// Which end of the orders a panel serves.
enum class OrderSide { Arrival, Sending };

/// One finished order: the licence, the sets, its gold and experience, and the other player.
class CompletedOrderDP : public cUIScrollitem {
public:
    explicit CompletedOrderDP(OrderSide side) : m_side(side) {}

    void initBox(Point position, int index);
    void setLicense(const PlistRow& order) { m_order = order; }
    int getItemWidth() override { return orders::kCardWidth; }
    bool touchEndedWithLocation(Point) override { return false; }
    void loadSprite() override;
    void removeSprites() override;

    void OrderCheckSpriteUserPhoto();
    void GenerateSpriteIcon();
    void finishDownloadIconResource();

private:
    OrderSide m_side;
    int m_index = 0;
    PlistRow m_order;
    Weak<Sprite> m_box;
    Weak<Node> m_icon;
};

class CPannelOrderCompleteODP : public CompletedOrderDP {
public:
    CPannelOrderCompleteODP() : CompletedOrderDP(OrderSide::Arrival) {}
};

class CPannelOrderCompleteRDP : public CompletedOrderDP {
public:
    CPannelOrderCompleteRDP() : CompletedOrderDP(OrderSide::Sending) {}
};

class CompletedOrdersPanel : public ZamBaseLayer {
public:
    static constexpr int kCardsAtOnce = 30;

    void initWithScene(GameScene* scene);
    /// Takes the rows of `orders` that this panel lists, after those it has.
    void setOrderList(const PlistTable& orders);
    /// Builds the panel, which slides in. The caller has set the popup state and put the panel on the game layer.
    void showPanel();
    /// {"id": OrderID, "msg": "none"} for each listed order, for the request that acts on them.
    RequestList getOrderIDs() const;
    const PlistTable& listed() const { return m_orders; }
    void BackToGamePlay() override;
    void loopCheckTouched(float) override;

protected:
    explicit CompletedOrdersPanel(OrderSide side) : m_side(side) {}
    /// The popup state in which it answers touches.
    GAME_POPUP_STATE state() const;
    /// What the button does before the panel closes.
    virtual void actOnAll() = 0;
    virtual bool lists(const PlistRow& order) const = 0;

    GameScene* m_scene = nullptr;

private:
    void buildFrame();
    void ResetDpList();
    void LoadLicenseSprite();
    void onButton();

    OrderSide m_side;
    PlistTable m_orders;
    int m_listPosition = 0;
    Weak<Sprite> m_background;
    cUICustomScroll* m_list = nullptr;
    cUIButtonAction* m_button = nullptr;
};

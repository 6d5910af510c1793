// The finished orders that wait for the maker to send them.
#pragma once

#include "game/screens/social/CompletedOrdersPanel.h"

class CPannelOrderCompleteR : public CompletedOrdersPanel {
public:
    CPannelOrderCompleteR() : CompletedOrdersPanel(OrderSide::Sending) {}
    /// At home, over the player's received orders.
    static void open();
    void showOrderComplete() { showPanel(); }
    /// The tutorial's marks over the panel; nothing shows them yet.
    void showTutorialBox(Point position, bool locked);
    void removeTutorialBox();

private:
    void actOnAll() override;
    bool lists(const PlistRow& order) const override { return orders::waitsToBeSent(order); }

    Weak<Sprite> m_tutorialBox;
};

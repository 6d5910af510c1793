// The orders that have arrived, which the orderer collects for the salon's clothes hanger.
#pragma once

#include "game/screens/social/CompletedOrdersPanel.h"

class CPannelOrderCompleteO : public CompletedOrdersPanel {
public:
    CPannelOrderCompleteO() : CompletedOrdersPanel(OrderSide::Arrival) {}
    /// At home, over the player's placed orders.
    static void open();
    void showOrderReach() { showPanel(); }

private:
    void actOnAll() override;
    bool lists(const PlistRow& order) const override { return orders::hasArrived(order); }
};

// The employees screen: the player's own clerks, or the album of those for hire.
#pragma once

#include "game/core/Engine.h"
#include "game/scene/ScreenArguments.h"

struct CatMtrlData;

class UIEmployees : public Layer {
public:
    explicit UIEmployees(UIEmployees_TYPE type);
    UIEmployees_TYPE getType() const;
    void setDPStartedByItem(int clerkId, bool flag);
    void setLabelEmployeesNotice();
    void setDPList();
    void setLabelGold();
    void setLabelCash();
    void setControlEnable(bool enabled);
    void onPopupBuyCatMtrl(bool enough, const std::vector<const CatMtrlData*>& materials);
    void requestRefresh();
    int getPendingClerkId() const;
    int getPendingRow() const;

    void resetAccumUI();
    void recvMsg_BuyCatMtrl();
    void recvMsg_LevelUpCat();
};

#include "game/screens/staff/UIEmployees.h"

UIEmployees::UIEmployees(UIEmployees_TYPE) { NOT_BUILT(); }

UIEmployees_TYPE UIEmployees::getType() const {
    NOT_BUILT();
    return {};
}

void UIEmployees::setDPStartedByItem(int, bool) { NOT_BUILT(); }

void UIEmployees::setLabelEmployeesNotice() { NOT_BUILT(); }

void UIEmployees::setDPList() { NOT_BUILT(); }

void UIEmployees::setLabelGold() { NOT_BUILT(); }

void UIEmployees::setLabelCash() { NOT_BUILT(); }

void UIEmployees::setControlEnable(bool) { NOT_BUILT(); }

void UIEmployees::onPopupBuyCatMtrl(bool, const std::vector<const CatMtrlData*>&) { NOT_BUILT(); }

void UIEmployees::requestRefresh() { NOT_BUILT(); }

int UIEmployees::getPendingClerkId() const {
    NOT_BUILT();
    return {};
}

int UIEmployees::getPendingRow() const {
    NOT_BUILT();
    return {};
}

void UIEmployees::resetAccumUI() { NOT_BUILT(); }

void UIEmployees::recvMsg_BuyCatMtrl() { NOT_BUILT(); }

void UIEmployees::recvMsg_LevelUpCat() { NOT_BUILT(); }

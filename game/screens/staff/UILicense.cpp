#include "game/screens/staff/UILicense.h"

UILicense::UILicense(bool, const LicenseData*) { NOT_BUILT(); }

void UILicense::setDPList() { NOT_BUILT(); }

void UILicense::onPopupBuyMtrl(bool, const std::vector<const MtrlData*>&) { NOT_BUILT(); }

void UILicense::removeLineSprite() { NOT_BUILT(); }

void UILicense::failMsg_Learn() { NOT_BUILT(); }

void UILicense::failMsg_Levelup() { NOT_BUILT(); }

void UILicense::recvMsg_Learn(const LicenseData*) { NOT_BUILT(); }

void UILicense::recvMsg_Levelup(const LicenseData*) { NOT_BUILT(); }

void UILicense::recvMsg_LevelupNewLicense(const LicenseData*) { NOT_BUILT(); }

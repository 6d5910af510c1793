#include "game/screens/staff/UILicense.h"

UILicense::UILicense(bool, const LicenseData*) { NOT_BUILT(); }

void UILicense::setDPList() { NOT_BUILT(); }

void UILicense::onPopupBuyMtrl(bool, const std::vector<const MtrlData*>&) { NOT_BUILT(); }

void UILicense::removeLineSprite() { NOT_BUILT(); }

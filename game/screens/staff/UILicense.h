// The licence screen.
#pragma once

#include "game/core/Engine.h"

struct LicenseData;
struct MtrlData;

class UILicense : public Layer {
public:
    UILicense(bool flag, const LicenseData* license);
    void setDPList();
    void onPopupBuyMtrl(bool enough, const std::vector<const MtrlData*>& materials);
    void removeLineSprite();

    void failMsg_Learn();
    void failMsg_Levelup();
    void recvMsg_Learn(const LicenseData* licence);
    void recvMsg_Levelup(const LicenseData* licence);
    void recvMsg_LevelupNewLicense(const LicenseData* licence);
};

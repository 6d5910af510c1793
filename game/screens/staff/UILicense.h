// The licence screen.
#pragma once

#include "game/core/Engine.h"

struct LicenseData;

class UILicense : public Layer {
public:
    UILicense(bool flag, const LicenseData* license);
    void setDPList();
};

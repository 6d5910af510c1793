// Requests about the clerks' licences.
#pragma once

#include "game/net/ZamSendData.h"

// The builders take it by reference, so this declaration is enough here; the source file includes
// LicenseManager.h.
struct LicenseData;

class ZamSendDataLicense : public ZamSendData {
public:
    static void callLicenseList();
    static void callRewardSetList();
    static void callLicenseLevelup(const LicenseData& licence);
    static void callLicenseLearn(const LicenseData& licence, int kind);
};

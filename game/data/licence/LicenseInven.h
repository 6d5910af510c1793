// The licences that the player owns.
#pragma once

#include "game/data/Holding.h"
#include "game/data/licence/LicenseManager.h"

struct InvenLicenseInfo {
    int id = kNoId;
    int level = 1;
    int state = 0;
    const LicenseData* data = nullptr;
};

class LicenseInven : public Holding<LicenseInven, InvenLicenseInfo> {
public:
    InvenLicenseInfo* getLicense(int id) const { return findIf(linkedFieldIs(&LicenseData::LicenseNum, id)); }
    InvenLicenseInfo* get(int id) const { return getLicense(id); }
    bool HaveLicenseGender(eGENDER_TYPE sex) const { return !getListServing(sex).empty(); }
    List getListServing(eGENDER_TYPE sex) const;
    List getListByKind(eLICENSE_KIND kind) const;
    List getListByGrade(eLICENSE_GRADE grade) const { return listIf(linkedFieldIs(&LicenseData::IcType, grade)); }

    InvenLicenseInfo* set(int id, int level, int state);
    // A new licence starts at level 1; one already owned keeps its level.
    InvenLicenseInfo* add(int id);
    // To that level, or by one for a level below 1; never past the licence's highest.
    InvenLicenseInfo* upgrade(int id, int level);
    void clearListLicense() { clear(); }
};

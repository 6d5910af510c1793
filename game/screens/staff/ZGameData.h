// Today's sale materials, the licence sets that have been rewarded, and the style that the salon's licences make.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/Singleton.h"

struct LicenseData;
struct LicenseSetData;

class ZGameData : public Singleton<ZGameData> {
public:
    using Licenses = std::vector<const LicenseData*>;
    using LicensesBySet = std::map<int, Licenses>;

    struct StyleSet {
        const LicenseSetData* set = nullptr;
        int state = 0;
    };

    static ZGameData* sharedData() { return getInstance(); }

    void removeAllData();
    void setSaleLmtrl(const std::string&) {}

    static Licenses getServiceStyleList() { return {}; }  // clerks work at tasks, not under licences
    // The number of licences up to a full set of five; 6 and 7 for a full set of mostly higher grades.
    static int getShopStyleState(const Licenses& licenses);
    static StyleSet getShopStyleSet(const Licenses& inService = getServiceStyleList());

    // The steps by which the set is chosen.
    static LicensesBySet resultSeparateBySet(const Licenses& licenses);
    static LicensesBySet resultFirstCondition(LicensesBySet sets);     // the most licences
    static LicensesBySet resultFirstOneCondition(LicensesBySet sets);  // mostly of the highest grade
    static LicensesBySet resultFirstTwoCondition(LicensesBySet sets);  // mostly of the higher grade
    static LicensesBySet resultSecondCondition(LicensesBySet sets);    // the highest level
    static LicensesBySet resultLastCondition(LicensesBySet sets);      // the highest set number

    // Numbers, as text.
    std::vector<std::string> m_saleMaterials;
    std::vector<std::string> m_rewardedSets;
};

/*
 * Loads the licence table and answers which licences the player owns, may learn or may level up.
 * The static tests combine a table record with LicenseInven and the player's level. The list
 * methods hand such a test to listWhere, which filters by kind and grade and sorts by the level
 * needed. Ownership is not stored here, so each answer reflects the inventory at the time of the
 * call.
 */
#include "game/data/licence/LicenseManager.h"

#include "engine/Log.h"
#include "game/data/Columns.h"
#include "game/data/licence/LicenseInven.h"
#include "game/data/player/ZamGameData.h"

const Columns<LicenseData> kColumns{
    {"LicenseNum", &LicenseData::LicenseNum},
    {"Level", &LicenseData::Level},
    {"fExp", &LicenseData::fExp},
    {"NewLicense", &LicenseData::NewLicense},
    {"OriLicense", &LicenseData::OriLicense},
    {"IcMaxLicenseNum", &LicenseData::IcMaxLicenseNum},
    {"Price", &LicenseData::Price},
    {"EXP", &LicenseData::EXP},
    {"SetNum", &LicenseData::SetNum},
    {"Service", &LicenseData::Service},
    {"Service1", &LicenseData::Service1},
    {"Service2", &LicenseData::Service2},
    {"hair_num", &LicenseData::hair_num},
    {"amount", &LicenseData::amount},
    {"supply", &LicenseData::supply},
    {"LicenseCostCash", &LicenseData::LicenseCostCash},
    {"LicenseCostGold", &LicenseData::LicenseCostGold},
    {"Name", &LicenseData::Name},
    {"ImageName", &LicenseData::ImageName},
    {"LicenseCostType", &LicenseData::LicenseCostType},
    {"IcType", &LicenseData::IcType},
    {"Kind", &LicenseData::Kind},
    {"_Sex", &LicenseData::sex},
    {"mtrl", &LicenseData::mtrl},
};

LicenseManager::LicenseManager() : Catalogue(readRecords(Table::License, kColumns)) {}

static bool isBase(const LicenseData* licence) { return licence->IcType == eLICENSE_GRADE::Base; }

bool LicenseManager::isOwn(const LicenseData* licence) {
    // A null record counts as not owned, so isLevelupable needs no null test of its own.
    return licence && LicenseInven::getInstance()->get(licence->LicenseNum);
}

bool LicenseManager::isLearnable(const LicenseData* licence) {
    // The needed level itself is enough: a licence with Level 10 can be learned at player level
    // 10, unless it is already owned.
    return licence && ZamGameData::sharedData()->getM_level() >= licence->Level && !isOwn(licence);
}

bool LicenseManager::isLevelupable(const LicenseData* licence) {
    // isOwn has to come first, because it rules out a null record and a missing inventory entry
    // before either is dereferenced. A licence at level 3 with a highest level of 3 fails.
    return isOwn(licence) && LicenseInven::getInstance()->get(licence->LicenseNum)->level < licence->IcMaxLicenseNum;
}

LicenseState LicenseManager::getLicenseState(const LicenseData* licence) {
    // A grade outside Base to Highest, such as Any, has no state, even if the licence is owned.
    if (!licence || licence->IcType < eLICENSE_GRADE::Base || licence->IcType > eLICENSE_GRADE::Highest)
        return LicenseState::None;
    if (isOwn(licence)) return LicenseState::Owned;
    // The player's level plays no part here: an unowned base licence is for sale even when
    // isLearnable still refuses it.
    return isBase(licence) ? LicenseState::ForSale : LicenseState::Locked;
}

bool LicenseManager::HaveLicenseGenderOwn(eGENDER_TYPE sex) {
    return LicenseInven::getInstance()->HaveLicenseGender(sex);
}

const LicenseData* LicenseManager::getOwnListByRandomOne(eGENDER_TYPE sex) {
    const InvenLicenseInfo* drawn = pickRandom(LicenseInven::getInstance()->getListServing(sex));
    if (!drawn) return nullptr;
    // getListServing lists only entries that have a table record, so data is not null here.
    const LicenseData* licence = drawn->data;
    logLine("보유 라이선스: ID:%d GENDER:%d || %s", licence->LicenseNum, licence->sex, licence->Name);
    return licence;
}

LicenseManager::List LicenseManager::getListByKindGrade(eLICENSE_KIND kind, eLICENSE_GRADE grade) const {
    return listWhere(kind, grade, [](const LicenseData* licence) { return isBase(licence) || isOwn(licence); });
}

LicenseManager::List LicenseManager::getOwnListByKindGrade(eLICENSE_KIND kind, eLICENSE_GRADE grade) const {
    return listWhere(kind, grade, isOwn);
}

LicenseManager::List LicenseManager::getLevelupListByKindGrade(eLICENSE_KIND kind, eLICENSE_GRADE grade) const {
    return listWhere(kind, grade, [](const LicenseData* licence) {
        // The Highest grade is left out, even for an owned licence that is still below its highest
        // level.
        return (isBase(licence) || licence->IcType == eLICENSE_GRADE::Higher) && isLevelupable(licence);
    });
}

LicenseManager::List LicenseManager::getLearnListByKindGrade(eLICENSE_KIND kind, eLICENSE_GRADE grade) const {
    // isLearnable does not look at the grade, so the base test is what keeps higher licences out
    // of this list.
    return listWhere(kind, grade, [](const LicenseData* licence) { return isBase(licence) && isLearnable(licence); });
}

LicenseManager::List LicenseManager::getOwnListByKindGradeLevel(eLICENSE_KIND kind, eLICENSE_GRADE grade) const {
    return highestFirst(getOwnListByKindGrade(kind, grade), &LicenseData::Level);
}

LicenseManager::List LicenseManager::getOwnListByKindGradeAllHair(eLICENSE_KIND kind, eLICENSE_GRADE grade) const {
    // Every kind is fetched first, because the hair filter below spans three kinds and listWhere
    // takes only one.
    List owned = getOwnListByKindGradeLevel(eLICENSE_KIND::Any, grade);
    if (kind != eLICENSE_KIND::Any)
        std::erase_if(owned, [](const LicenseData* licence) {
            // The range test relies on Cut, Perm and Dye having consecutive values. The kind asked
            // for is not compared: Perm gives all three hair kinds, and so does Nails.
            return licence->Kind < eLICENSE_KIND::Cut || licence->Kind > eLICENSE_KIND::Dye;
        });
    return owned;
}

// The test is a plain function pointer, so a lambda passed here cannot capture anything.
LicenseManager::List LicenseManager::listWhere(eLICENSE_KIND kind, eLICENSE_GRADE grade,
                                               bool (*test)(const LicenseData*)) const {
    const auto wanted = [&](const LicenseData& licence) {
        // Kind and grade are compared first, so the test, which may search the inventory, runs
        // only for records that match both.
        return matchesOrAny(licence.Kind, kind) && matchesOrAny(licence.IcType, grade) && test(&licence);
    };
    return lowestFirst(listIf(wanted), &LicenseData::Level);
}

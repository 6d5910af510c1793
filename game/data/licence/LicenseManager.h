// The licences through which clerks serve customers ("license.plist").
#pragma once

#include <string>

#include "game/data/Catalogue.h"
#include "game/data/RecordTypes.h"

enum class eLICENSE_GRADE : int { Any = -1, Base = 0, Higher = 1, Highest = 2 };
enum class eLICENSE_KIND : int { Any = -1, Cut = 0, Perm = 1, Dye = 2, Nails = 3, MakeUp = 4 };
enum class LicenseState : int { None = 0, ForSale = 1, Locked = 2, Owned = 3 };

struct LicenseData {
    int rowIndex = -1;
    int LicenseNum = kNoId;
    int Level = -1;  // the player level needed
    int fExp = -1;
    int NewLicense = kNoId;
    int OriLicense = kNoId;
    int IcMaxLicenseNum = 0;  // its highest level
    int Price = 0;
    int EXP = 0;
    int SetNum = kNoId;
    int Service = 0;
    int Service1 = 0;
    int Service2 = 0;
    int hair_num = 0;
    int amount = 0;
    int supply = 0;
    int LicenseCostCash = 0;
    int LicenseCostGold = 0;
    std::string Name;
    std::string ImageName;
    int LicenseCostType = 0;
    eLICENSE_GRADE IcType = eLICENSE_GRADE::Base;
    eLICENSE_KIND Kind = eLICENSE_KIND::Any;
    eGENDER_TYPE sex = kEitherGender;  // of the customers that it serves
    MaterialIds mtrl = kNoMaterials;

    bool serves(eGENDER_TYPE customer) const { return sex == customer || sex == kEitherGender; }
};

class LicenseManager : public Catalogue<LicenseManager, LicenseData> {
public:
    LicenseManager();

    const LicenseData* getItemByID(int id) const { return findBy(&LicenseData::LicenseNum, id); }
    bool IsItemByID(int id) const { return getItemByID(id); }
    const LicenseData* getItemByIndex(int index) const { return at(index); }
    const LicenseData* getItemRandom() const { return randomRecord(); }
    List getListByLevel(int level) const { return listBy(&LicenseData::Level, level); }
    List getListByGrade(eLICENSE_GRADE grade) const { return listBy(&LicenseData::IcType, grade); }
    List getListByKind(eLICENSE_KIND kind) const { return listBy(&LicenseData::Kind, kind); }

    static bool isOwn(const LicenseData* licence);
    static bool isLearnable(const LicenseData* licence);
    static bool isLevelupable(const LicenseData* licence);
    static LicenseState getLicenseState(const LicenseData* licence);
    static bool HaveLicenseGenderOwn(eGENDER_TYPE sex);
    // An owned licence that serves such a customer, drawn at random; null when there is none.
    static const LicenseData* getOwnListByRandomOne(eGENDER_TYPE sex);

    // Lowest player level first. The shop's list holds the base licences and whatever is owned.
    List getListByKindGrade(eLICENSE_KIND kind, eLICENSE_GRADE grade) const;
    List getOwnListByKindGrade(eLICENSE_KIND kind, eLICENSE_GRADE grade) const;
    List getLevelupListByKindGrade(eLICENSE_KIND kind, eLICENSE_GRADE grade) const;
    List getLearnListByKindGrade(eLICENSE_KIND kind, eLICENSE_GRADE grade) const;
    // Highest player level first. For the second, any particular kind means the three hair kinds.
    List getOwnListByKindGradeLevel(eLICENSE_KIND kind, eLICENSE_GRADE grade) const;
    List getOwnListByKindGradeAllHair(eLICENSE_KIND kind, eLICENSE_GRADE grade) const;

private:
    List listWhere(eLICENSE_KIND kind, eLICENSE_GRADE grade, bool (*test)(const LicenseData*)) const;
};

// Lines that guests say while they are served ("Service_ment.plist") and given style advice ("advice.plist",
// "adviceMent.plist").
#pragma once

#include <array>
#include <string>

#include "game/data/Catalogue.h"
#include "game/data/RecordTypes.h"

// A record whose Type stays 0 comes back from getListByKind() only when every line is asked for,
// because 0 there is the wildcard and is never compared with a row.
struct ServiceMentData {
    int rowIndex = -1;
    int Type = 0;
    int num = 0;
    std::array<std::string, 4> ment;
    eGENDER_TYPE sex = 0;
    int sound = 0;
};

class ServiceMentManager : public Catalogue<ServiceMentManager, ServiceMentData> {
public:
    // Reserved as the wildcard of getListByKind(), so it cannot be used to select one type.
    static constexpr int kEveryType = 0;

    ServiceMentManager();

    List getListByKind(int type, eGENDER_TYPE sex) const;
};

// Three outcomes for one type of advice, each a number and a text that belong together.
struct StyleAdviceData {
    int rowIndex = -1;
    int type = -1;
    int good_key = -1;
    int notgood_key = -1;
    int bad_key = -1;
    std::string good;
    std::string notgood;
    std::string bad;
};

class StyleAdviceManager : public Catalogue<StyleAdviceManager, StyleAdviceData> {
public:
    StyleAdviceManager();

    // Gives a single record even when several share the type; getListByType() gives them all.
    const StyleAdviceData* getItemByType(int type) const { return findBy(&StyleAdviceData::type, type); }
    List getListByType(int type) const { return listBy(&StyleAdviceData::type, type); }
};

using eADVICE_MENT_TYPE = int;

struct StyleAdviceMentData {
    int rowIndex = -1;
    // The default equals the wildcard of getListByKind(), so a record left at -1 is reached only
    // by asking for every line.
    eADVICE_MENT_TYPE type = -1;
    eGENDER_TYPE gender = kEitherGender;
    std::string ment;
};

class StyleAdviceMentManager : public Catalogue<StyleAdviceMentManager, StyleAdviceMentData> {
public:
    StyleAdviceMentManager();

    // Type -1 gives every line, whatever its gender.
    List getListByKind(eADVICE_MENT_TYPE type, eGENDER_TYPE gender) const;
};

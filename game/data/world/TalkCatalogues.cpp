/*
 * Turns three tables of guest talk into records and picks the lines that fit a request. Each
 * constructor reads its table through the column list declared for it and hands the records to the
 * Catalogue base, so a list must name a column before its field can be filled. The filters then
 * run over those records and change nothing.
 */
#include "game/data/world/TalkCatalogues.h"

#include "game/data/Columns.h"

namespace {

// The four texts are filled from numbered columns that share the prefix, so they need no entries
// of their own.
const Columns<ServiceMentData> kServiceColumns =
    withNumberedColumns<ServiceMentData>({{"Type", &ServiceMentData::Type},
                                          {"num", &ServiceMentData::num},
                                          {"sex", &ServiceMentData::sex},
                                          {"sound", &ServiceMentData::sound}},
                                         "ment", 0, &ServiceMentData::ment);

const Columns<StyleAdviceData> kAdviceColumns{
    {"type", &StyleAdviceData::type},       {"good_key", &StyleAdviceData::good_key},
    {"good", &StyleAdviceData::good},       {"notgood_key", &StyleAdviceData::notgood_key},
    {"notgood", &StyleAdviceData::notgood}, {"bad_key", &StyleAdviceData::bad_key},
    {"bad", &StyleAdviceData::bad}};

const Columns<StyleAdviceMentData> kAdviceTalkColumns{{"type", &StyleAdviceMentData::type},
                                                      {"gender", &StyleAdviceMentData::gender},
                                                      {"ment", &StyleAdviceMentData::ment}};

}  // namespace

ServiceMentManager::ServiceMentManager() : Catalogue(readRecords(Table::ServiceMent, kServiceColumns)) {}

// Type 0 skips both tests, so the sex is ignored as well. With type 3 and sex 1, a row needs both
// Type 3 and sex 1.
ServiceMentManager::List ServiceMentManager::getListByKind(int type, eGENDER_TYPE sex) const {
    return listIf(
        [=](const ServiceMentData& talk) { return type == kEveryType || (talk.Type == type && talk.sex == sex); });
}

StyleAdviceManager::StyleAdviceManager() : Catalogue(readRecords(Table::Advice, kAdviceColumns)) {}

StyleAdviceMentManager::StyleAdviceMentManager() : Catalogue(readRecords(Table::AdviceMent, kAdviceTalkColumns)) {}

// The gender is compared for equality, so a line stored as kEitherGender is not added to a request
// for one particular gender.
StyleAdviceMentManager::List StyleAdviceMentManager::getListByKind(eADVICE_MENT_TYPE type, eGENDER_TYPE gender) const {
    return listIf([=](const StyleAdviceMentData& talk) {
        return type == kAnyValue || (talk.type == type && talk.gender == gender);
    });
}

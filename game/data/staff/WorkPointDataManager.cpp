/*
 * Reads the career grades and compares the player's progress with them. One grade is expected for
 * every four player levels, rounded down, and both methods rest on that division.
 */
#include "game/data/staff/WorkPointDataManager.h"

#include "game/data/Columns.h"
#include "game/data/player/ZamGameData.h"

namespace {

const Columns<WorkPointData> kColumns{{"work_id", &WorkPointData::work_id},
                                      {"work_name", &WorkPointData::work_name},
                                      {"work_point", &WorkPointData::work_point},
                                      {"work_bouns", &WorkPointData::work_bouns}};

constexpr int kLevelsPerGrade = 4;
// For a work level that is behind the expected grade, on it, one ahead, and further ahead.
constexpr int kBuffRates[] = {3, 5, 7, 10};

}  // namespace

WorkPointDataManager::WorkPointDataManager() : Catalogue(readRecords(Table::Work, kColumns)) {}

int WorkPointDataManager::getBuffRateByMyLevel(int level) const {
    if (level < kLevelsPerGrade) return 0;
    // At player level 13 grade 3 is expected: work level 2 gives 3 percent, 3 gives 5, 4 gives 7,
    // and 5 or more gives 10.
    const int gradesAhead = ZamGameData::sharedData()->getM_WorkLevel() - level / kLevelsPerGrade;
    return kBuffRates[std::clamp<int>(gradesAhead + 1, 0, std::size(kBuffRates) - 1)];
}

std::string WorkPointDataManager::getRecommandGrade() const {
    const int grade = ZamGameData::sharedData()->getM_level() / kLevelsPerGrade;
    // Grade 0 is caught here because getItemById would turn it into grade 1.
    return fieldOr(grade > 0 ? getItemById(grade) : nullptr, &WorkPointData::work_name, "約聘");
}

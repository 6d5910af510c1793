/*
 * Fills the tutorial catalogue from rows that the quest book holds, instead of naming a table to
 * read as other catalogues do.
 */
#include "game/data/quest/TutorialDataManager.h"

#include "game/data/Columns.h"
#include "game/data/quest/QuestBook.h"

namespace {

// The `ment` texts are given by a column prefix and a first number of 0, so they need no entry
// each; the other fields are listed by name.
const Columns<TutorialData> kColumns = withNumberedColumns<TutorialData>({{"index", &TutorialData::index},
                                                                          {"step", &TutorialData::step},
                                                                          {"story_no", &TutorialData::story_no},
                                                                          {"sound0", &TutorialData::sound0},
                                                                          {"sound1", &TutorialData::sound1},
                                                                          {"movie", &TutorialData::movie},
                                                                          {"start_ment", &TutorialData::start_ment},
                                                                          {"comp_ment", &TutorialData::comp_ment}},
                                                                         "ment", 0, &TutorialData::ment);

std::vector<TutorialData> readTutorial() {
    const SharedTable rows = QuestBook::getInstance()->getTutorialRows();
    // The quest book may have no rows to give, so the pointer is tested before it is followed. The
    // constructor takes this result once, and an empty one is not filled in later.
    return rows ? readRecords(*rows, kColumns) : std::vector<TutorialData>();
}

}  // namespace

TutorialDataManager::TutorialDataManager() : Catalogue(readTutorial()) {}

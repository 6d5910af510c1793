// The grades of the player's career ("work.plist") and the bonus that keeping up with them gives in the salon.
#pragma once

#include <string>

#include "game/data/Catalogue.h"

struct WorkPointData {
    int rowIndex = -1;
    int work_id = -1;
    std::string work_name;
    int work_point = -1;
    int work_bouns = -1;
};

class WorkPointDataManager : public Catalogue<WorkPointDataManager, WorkPointData> {
public:
    WorkPointDataManager();

    // Grade 0 reads as grade 1.
    const WorkPointData* getItemById(int id) const { return findBy(&WorkPointData::work_id, id == 0 ? 1 : id); }
    // In percent, by how the player's work level compares with the grade expected at that player level.
    int getBuffRateByMyLevel(int level) const;
    std::string getRecommandGrade() const;
};

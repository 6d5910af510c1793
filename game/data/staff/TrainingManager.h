// The training certificates ("Trainning.plist"); a certificate's number is the id of its clerk.
#pragma once

#include <array>
#include <string>

#include "game/data/Catalogue.h"
#include "game/data/RecordTypes.h"

struct TrainingData {
    int rowIndex = -1;
    int TrainningNum = -1;
    std::string TrainningName = "\xFF";
    std::string TrainningImage = "\xFF";
    int SetNum = -1;
    int RewardType = -1;
    std::array<int, 5> values = slotsOf<5>(-1);
    int Price = -1;
    int Time = -1;
    int Pricetype = -1;
    int level = -1;
    int SortNum = -1;

    // The reward of a certificate of rank 1 to 5; any other rank counts as 1.
    int valueAt(int rank) const { return values[rank >= 1 && rank <= std::ssize(values) ? rank - 1 : 0]; }
};

class TrainingManager : public Catalogue<TrainingManager, TrainingData> {
public:
    TrainingManager();

    const TrainingData* getItemByTrainingNum(int number) const { return findBy(&TrainingData::TrainningNum, number); }
    List getListByTrainingNum(int number) const { return listBy(&TrainingData::TrainningNum, number); }
};

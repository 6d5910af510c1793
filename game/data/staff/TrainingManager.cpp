/*
 * Loads the certificate table into the catalogue once, when the manager is constructed.
 * TrainingInven then links its certificates and orders to these entries by TrainningNum.
 */
#include "game/data/staff/TrainingManager.h"

#include "game/data/Columns.h"

namespace {

// The reward columns share the prefix "Value" and count from 1, filling the array that valueAt
// reads: rank 3 takes values[2], while rank 0 or 6 falls back to values[0].
const Columns<TrainingData> kColumns =
    withNumberedColumns<TrainingData>({{"TrainningNum", &TrainingData::TrainningNum},
                                       {"TrainningName", &TrainingData::TrainningName},
                                       {"TrainningImage", &TrainingData::TrainningImage},
                                       {"SetNum", &TrainingData::SetNum},
                                       {"RewardType", &TrainingData::RewardType},
                                       {"Price", &TrainingData::Price},
                                       {"Time", &TrainingData::Time},
                                       {"Pricetype", &TrainingData::Pricetype},
                                       {"level", &TrainingData::level},
                                       {"SortNum", &TrainingData::SortNum}},
                                      "Value", 1, &TrainingData::values);

}  // namespace

TrainingManager::TrainingManager() : Catalogue(readRecords(Table::Training, kColumns)) {}

// A job's popup in its two forms: the notice that its rank went up, and the question whether to ask a friend for it.
#pragma once

#include "game/data/staff/TrainingInven.h"
#include "game/screens/staff/StaffNotice.h"

class PopupTrainingLevelUp : public StaffNotice {
public:
    /// Opens the notice for the job that a set of licences brings forward.
    static void announceRank(int setNum);
    static void confirmRequest(const InvenTrainingInfo& friendsJob);

    explicit PopupTrainingLevelUp(const TrainingData& job);
    explicit PopupTrainingLevelUp(const InvenTrainingInfo& friendsJob);

    void onSelectYes() override;
    void onSelectNo() { close(); }
    void createControl(UIResource* resource) override;

private:
    bool init(const TrainingData& job, const std::string& headline, const std::string& lastLine);

    const InvenTrainingInfo* m_friendsJob = nullptr;  // null in the notice
};

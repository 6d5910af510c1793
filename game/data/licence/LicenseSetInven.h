// The player's progress in the licence sets.
#pragma once

#include <vector>

#include "game/data/SetHolding.h"
#include "game/data/licence/LicenseSetManager.h"

struct LicenseData;

using InvenLicenseSetInfo = SetProgress<LicenseSetData>;

class LicenseSetInven : public SetHolding<LicenseSetInven, LicenseSetData> {
public:
    void init();

    InvenLicenseSetInfo* getLicenseSet(int setNum) const { return get(setNum); }
    // The set that opens this training.
    InvenLicenseSetInfo* getLicenseTraining(int trainingNum) const;
    // The trainings of the sets that are begun.
    std::vector<int> getSetTrainList() const { return m_trainings; }

    // Lists a set as newly acquired.
    void add(int setNum);
    void addLicense(const LicenseData* licence);

private:
    void begin(const LicenseSetData& set, bool isNew);

    std::vector<int> m_trainings;
};

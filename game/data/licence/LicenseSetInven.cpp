/*
 * Tracks the licence sets that are begun and the trainings they bring. init rebuilds both from the
 * set table and LicenseInven, so the owned licences must be loaded before it runs. Later gains
 * arrive through addLicense.
 */
#include "game/data/licence/LicenseSetInven.h"

#include "game/data/ClassLock.h"
#include "game/data/licence/LicenseInven.h"
#include "game/data/staff/TrainingManager.h"

void LicenseSetInven::init() {
    clear();
    // begin appends to this list, so a repeated init would otherwise list the trainings twice.
    m_trainings.clear();
    for (const LicenseSetData* set : LicenseSetManager::getInstance()->getSortList()) begin(*set, false);
}

InvenLicenseSetInfo* LicenseSetInven::getLicenseTraining(int trainingNum) const {
    return findIf([&](const InvenLicenseSetInfo& info) { return std::ranges::count(info.data->Traning, trainingNum); });
}

void LicenseSetInven::add(int setNum) {
    const ClassLock<LicenseSetInven> lock;
    if (const LicenseSetData* set = LicenseSetManager::getInstance()->getItemByID(setNum)) begin(*set, true);
}

void LicenseSetInven::addLicense(const LicenseData* licence) {
    if (!licence) return;
    InvenLicenseSetInfo* info = get(licence->SetNum);
    // begin consults LicenseInven, so the licence should be entered there before this call.
    if (!info) return add(licence->SetNum);
    for (InvenLicenseSetInfo::Slot& slot : info->slots)
        if (slot.id == licence->LicenseNum) slot.owned = true;
}

void LicenseSetInven::begin(const LicenseSetData& set, bool isNew) {
    if (!appendIfBegun(set, set.License, *LicenseInven::getInstance(), isNew)) return;
    // Only the first training is looked up in the training table; if it exists, both are added.
    if (TrainingManager::getInstance()->getItemByTrainingNum(set.Traning.front()))
        m_trainings.insert(m_trainings.end(), set.Traning.begin(), set.Traning.end());
}

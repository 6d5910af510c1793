// Announces that a set of licences was begun, or that it is complete and has earned its piece of furniture.
#pragma once

#include "game/data/licence/LicenseSetManager.h"
#include "game/screens/staff/StaffNotice.h"

enum class POPUP_LCSET_TYPE { Started = 0, Completed = 1 };

class PopupLicenseSet : public StaffNotice {
public:
    PopupLicenseSet(POPUP_LCSET_TYPE kind, const LicenseSetData* set);
    /// Shows the reward itself. It stays empty for a set that was only begun.
    PopupLicenseSet(POPUP_LCSET_TYPE kind, int furnitureId);

    void onSelectYes() override;

private:
    void setAcquiredSet();
    bool setRewardSet();
    void initIconFurniture(int furnitureId);

    POPUP_LCSET_TYPE m_kind;
    const LicenseSetData* m_set = nullptr;
};

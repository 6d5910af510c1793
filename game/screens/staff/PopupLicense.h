// Announces a licence that was learned, raised by a level, or reached by mastering the one below it.
#pragma once

#include "game/data/licence/LicenseInven.h"
#include "game/screens/staff/StaffNotice.h"

enum class POPUP_LC_TYPE { Learned = 0, Intermediate = 1, Advanced = 2, LevelUp = 3 };

/// The licence's picture with its lower-left corner on `position`, downloaded on demand.
Node* addLicenseIcon(Node* parent, const LicenseData& licence, Point position, float scale);

class PopupLicense : public StaffNotice {
public:
    explicit PopupLicense(POPUP_LC_TYPE kind) : StaffNotice(GAME_POPUP_STATE::Confirm), m_kind(kind) {}

    /// For every kind but LevelUp, which takes the owned licence. With the wrong one the popup stays empty.
    void initPopup(const LicenseData* licence);
    void initPopup(const InvenLicenseInfo* owned);
    void onSelectYes() override;

private:
    void setNormalAcquired();
    void setItAcquired();
    void setLevelup(int level);
    void addExperience(float spacing, Point position);

    POPUP_LC_TYPE m_kind;
    const LicenseData* m_licence = nullptr;
};

// The gauge that replaces a furniture's balloon when it is tapped. When it is full, the repair is rewarded.
#pragma once

#include "game/ui/UIBase.h"

class CStateBalloon;
class Furniture;

class CStatePopup : public UIBase {
public:
    // The caller adds it to the furniture's sprite.
    explicit CStatePopup(CStateBalloon* balloon);

    void createControl(UIResource* resource) override;
    void suicide(bool unbind);  // unbinding forfeits the reward

private:
    const char* getRepairAniImage() const;  // also plays the sound of the work
    static void reward(Furniture& furniture);

    Weak<CStateBalloon> m_balloon;
};

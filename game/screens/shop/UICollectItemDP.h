// One piece of a collection's page: its picture, cost and popularity, and a button while the points cover it.
#pragma once

#include "game/ui/cUIScrollitem.h"

struct CollectData;

class UICollectItemDP : public cUICmdTarget {
public:
    void initDPBox(int slot, Point position);
    // Whether the points cover the slot's cost.
    static bool isReady(const CollectData& collection, int slot, int points);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void onBtnAction();

    int m_slot = 0;
    const CollectData* m_record = nullptr;
    bool m_ready = false;
    cUIButton* m_action = nullptr;
};

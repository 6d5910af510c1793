// One gift in the list of the gift screen.
#pragma once

#include "game/ui/UIBase.h"

struct NpcGiftData;

class UIGiveGift : public UIBase {
public:
    const NpcGiftData* getGift() const;
    void setSelVisible(bool visible);
};

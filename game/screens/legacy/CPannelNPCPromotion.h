// The older panel on which clerks were hired.
#pragma once

#include "game/ui/ZamBaseLayer.h"

class CPannelNPCPromotion : public ZamBaseLayer {
public:
    void clearPendingChoice();
    void RemoveSpriteUI();
};

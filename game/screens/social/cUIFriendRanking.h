// The ranking of all players.
#pragma once

#include "game/core/Engine.h"
#include "game/core/Plist.h"

class cUIFriendRanking : public Layer {
public:
    explicit cUIFriendRanking(const PlistTable& ranks);
};

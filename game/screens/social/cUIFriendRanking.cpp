#include "game/screens/social/cUIFriendRanking.h"

cUIFriendRanking::cUIFriendRanking(const PlistTable&) { NOT_BUILT(); }

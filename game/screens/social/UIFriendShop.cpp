#include "game/screens/social/UIFriendShop.h"

UIFriendShop::UIFriendShop() { NOT_BUILT(); }

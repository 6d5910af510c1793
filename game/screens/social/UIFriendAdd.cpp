#include "game/screens/social/UIFriendAdd.h"

void UIFriendAdd::ClearMessage(int) { NOT_BUILT(); }
void UIFriendAdd::setm_netState(bool) { NOT_BUILT(); }

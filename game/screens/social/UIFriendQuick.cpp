#include "game/screens/social/UIFriendQuick.h"

UIFriendQuick::UIFriendQuick() { NOT_BUILT(); }

void UIFriendQuick::ShowFriendQuick() { NOT_BUILT(); }

void UIFriendQuick::Move_DPList() { NOT_BUILT(); }

void UIFriendQuick::setDirection(int) { NOT_BUILT(); }

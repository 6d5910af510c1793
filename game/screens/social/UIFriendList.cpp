#include "game/screens/social/UIFriendList.h"

UIFriendList::UIFriendList() { NOT_BUILT(); }

void UIFriendList::BackToGamePlay() { NOT_BUILT(); }

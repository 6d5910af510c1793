#include "game/screens/social/UIFriendList.h"

UIFriendList::UIFriendList() { NOT_BUILT(); }

void UIFriendList::BackToGamePlay() { NOT_BUILT(); }

void UIFriendList::resetDPList() { NOT_BUILT(); }

void UIFriendList::onAddedFriends(bool) { NOT_BUILT(); }

void UIFriendList::resetMyProfilePic(Texture*) { NOT_BUILT(); }

void UIFriendList::onBtnProfile_Callback(int) { NOT_BUILT(); }

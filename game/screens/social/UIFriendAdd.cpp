#include "game/screens/social/UIFriendAdd.h"

void UIFriendAdd::ClearMessage(int) { NOT_BUILT(); }
void UIFriendAdd::setm_netState(bool) { NOT_BUILT(); }

void UIFriendAdd::resetDPList() { NOT_BUILT(); }

void UIFriendAdd::onBtnFind(bool) { NOT_BUILT(); }

void UIFriendAdd::resetAddFriendCount() { NOT_BUILT(); }

void UIFriendAdd::setViewAddRewardPopup(int, int, int) { NOT_BUILT(); }

void UIFriendAdd::LinkSocialPlatformPopup(const std::string&, const std::string&, int) { NOT_BUILT(); }

void UIFriendAdd::BackToGamePlay() { NOT_BUILT(); }

void UIFriendAdd::setControlEnable(bool) { NOT_BUILT(); }

#include "game/screens/social/UIFriendShop.h"

UIFriendShop::UIFriendShop() { NOT_BUILT(); }

void UIFriendShop::updateAlbaState() { NOT_BUILT(); }

void UIFriendShop::updateAutoTrashInfo(const std::string&, const std::string&, const std::string&) { NOT_BUILT(); }

void UIFriendShop::dropVisitReward(int) { NOT_BUILT(); }

void UIFriendShop::setCareCount() { NOT_BUILT(); }

void UIFriendShop::addFavoriteFriend() { NOT_BUILT(); }

void UIFriendShop::delFriendServerReturn() { NOT_BUILT(); }

void UIFriendShop::onBtnGuestBookCallBack() { NOT_BUILT(); }

void UIFriendShop::onBtnProfile_Callback(int) { NOT_BUILT(); }

#include "game/screens/social/UIFriendShop.h"

UIFriendShop::UIFriendShop() { NOT_BUILT(); }

void UIFriendShop::updateAlbaState() { NOT_BUILT(); }

void UIFriendShop::updateAutoTrashInfo(const std::string&, const std::string&, const std::string&) { NOT_BUILT(); }

void UIFriendShop::dropVisitReward(int) { NOT_BUILT(); }

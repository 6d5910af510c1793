#include "game/screens/social/UIFriendPopular.h"

UIFriendPopular::UIFriendPopular(tFriendInfo*, int) {
    NOT_BUILT();
    runAction(act::removeSelf());
}

void UIFriendPopular::setLableCount() { NOT_BUILT(); }

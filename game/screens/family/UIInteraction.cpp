/*
 * Both methods hand over to NOT_BUILT() and ignore their arguments.
 */
#include "game/screens/family/UIInteraction.h"

void UIInteraction::setInteractionLevel(int, bool) { NOT_BUILT(); }

void UIInteraction::addPendingReward(int, int) { NOT_BUILT(); }

/*
 * The one method hands over to NOT_BUILT(), ignoring its argument.
 */
#include "game/screens/family/UIInteractionTrigger.h"

void UIInteractionTrigger::setInteractionLevel(int) { NOT_BUILT(); }

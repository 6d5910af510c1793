/*
 * Defines the hiring panel's two methods, each consisting only of NOT_BUILT().
 */
#include "game/screens/legacy/CPannelNPCPromotion.h"

void CPannelNPCPromotion::clearPendingChoice() { NOT_BUILT(); }

void CPannelNPCPromotion::RemoveSpriteUI() { NOT_BUILT(); }

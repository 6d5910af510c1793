/*
 * Defines the panel's completeReward(), whose whole body is NOT_BUILT().
 */
#include "game/screens/legacy/CPannelCacao.h"

void CPannelCacao::completeReward() { NOT_BUILT(); }

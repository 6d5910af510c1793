/*
 * Defines the static UpdateDPGameExp(), whose whole body is NOT_BUILT().
 */
#include "game/screens/legacy/CmainProccess.h"

void CmainProccess::UpdateDPGameExp() { NOT_BUILT(); }

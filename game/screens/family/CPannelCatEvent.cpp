/*
 * Defines the members of the cat event panel, each as a bare NOT_BUILT() call.
 */
#include "game/screens/family/CPannelCatEvent.h"

CPannelCatEvent::CPannelCatEvent() { NOT_BUILT(); }

void CPannelCatEvent::popCashPopup() { NOT_BUILT(); }

void CPannelCatEvent::resetBuffTime() { NOT_BUILT(); }

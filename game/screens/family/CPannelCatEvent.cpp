#include "game/screens/family/CPannelCatEvent.h"

CPannelCatEvent::CPannelCatEvent() { NOT_BUILT(); }

#include "game/screens/social/PopupLinkPlatformAlert.h"

PopupLinkPlatformAlert::PopupLinkPlatformAlert(const std::string&, const std::string&, int) { NOT_BUILT(); }

#include "game/screens/staff/PopupAlbaRequest.h"

PopupAlbaRequest::PopupAlbaRequest(eALABA_POPUP_STATE, GCharacter*) { NOT_BUILT(); }

PopupAlbaRequest::PopupAlbaRequest(int, GCharacter*) { NOT_BUILT(); }

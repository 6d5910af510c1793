// The dialog through which part-time help is offered and answered.
#pragma once

#include "game/core/Engine.h"

class GCharacter;

enum class eALABA_POPUP_STATE : int { Request = 0, Notice = 2, Exception = 3, OfferHelp = 5 };

class PopupAlbaRequest : public Layer {
public:
    PopupAlbaRequest(eALABA_POPUP_STATE state, GCharacter* character);
    // For a request that one of the player's own clerks received.
    PopupAlbaRequest(int clerkKey, GCharacter* character);
};

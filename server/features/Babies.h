// The children raised at home, for the features that affect them.
#pragma once

#include "server/core/Call.h"

namespace server {

// A clerk has finished a task at a piece of furniture; if a child lives there, one of its attributes rises.
void careForBaby(Call& call, int furnitureKey);

}  // namespace server

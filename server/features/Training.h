// The training certificates, for the licences that bring them forward.
#pragma once

#include "server/core/Call.h"

namespace server {

// By one rank, if the player holds it and it is not at the top.
void raiseCertificate(Call& call, int number);
// The clerk's work has been collected: the part-time orders that the clerk had taken on are done, and may be completed.
void finishPartTimeWork(Call& call, int clerk);

}  // namespace server

// The training certificates, for the licences that bring them forward.
#pragma once

#include "server/core/Call.h"

namespace server {

// By one rank, if the player holds it and it is not at the top.
void raiseCertificate(Call& call, int number);

}  // namespace server

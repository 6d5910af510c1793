/*
 * Asks the ClerkWork endpoint for the player's work list.
 */
#include "game/net/requests/ZamSendDataClerkWork.h"

void ZamSendDataClerkWork::callZamSendDataClerkwork() { send(Endpoint::ClerkWork, "worklist", listOf(userId())); }

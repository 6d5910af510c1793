/*
 * Asks the Collection endpoint for the player's collected items.
 */
#include "game/net/requests/ZamSendDataCollection.h"

void ZamSendDataCollection::callZamSendDataCollitemMy() { send(Endpoint::Collection, "collitemmy", listOf(userId())); }

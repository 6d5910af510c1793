/*
 * Sends two requests about one cat, its id as text in the request and as a number in the echo.
 */
#include "game/net/requests/ZamSendDataCommunion.h"

#include <string>

void ZamSendDataCommunion::callCommReward(int cat) {
    send(Endpoint::Npc, "npccommunedo", listOf(userId(), std::to_string(cat)), listOf(cat));
}

void ZamSendDataCommunion::callCommLv(int cat) {
    send(Endpoint::Npc, "npccommune", listOf(userId(), std::to_string(cat)), listOf(cat));
}

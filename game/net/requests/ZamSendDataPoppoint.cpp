/*
 * Sends the popularity requests; both callAddPopDeco overloads use one mode, which goes out with
 * or without kind and points.
 */
#include "game/net/requests/ZamSendDataPoppoint.h"

void ZamSendDataPoppoint::callRewardPopDeco() { send(Endpoint::PopPoint, "rewardpoppoint", listOf(userId())); }

void ZamSendDataPoppoint::callAddPopDeco() { send(Endpoint::PopPoint, "updatepoppoint", listOf(userId())); }

void ZamSendDataPoppoint::callAddPopDeco(int kind, int points) {
    send(Endpoint::PopPoint, "updatepoppoint", listOf(userId(), kind, points));
}

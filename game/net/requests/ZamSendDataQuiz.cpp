/*
 * Both builders take level and place from ZamGameData when called; only the collecting one also
 * passes the place as the echo, so its reply can tell which building was meant.
 */
#include "game/net/requests/ZamSendDataQuiz.h"

#include "game/data/player/ZamGameData.h"

void ZamSendDataQuiz::callRequestQuizReward() {
    const ZamGameData& player = *ZamGameData::sharedData();
    send(Endpoint::Quiz, "getquizreward", listOf(userId(), player.getM_level(), player.m_place),
         listOf(player.m_place));
}

void ZamSendDataQuiz::callGetQuizReward(int answer, bool correct, int friendId) {
    const ZamGameData& player = *ZamGameData::sharedData();
    send(Endpoint::Quiz, "requestquizreward",
         listOf(userId(), player.getM_level(), friendId, player.m_place, answer, correct));
}

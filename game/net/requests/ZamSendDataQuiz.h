// Requests about the interior quiz that is played in a friend's shop.
#pragma once

#include "game/net/ZamSendData.h"

// The names of the two builders and of their modes are crossed; the server knows them so.
class ZamSendDataQuiz : public ZamSendData {
public:
    // Collects what friends' answers have earned the current building.
    static void callRequestQuizReward();
    // Reports the player's answer in a friend's shop.
    static void callGetQuizReward(int answer, bool correct, int friendId);
};

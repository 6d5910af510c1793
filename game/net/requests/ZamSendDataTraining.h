// Requests about training certificates and about part-time orders between friends.
#pragma once

#include <string>

#include "game/net/ZamSendData.h"

// Static calls for certificates and friends' orders, which keep no state between them. The records
// are only pointed at here, so forward declarations are enough.
struct InvenReceiveRequestTrainingInfo;
struct InvenSendRequestTrainingInfo;
struct InvenTrainingInfo;

class ZamSendDataTraining : public ZamSendData {
public:
    enum class ListOwner { Player = 1, Friend = 2 };

    // Both ask the visited friend. `unusedHours` is not sent.
    static void callDataTrainingOrder(int clerk, int unusedHours, int gold, int exp, int extra, int seconds);
    static void callDataTrainingOrder(const InvenTrainingInfo* training);
    // Reports one received order as accepted, by its request id.
    static void callDataTrainingComplete(const InvenReceiveRequestTrainingInfo* received);
    // Names the order by friend and request id and passes on both amounts from the record.
    static void callDataTrainingGreceipt(const InvenSendRequestTrainingInfo* sent);
    static void callDataTrainingAccept(int sender, const std::string& requestId);
    static void callDataTrainingRefuse(int sender, const std::string& requestId);
    static void callDataTrainingOrderList(int userNumber);
    static void callDataTrainingOrderList();
    static void callDataTrainingBuy(int certificate);
    // `userNumber` counts only for ListOwner::Friend; for Player the player's own id is sent.
    static void callDataMyTrainingList(ListOwner owner, int userNumber);
};

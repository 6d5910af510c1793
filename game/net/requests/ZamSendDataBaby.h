// Requests about the babies raised at home.
#pragma once

#include <string>

#include "game/net/ZamSendData.h"

class ZamSendDataBaby : public ZamSendData {
public:
    // Names a new baby. A key of -1 stands for the first baby's box.
    static void callZamSendDataPutBabyInfo(int pick, const std::string& name, int key, int flag);
    // These two ask about the visited friend's babies during a visit. `purpose` comes back to the handler.
    static void callZamSendDataGetBabyStat();
    static void callZamSendDataGetBabyInfo(int purpose);
    static void callZamSendDataUpdateBabyInfo(int baby);
    static void callZamSendDataBuyBabySlot();
    static void callZamSendDataUpdateBabyReward(int kind, int babyNumber);
    static void callZamSendDataCheckBabyReward(int babyNumber);
    static void callZamSendDataBabyCompleteReward(int babyId, int babyNumber, bool withKey);

private:
    static RequestValue ownerId();
};

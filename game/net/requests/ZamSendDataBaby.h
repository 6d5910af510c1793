// Requests about the babies raised at home.
#pragma once

#include <string>

#include "game/net/ZamSendData.h"

// Why the babies are listed; it comes back to the handler.
enum class BabyListPurpose {
    Growing = 0,
    GrownUpPopup = 1,
    Rename = 2,
    LastGrown = 3,
    Letters = 4,
    Home = 5,
    AfterStatus = 6,
    AfterUpdate = 7,
};

constexpr bool listsGrownBabies(BabyListPurpose purpose) {
    return purpose >= BabyListPurpose::GrownUpPopup && purpose <= BabyListPurpose::Letters;
}

class ZamSendDataBaby : public ZamSendData {
public:
    // Names a new baby. A key of -1 stands for the first baby's box.
    static void callZamSendDataPutBabyInfo(int pick, const std::string& name, int key, int flag);
    // These two ask about the visited friend's babies during a visit.
    static void callZamSendDataGetBabyStat();
    static void callZamSendDataGetBabyInfo(BabyListPurpose purpose);
    static void callZamSendDataUpdateBabyInfo(int baby);
    static void callZamSendDataBuyBabySlot();
    static void callZamSendDataUpdateBabyReward(int kind, int babyNumber);
    static void callZamSendDataCheckBabyReward(int babyNumber);
    static void callZamSendDataBabyCompleteReward(int babyId, int babyNumber, bool withKey);

private:
    static RequestValue ownerId();
};

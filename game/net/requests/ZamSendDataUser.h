// Requests about the player's account: start-up, maps, level-ups, rooms, purchases and the batched gains.
#pragma once

#include <string>
#include <vector>

#include "game/data/player/Place.h"
#include "game/net/ZamSendData.h"

// What is done with the baby note's stamp card.
enum class StampAction { Stamp, TakeReward, Look };

// What a store purchase counts as.
enum class PurchaseKind { Plain = 0, FirstOffer = 1, MonthlyCard = 100 };

class ZamSendDataUser : public ZamSendData {
public:
    // The level at which the first baby box arrives.
    static constexpr int kBabyLevel = 8;

    // Logging in and making an account.
    static void callGetGuestSocialID();
    static void callSiteUID(const std::string& kakaoId);
    static void callCheckNickName(const std::string& name);
    // The nickname is the one the platform manager holds.
    static void callNewCharacMake(const std::vector<int>& parts);
    static void callGameInit(const std::string& socialId);

    // Clears the map on screen and loads a building, from the layouts already held when there are any.
    static void callInitMap(Place building);
    static void callFriendInit();

    // Adds small gains to the stored totals, and sends those on every thousandth call or when forced.
    // With applyTotals the reply replaces the player's currencies by the server's.
    static void callSaveActivityNew(int gold, unsigned exp, unsigned hearts, bool force, bool applyTotals);

    static void callUserLevelUp();
    static void callUserWorkLevelUp();
    static void callBuyRoom(int room);
    static void callExtendMap(int size, int kind);

    // Places a new baby box on the map and reports it.
    static void callBabyReturn();
    static void callBabyStamp(StampAction code);

    // Buys the gold pack chosen in the player record.
    static void callBuyGold();
    static void callGetPaymentKey(const std::string& productId, const std::string& price);
    // Has a store receipt checked. The last three texts may be null.
    static void callCheckItem(const char* receipt, const char* signature, const char* orderId, const char* token);
    static void callPayinfo();
    static void callGetMonthlyCash();
    static void callBuyPakageItem(int index);
    static void callBuyAutoTrash(int no, int costType, int cost, int time);
    static void callGetAutoTrashInfo();

    static void callTest();
    // Requests that the server no longer takes.
    static void callGetServerTime() {}
    static void callUpdateDeviceKeyIfChanged(const std::string&) {}
};

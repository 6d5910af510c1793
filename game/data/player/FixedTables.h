// The tables that are compiled into the game and reached through the player record.
// An index outside a table reads as the nearest one inside it.
#pragma once

#include <string>

struct FixedTables {
    static constexpr int kLastLevel = 60;

    // By player level.
    static int getExpList(int level);
    static int getMachineLimit(int level);
    static int getMannequinLimit(int level);
    static int getClerkLimit(int level);
    static int getDressRoomLimit(int level);
    static int getHangerLimit(int level);
    static int getCabinetLimit(int) { return 0; }
    static int getTotalAPLimitWithLevel(int level);
    static int getAPLimit(int level);
    static int getAmountLimitBase(int level) { return getAPLimit(level); }
    static int getExchangeRate(int level);
    static int getPopularityMax(int level);
    static int getAddAPWaitTime(int level);  // milliseconds of one regeneration period
    static int getAddAPinterval(int level);  // milliseconds for one point
    static int getCreateClientTimeBase(int level);
    static int getLevelUpPopupState(int level);
    static int getAllCleanReward(int level);
    static int getAllCleanGoldReward(int level);

    // The level at which one more opens, by how many are open already.
    static int getLevelMachine(int index);
    static int getLevelMannequin(int index);
    static int getLevelDressRoom(int index);
    static int getLevelHanger(int index);
    static int getLevelClerk(int index);
    static int shopCityLevel(int index);

    static int getFitemPrice(int itemCode);

    // By the level of the coordination mini-game.
    static int getDPGameLevelExpTable(int gameLevel);
    static int getDPGameRewardExp(int gameLevel);
    static int getDPGameRewardGold(int gameLevel);

    // Friendship and orders between friends; an unknown order type gives 0.
    static int getViralFriendLevel(int score);
    static std::string getViralFriendLevelName(int score);
    static int getOrderManageViral(int type, int option);
    static int getOrderManageCashViral(int type, int option);
    static int getOrderManageTime(int type);
};

// Requests about the player's clerks and cats. A clerk's key is its catalogue id.
#pragma once

#include <string>

#include "game/data/player/Place.h"
#include "game/net/ZamSendData.h"

class ZamSendDataClerk : public ZamSendData {
public:
    // Asks for the visited friend's clerks during a visit.
    static void callClerkList();
    static void callClerkHire();
    static void callMyClerkGift(int clerk, int gift);
    static void callMyClerkRewardlike(int clerk);
    // `free` marks the reward of a collection.
    static void callCatBuy(int catId, int row, bool free);
    static void callCatSale(int cat);
    static void callDataNpcPlace(int npcId, Place map, int extra = 0);
    static void callCatRename(int tag, int cat, const std::string& name);
    static void callNpcAlbumSee(int first, int second);
    static void callNpcLevelUp(int cat);
    static void callNpcGrowUp(int cat);
    static void callNpcBreeding(int parentA, int parentB);
    static void callNpcBreedingIns(int breeding);
    static void callNpcBreedingTM();

private:
    static void sendEchoed(const char* mode, const RequestList& data);
};

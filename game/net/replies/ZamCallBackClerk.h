// Applies the server's answers about clerks and cats.
#pragma once

#include "game/net/ReplyHandlers.h"

class ZamCallBackClerk : public ReplyHandlers<ZamCallBackClerk> {
public:
    static void callBackCatList(const Reply& reply);
    static void callBackCatBuy(const Reply& reply);
    static void callBackCatSale(const Reply& reply);
    static void callBackNpcPlace(const Reply& reply);
    static void callBackCatRename(const Reply& reply);
    static void callBackNpcAlbumSee(const Reply& reply);
    static void callBackNpcLevelUp(const Reply& reply);
    static void callBackNpcNpcGrowUp(const Reply& reply);
    static void callBackNpcBreeding(const Reply& reply);
    static void callBackNpcBreedingTM(const Reply& reply);
    static void callBackNpcBreedingIns(const Reply& reply);

    // No mode selects these two.
    static void callBackMyClerkGift(const Reply& reply);
    static void callBackMyClerkRewardlike(const Reply& reply);

    // Replaces the owned clerks and, unless they are a friend's, sees that each category has exactly one placed.
    static void processForCatList(const ReplyValue& list);
};

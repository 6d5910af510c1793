// Replies about furniture and cat materials.
#pragma once

#include "game/net/ReplyHandlers.h"

// Static handlers without state; the lists, purchases and base materials end up in two shared
// inventories, MtrlInven for furniture and CatMtrlInven for cats.
class ZamCallBackMtrl : public ReplyHandlers<ZamCallBackMtrl> {
public:
    static void callBackMtrlList(const Reply& reply);
    static void callBackCatMtrlList(const Reply& reply);
    static void callBackMtrlBuy(const Reply& reply);
    static void callBackCatMtrlBuy(const Reply& reply);
    static void callBackBaseMtrl(const Reply& reply);
    static void callBackTodayMtrl(const Reply& reply);
};

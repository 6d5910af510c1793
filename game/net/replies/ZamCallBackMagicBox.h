// Replies about gold keys and mystery boxes.
#pragma once

#include "game/net/ReplyHandlers.h"

// Holds no state: the static handlers write key counts to the player record and prizes to the
// record or the inventories.
class ZamCallBackMagicBox : public ReplyHandlers<ZamCallBackMagicBox> {
public:
    static void callBackGetMagicBox(const Reply& reply);
    static void callBackSetMagicBox(const Reply& reply);
    static void callBackSetMagicBoxByIntruder(const Reply& reply);
    static void callBackBuyMagicBox(const Reply& reply);
};

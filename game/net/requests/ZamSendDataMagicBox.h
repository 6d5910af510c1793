// Requests about mystery boxes and gold keys.
#pragma once

#include "game/net/ZamSendData.h"

// A free opening is one paid in gold at the price 0.
enum class MagicBoxPayment { Gems = 3, Gold = 4, Free = Gold };

class ZamSendDataMagicBox : public ZamSendData {
public:
    static void callBuyMagicBox(int box, MagicBoxPayment payKind, int price);
    // One more gold key, when it flies to the counter.
    static void callSetMagicBox();
    static void callSetMagicBoxByIntruder(int count);
    static void callGetMagicBox();
};

// Requests about mystery boxes and gold keys.
#pragma once

#include "game/net/ZamSendData.h"

enum class MagicBoxPayment { Gems = 3, Free = 4 };

class ZamSendDataMagicBox : public ZamSendData {
public:
    static void callBuyMagicBox(int box, MagicBoxPayment payKind, int price);
    // One more gold key, when it flies to the counter.
    static void callSetMagicBox();
    static void callSetMagicBoxByIntruder(int count);
    static void callGetMagicBox();
};

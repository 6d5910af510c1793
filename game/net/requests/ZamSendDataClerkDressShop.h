// Requests about the clerks' clothes.
#pragma once

#include "game/net/ZamSendData.h"

class ZamSendDataClerkDressShop : public ZamSendData {
public:
    static void callLicenseBeautyClerkDressList();
    // `items` is taken by value and moved into the request, avoiding a second copy.
    static void callDataBeautyClerkDressBuy(RequestDictionary items, int first, int second);
};

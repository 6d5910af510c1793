// Requests about the search for a missing cat.
#pragma once

#include <string>

#include "game/net/ZamSendData.h"

class ZamSendDataCatSearch : public ZamSendData {
public:
    static void callDataCatSearchInfo(int mark);
    static void callDataCatSearchReward(int search);
    static void callDataCatSearchRegister(int catKey);
    static void callDataCatSearchRequest(int number, const std::string& text);
};

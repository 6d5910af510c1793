// The request for the clerks' work list.
#pragma once

#include "game/net/ZamSendData.h"

class ZamSendDataClerkWork : public ZamSendData {
public:
    static void callZamSendDataClerkwork();
};

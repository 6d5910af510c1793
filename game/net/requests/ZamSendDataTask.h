// Requests that give a clerk a task at a piece of furniture and collect the finished work.
#pragma once

#include "game/data/staff/WorkInven.h"
#include "game/net/ZamSendData.h"

class ZamSendDataTask : public ZamSendData {
public:
    static void callDataNpcTaskSet(int task, int clerk, int furnitureKey, int furnitureNumber,
                                   FurnitureKind furnitureKind);
    static void callDataNpcTaskCollect(int furnitureKey, CollectKind kind, FurnitureKind targetKind, int clerk);
};

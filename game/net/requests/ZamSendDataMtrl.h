// Requests about furniture and cat materials.
#pragma once

#include <vector>

#include "game/net/ZamSendData.h"

// How a material was come by.
enum class MSG_BUY_FMTRL { Gold = 1, Gems = 2, Free = 3 };

// One line of a material purchase.
struct MtrlUnit {
    int material;
    int count;
    MSG_BUY_FMTRL kind;
};

class ZamSendDataMtrl : public ZamSendData {
public:
    static MtrlUnit makeMtrlUnit(int material, int count, MSG_BUY_FMTRL kind) { return {material, count, kind}; }

    static void callTodayMtrl();
    static void callMtrlList();
    static void callCatMtrlList();
    static void callMtrlBuy(const std::vector<MtrlUnit>& lines);
    static void callCatMtrlBuy(const std::vector<MtrlUnit>& lines);
};

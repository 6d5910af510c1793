// Requests about the products made at a beauty-product stand.
#pragma once

#include "game/net/ZamSendData.h"

struct BeautyMtrlData;

class ZamSendDataBeautyProducts : public ZamSendData {
public:
    static void callDataBeautyProductsOrder(int stand, const BeautyMtrlData& product);
    static void callDataBeautyProductsgather(int bpKey, int kind, int flag, int value);
};

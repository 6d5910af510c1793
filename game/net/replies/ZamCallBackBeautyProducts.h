// Replies about the products made at a beauty-product stand.
#pragma once

#include "game/net/ReplyHandlers.h"

class ZamCallBackBeautyProducts : public ReplyHandlers<ZamCallBackBeautyProducts> {
public:
    static void callBackBeautyProductsOrder(const Reply& reply);
    static void callBackBeautyProductsgather(const Reply& reply);
};

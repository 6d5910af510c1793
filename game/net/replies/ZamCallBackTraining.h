// Applies the server's answers about training certificates and part-time orders.
#pragma once

#include "game/net/ReplyHandlers.h"

// Groups the handlers for training replies under ReplyHandlers, to which the class passes itself
// as the template argument. The members are static, so no object carries state between replies;
// the two Process functions take only rows, not a whole Reply.
class ZamCallBackTraining : public ReplyHandlers<ZamCallBackTraining> {
public:
    static void callBackMyTrainingList(const Reply& reply);
    static void callBackTrainingBuy(const Reply& reply);
    static void callBackTrainingOrder(const Reply& reply);
    static void callBackTrainingAccept(const Reply& reply);
    static void callBackTrainingRefuse(const Reply& reply);
    static void callBackTrainingGreceipt(const Reply& reply);
    static void callBackTrainingComplete(const Reply& reply);
    static void callBackTrainingOrderList(const Reply& reply);

    static void ProcessSendRequestList(const ReplyValue& rows);
    static void ProcessReceiveRequestList(const ReplyValue& rows);
};

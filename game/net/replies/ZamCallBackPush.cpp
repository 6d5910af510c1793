/*
 * Chains the push settings exchange: a saved token leads to a request for the options, and the
 * options that come back are written to the local settings.
 */
#include "game/net/replies/ZamCallBackPush.h"

#include "game/net/SettingKeys.h"
#include "game/net/replies/ReplyActions.h"
#include "game/net/requests/ZamSendDataPush.h"

void ZamCallBackPush::callBackSavePushToken(const Reply& reply) {
    if (reply.succeeded()) ZamSendDataPush::callGetPushOption();
}

void ZamCallBackPush::callBackGetPushOption(const Reply& reply) {
    if (!reply.succeeded() || reply.data().empty()) return;
    // A value of 0 means on, so 0 stores true and 1 stores false.
    const bool isFirstOn = reply.data()[0].toInt() == 0;
    const bool isSecondOn = reply.data()[1].toInt() == 0;
    settings().setBool(setting::kPushOptions[0], isFirstOn);
    settings().setBool(setting::kPushOptions[1], isSecondOn);
    logLine("푸쉬 옵션 받기 완료");
}

void ZamCallBackPush::callBackSetPushOption(const Reply& reply) {
    logLine("setpushoption retCode: %d", reply.retCode());
}

/*
 * Sends the push settings and the device token, each request starting with the user id. The
 * options are appended in the order of setting::kPushOptions, and since the list carries no names,
 * that order is part of the format.
 */
#include "game/net/requests/ZamSendDataPush.h"

#include "engine/Settings.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/net/SettingKeys.h"

void ZamSendDataPush::callSetPushOption() {
    RequestList data = listOf(userId());
    for (const char* option : setting::kPushOptions) data.emplace_back(!engine::settings().getBool(option));
    send(Endpoint::Push, "setpushoption", data);
}

void ZamSendDataPush::callGetPushOption() { send(Endpoint::Push, "getpushoption", listOf(userId())); }

void ZamSendDataPush::callSavePushToken() {
    constexpr int kAndroid = 2;
    const std::string& token = QmSocialUserData::sharedQmSocialUserData()->getDevicePushToken();
    send(Endpoint::Push, "savepushtoken", listOf(userId(), kAndroid, token));
}

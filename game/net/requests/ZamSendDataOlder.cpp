// Requests of the older protocol that are still made. Its arguments were kept in a list of their own,
// which no longer travels: these reach the server with nothing but the session key, and it refuses them.
#include "game/net/ZamSendData.h"

void ZamSendData::sendOlderRequest() {
    initSendData();
    callCommonProcess(Endpoint::User);
}

void ZamSendData::saveAP(bool) { sendOlderRequest(); }

void ZamSendData::callConfirmLevelUp() { sendOlderRequest(); }

void ZamSendData::callChangeNickName(const std::string&) { sendOlderRequest(); }

void ZamSendData::callHangerStackLoad() { sendOlderRequest(); }

void ZamSendData::callGetFSlot() { sendOlderRequest(); }

void ZamSendData::saveEtcFuncs() { sendOlderRequest(); }

void ZamSendData::callViralUpdate(int, const std::vector<std::string>&) { sendOlderRequest(); }

void ZamSendData::callMaterialFreeDaily(const std::vector<std::vector<std::string>>&) {
    constexpr std::size_t kFreeMaterialSlot = 3;
    *getCallType(kFreeMaterialSlot) = "daily_bonus";
    sendOlderRequest();
}

/*
 * Turns training records and part-time orders into requests for the social endpoint. New orders go
 * to the friend being visited and are dropped silently when there is none, while accepting,
 * refusing, completing and collecting work from the ids of an order that already exists. Some
 * requests pass one list twice through a local helper; completing and collecting build a separate
 * second list with the training number.
 */
#include "game/net/requests/ZamSendDataTraining.h"

#include "game/data/player/QmSocialUserData.h"
#include "game/data/staff/TrainingInven.h"
#include "game/net/friends/tFriendInfo.h"

namespace {

constexpr const char* kDefaultPicture = "Image_UI/phone/Pic_39x39/pic_none_32.png";
// What every part-time order says of itself.
constexpr int kOrderKind = 2, kOrderRewardType = 2, kOrderHours = 24;

const QmSocialUserData& identity() { return *QmSocialUserData::sharedQmSocialUserData(); }

// Passes one list as both arguments of send, so a field added for one side appears on the other
// too.
void sendEchoed(const char* mode, const RequestList& data) { ZamSendData::send(Endpoint::Social, mode, data, data); }

}  // namespace

void ZamSendDataTraining::callDataTrainingOrder(int clerk, int /*unusedHours*/, int gold, int exp, int extra,
                                                int seconds) {
    const tFriendInfo* host = visitedFriend();
    if (!host) return;
    // The hours field is the fixed 24, whatever the caller passed.
    sendEchoed("orderrequest",
               listOf(userId(), host->nUserID, clerk, kOrderKind, kOrderRewardType, gold, exp, kOrderHours,
                      typedText(identity().getServerNickName()), kDefaultPicture, extra, seconds));
}

void ZamSendDataTraining::callDataTrainingOrder(const InvenTrainingInfo* training) {
    const tFriendInfo* host = visitedFriend();
    // `training` must not be null, since it is read before the check below. Its row may be null,
    // and the call then ends without a request.
    const TrainingData* row = training->data;
    if (!host || !row) return;
    sendEchoed("trainingorder",
               listOf(userId(), host->nUserID, row->TrainningNum, row->RewardType, row->valueAt(training->value),
                      row->Time, typedText(identity().getSocialNickName()), kDefaultPicture));
}

void ZamSendDataTraining::callDataTrainingComplete(const InvenReceiveRequestTrainingInfo* received) {
    // The outer list can hold several orders and gets one here, so the data has the shape [user,
    // [[requestId, Accepted, 0]]].
    const RequestList order = listOf(received->requestId, TrainingOrderState::Accepted, 0);
    send(Endpoint::Social, "ordercomplete", listOf(userId(), listOf(order)), listOf(received->trainingNumber));
}

void ZamSendDataTraining::callDataTrainingGreceipt(const InvenSendRequestTrainingInfo* sent) {
    const RequestList order = listOf(sent->friendId, sent->requestId, sent->firstAmount, sent->secondAmount);
    send(Endpoint::Social, "orderreceipt", listOf(userId(), listOf(order)),
         listOf(sent->friendId, sent->trainingNumber));
}

void ZamSendDataTraining::callDataTrainingAccept(int sender, const std::string& requestId) {
    send(Endpoint::Social, "orderaccept", listOf(userId(), sender, requestId));
}

void ZamSendDataTraining::callDataTrainingRefuse(int sender, const std::string& requestId) {
    send(Endpoint::Social, "orderrefuse", listOf(userId(), sender, requestId));
}

void ZamSendDataTraining::callDataTrainingOrderList(int userNumber) {
    send(Endpoint::Social, "orderlist", listOf(userNumber));
}

void ZamSendDataTraining::callDataTrainingOrderList() { callDataTrainingOrderList(userId()); }

void ZamSendDataTraining::callDataTrainingBuy(int certificate) {
    sendEchoed("tlicenselearn", listOf(userId(), certificate));
}

void ZamSendDataTraining::callDataMyTrainingList(ListOwner owner, int userNumber) {
    RequestList data;
    if (owner == ListOwner::Player) data = listOf(userId());
    if (owner == ListOwner::Friend) data = listOf(userNumber);
    sendEchoed("mytlicense", data);
}

/*
 * Applies the answers about training certificates and about part-time orders between friends.
 * Certificates go into TrainingInven; an order is noted there when sent, then accepted, refused,
 * completed or paid, and AlbaManager is told of most of these steps. The order list replaces both
 * the sent and the received orders, and is also asked for again when an order fails because the
 * clerk already has help. The request list flag in the player record links that failure to the
 * list that follows.
 */
#include "game/net/replies/ZamCallBackTraining.h"

#include "game/character/effect/EffectManager.h"
#include "game/data/staff/AlbaManager.h"
#include "game/data/staff/TrainingInven.h"
#include "game/net/friends/cFriendManager.h"
#include "game/net/replies/ReplyActions.h"
#include "game/net/requests/ZamSendDataTraining.h"
#include "game/scene/GameScene.h"
#include "game/screens/staff/UITraining.h"

namespace {

enum class CertificateField { Number, Value };
enum class PurchaseField { Price, Value, IsGems };
enum class PurchaseEcho { Owner, Certificate };
// The gaps are values of the request that are not read here, such as position 3.
enum class OrderEcho { Clerk = 2, FirstAmount = 4, SecondAmount = 5, Number = 6 };
enum class AnswerField { RequestId = 2, Text = 3 };
enum class WageField { Gold = 1, Exp = 2 };
enum class ReceiptEcho { Friend, Clerk };
enum class ListField { Sent, Received };

// The positions that a sent and a received order share, and those of each.
enum class OrderField { RequestId = 0, OtherPlayer = 1, Clerk = 2, State = 4, Number = 5, Text = 7, ReplyText = 8 };
// The names without a number count on from the one before: SecondAmount is 10, FirstExtra 11 and
// SecondExtra 12.
enum class SentField { Mark = 6, FirstAmount = 9, SecondAmount, FirstExtra, SecondExtra };
// Here Photo is 10, so the amounts lie at 11 and 12, MemberNo at 13 and the extras at 14 and 15. A
// name added in the middle would move the ones after it.
enum class ReceivedField { Date = 6, Name = 9, Photo, FirstAmount, SecondAmount, MemberNo, FirstExtra, SecondExtra };

constexpr int kClerkHasHelp = 92;
// The most orders a player can have out at once; callBackTrainingOrderList() takes the sent ones
// from it.
constexpr int kPartTimeOffers = 10;
constexpr Point kWageDropOffset{0, -50};

TrainingInven& trainings() { return *TrainingInven::getInstance(); }

// Null unless the training screen is open, so callers test it before use.
UITraining* panel() { return ZamUtility::findScreen<UITraining>(GAME_POPUP_STATE::Training); }

// Lets the wages fall as effects in the game layer. The amounts go to the effects and nothing is
// added to the player record here; an amount of 0 or less gives no effect.
void dropWages(int gold, int exp) {
    Node* layer = ZamUtility::getGameLayer();
    if (!layer) return;
    const Point origin = ZamUtility::getPointCenterOfWindow() + kWageDropOffset;
    if (gold > 0) EffectManager::sharedMng()->addEffectActionGold(layer, gold, origin, {}, true);
    if (exp > 0) EffectManager::sharedMng()->addEffectActionExp(layer, exp, origin, {}, true);
}

// Reads the values that both kinds of order have. OwnField supplies the positions that differ: the
// first amount is at 9 in a sent order and at 11 in a received one. The caller adds what only its
// own kind has.
template <class Order, class OwnField>
Order readOrder(const ReplyValue& row) {
    Order order;
    order.requestId = row[OrderField::RequestId].asString();
    order.trainingNumber = row[OrderField::Clerk].asInt();
    order.state = static_cast<TrainingOrderState>(row[OrderField::State].asInt());
    order.number = row[OrderField::Number].asInt();
    order.text = row[OrderField::Text].asString();
    order.replyText = row[OrderField::ReplyText].asString();
    order.firstAmount = row[OwnField::FirstAmount].asInt();
    order.secondAmount = row[OwnField::SecondAmount].asInt();
    order.firstExtra = row[OwnField::FirstExtra].asInt();
    order.secondExtra = row[OwnField::SecondExtra].asInt();
    return order;
}

// Builds the order from the values that were sent. It has no request id yet; the next order list
// replaces it with the full one.
void noteSentOrder(const ReplyValue& sent) {
    TrainingInven::Sent order;
    order.trainingNumber = sent[OrderEcho::Clerk].asInt();
    order.number = sent[OrderEcho::Number].asInt();
    order.firstAmount = sent[OrderEcho::FirstAmount].asInt();
    order.secondAmount = sent[OrderEcho::SecondAmount].asInt();
    // The order belongs to the player being visited. Without a record of that player there is no
    // user id to store it under, but AlbaManager still hears that the order is done.
    if (const tFriendInfo* host = friends().GetFriendInfoByMemberNo(playerRecord().m_visitMemberNo)) {
        order.friendId = host->nUserID;
        trainings().setSendRequest(order);
    }
    AlbaManager::getInstance()->onOrderComplete(order.trainingNumber);
}

}  // namespace

void ZamCallBackTraining::callBackMyTrainingList(const Reply& reply) {
    logLine("%s start", __PRETTY_FUNCTION__);
    if (!reply.succeeded()) return;
    // The same reply serves the player's own certificates and a friend's. The user id in the echo
    // decides which store the rows go to.
    const bool own = reply.echo()[0].toInt() == playerRecord().m_userID;
    for (const ReplyValue& row : reply.data()) {
        const int number = row[CertificateField::Number].asInt(), value = row[CertificateField::Value].asInt();
        own ? trainings().set(number, value) : trainings().setFriend(number, value);
    }
    // The panel is redrawn for a friend's certificates only.
    if (!own && panel()) panel()->setDPList();
}

void ZamCallBackTraining::callBackTrainingBuy(const Reply& reply) {
    logLine("%s start", __PRETTY_FUNCTION__);
    if (!reply.succeeded()) return;
    const int price = reply.data()[PurchaseField::Price].asInt();
    const bool forGems = reply.data()[PurchaseField::IsGems].asInt() != 0;
    // The certificate's number is known from the request, its new value from the answer.
    trainings().add(reply.echo()[PurchaseEcho::Certificate].asInt(), reply.data()[PurchaseField::Value].asInt());
    // The one flag picks both the currency that is reduced and, below, the label that is redrawn:
    // 0 means gold, anything else gems.
    forGems ? playerRecord().reduceCash(price) : playerRecord().reduceGold(price);
    if (UITraining* screen = panel()) {
        screen->setDPList();
        screen->setDPStartedByIndex();
        forGems ? screen->setLabelCash() : screen->setLabelGold();
    }
}

void ZamCallBackTraining::callBackTrainingOrder(const Reply& reply) {
    logLine("%s start", __PRETTY_FUNCTION__);
    if (reply.succeeded()) return noteSentOrder(reply.echo());
    // Of the failures only 92 is handled: the clerk got help elsewhere, so the list on show is out
    // of date. Others end here without a message.
    if (reply.retCode() != kClerkHasHelp) return;
    AlbaManager::getInstance()->showExceptionPopup();
    // Set before the list is asked for, so that its answer resets the part-time state through
    // initAlbaState(). With a host of 0 nothing is asked and the flag waits for the next list.
    playerRecord().setIsRequestList(1);
    if (const int host = playerRecord().getFriendGameID()) ZamSendDataTraining::callDataTrainingOrderList(host);
}

void ZamCallBackTraining::callBackTrainingAccept(const Reply& reply) {
    logLine("%s start", __PRETTY_FUNCTION__);
    if (!reply.succeeded()) return;
    const std::string requestId = reply.data()[AnswerField::RequestId].asString();
    trainings().AcceptTrain(requestId, TrainingOrderState::Accepted, reply.data()[AnswerField::Text].asString());
    // The clerk is found through the request id, as the answer is read only for that id and the
    // text.
    AlbaManager::getInstance()->onOrderAccept(trainings().getAcceptTrainId(requestId));
}

void ZamCallBackTraining::callBackTrainingRefuse(const Reply& reply) {
    logLine("%s start", __PRETTY_FUNCTION__);
    if (!reply.succeeded()) return;
    const std::string requestId = reply.data()[AnswerField::RequestId].asString();
    // The clerk must be looked up before the order is removed in the next step; afterwards the
    // request id would lead nowhere.
    AlbaManager::getInstance()->onOrderRefuse(trainings().getAcceptTrainId(requestId));
    trainings().removeReceiveRequest(requestId);
}

void ZamCallBackTraining::callBackTrainingGreceipt(const Reply& reply) {
    logLine("%s start", __PRETTY_FUNCTION__);
    if (!reply.succeeded()) return;
    const int gold = reply.data()[WageField::Gold].asInt(), exp = reply.data()[WageField::Exp].asInt();
    // The echo gives the friend first and the clerk second, while srRemove() takes the clerk
    // first.
    trainings().srRemove(reply.echo()[ReceiptEcho::Clerk].asInt(), reply.echo()[ReceiptEcho::Friend].asInt());
    // The wages are paid in one way only: as falling effects outside the training screen, or added
    // straight to the player record inside it.
    if (ZamUtility::getGamePopupState() != GAME_POPUP_STATE::Training) return dropWages(gold, exp);
    if (gold > 0) playerRecord().addGold(gold, true);
    if (exp > 0) playerRecord().addEXP(exp, true);
    if (panel()) panel()->setLabelGold();
}

void ZamCallBackTraining::callBackTrainingComplete(const Reply& reply) {
    logLine("%s start", __PRETTY_FUNCTION__);
    if (!reply.succeeded()) return;
    const int clerk = reply.echo()[0].asInt();
    dropWages(reply.data()[WageField::Gold].asInt(), reply.data()[WageField::Exp].asInt());
    // Told after the wages have been dropped; the clerk's key comes from the echo of the request.
    AlbaManager::getInstance()->onAlbaComplete(clerk);
}

void ZamCallBackTraining::callBackTrainingOrderList(const Reply& reply) {
    logLine("%s start", __PRETTY_FUNCTION__);
    const GameScene* scene = ZamUtility::getGameScenePtr();
    // Received is position 1, so a reply that has it also has the sent orders at 0. While the
    // player rearranges the salon the list is ignored, and the old orders stay.
    if (!reply.succeeded() || !reply.data().has(ListField::Received) || (scene && scene->getM_isRelocateMode())) return;
    ProcessSendRequestList(reply.data()[ListField::Sent]);
    ProcessReceiveRequestList(reply.data()[ListField::Received]);
    // Runs after both lists have been replaced, so that the check sees the new orders.
    for (const auto* order : trainings().getReceiveRequestList()) trainings().CheckIsCanAlba(order);

    AlbaManager::getInstance()->removeAllAlbaIcon();
    // The flag works once: it is cleared here, and later lists leave the part-time state alone
    // until it is set again.
    if (playerRecord().getIsRequestList() != 0) {
        AlbaManager::getInstance()->initAlbaState();
        playerRecord().setIsRequestList(0);
    }
    // Offers left are 10 less the orders sent, so 3 sent orders leave 7. During a visit the number
    // is not touched.
    if (!scene || !scene->isVisiting())
        playerRecord().setAlbaCount(kPartTimeOffers - trainings().getCountSendRequestList());
    if (UITraining* screen = panel()) screen->setDPList();
}

void ZamCallBackTraining::ProcessSendRequestList(const ReplyValue& rows) {
    // The orders are gathered first and the stored list is cleared afterwards, so it is not
    // emptied until the rows have been read.
    std::vector<TrainingInven::Sent> orders;
    for (const ReplyValue& row : rows) {
        const tFriendInfo* host =
            row.empty() ? nullptr : friends().GetFriendInfoByUserID(row[OrderField::OtherPlayer].asInt());
        // An empty row, or one whose host has no friend record, is left out, since the member
        // number and name below come from that record.
        if (!host) continue;
        TrainingInven::Sent& order = orders.emplace_back(readOrder<TrainingInven::Sent, SentField>(row));
        order.friendId = host->nUserID;
        order.mark = row[SentField::Mark].toText();
        order.friendMemberNo = host->strMemberNo;
        order.friendName = host->strNickName;
    }
    trainings().clearListSendRequestTraining();
    for (const TrainingInven::Sent& order : orders) {
        // Removes an order for the same clerk and friend before storing this one. If two rows name
        // the same pair, the later one stays.
        trainings().srRemove(order.trainingNumber, order.friendId);
        trainings().setSendRequest(order);
    }
}

// Works like the sent list, but the sender's name, photo and member number come with the row, so a
// sender who is not a friend is kept too.
void ZamCallBackTraining::ProcessReceiveRequestList(const ReplyValue& rows) {
    std::vector<TrainingInven::Received> orders;
    for (const ReplyValue& row : rows) {
        if (row.empty()) continue;
        TrainingInven::Received& order = orders.emplace_back(readOrder<TrainingInven::Received, ReceivedField>(row));
        order.senderId = row[OrderField::OtherPlayer].asInt();
        order.date = row[ReceivedField::Date].asString();
        order.senderName = row[ReceivedField::Name].asString();
        order.senderPhoto = row[ReceivedField::Photo].asString();
        order.memberNo = row[ReceivedField::MemberNo].asString();
    }
    trainings().clearListReceiveRequestTraining();
    for (const TrainingInven::Received& order : orders) {
        trainings().setReceiveRequest(order);
        // The part-time icon needs a record to show the sender from.
        if (!friends().GetFriendInfoByMemberNo(order.memberNo) &&
            !friends().GetNotFriendInfoByMemberNo(order.memberNo)) {
            friends().AddNotFriend(order.memberNo, order.senderPhoto);
        }
    }
}

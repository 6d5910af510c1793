/*
 * Keeps certificates and orders in two layers: vectors of pointers that lookups search, and deques
 * that own the records. A new record is built at the end of a deque, where growth moves no earlier
 * element, and its address goes into the vector. Removing or clearing drops pointers only, so one
 * handed out earlier still reaches its record, though lookups no longer find it. Permission for a
 * new part-time request is worked out by clearing the received list and then passing orders to
 * CheckIsCanAlba.
 */
#include "game/data/staff/TrainingInven.h"

#include "game/core/ZamUtility.h"
#include "game/data/ClassLock.h"
#include "game/data/Holding.h"
#include "game/data/player/QmSocialUserData.h"

namespace {

using Lock = ClassLock<TrainingInven>;

// Compares through the record's data link, so it fits certificates and orders alike; isFor reads
// the order's own trainingNumber instead.
auto isCertificate(int number) { return linkedFieldIs(&TrainingData::TrainningNum, number); }

auto isFor(int number) { return fieldIs(&TrainingOrder::trainingNumber, number); }

auto hasId(const std::string& requestId) { return fieldIs(&TrainingOrder::requestId, requestId); }

// None counts as open too, not just Waiting, Accepted and Done.
bool isOpen(const TrainingOrder& order) { return order.state != TrainingOrderState::Finished; }

template <class Record, class Test>
void dropIf(std::vector<Record*>& list, Test test) {
    const Lock lock;
    std::erase_if(list, [&](const Record* record) { return test(*record); });
}

// The catalogue link is set before the move, so the stored order already carries it. Equal orders
// are not looked for: adding one twice gives two entries.
template <class Order>
Order* keep(Order order, std::deque<Order>& records, std::vector<Order*>& list) {
    const Lock lock;
    order.data = TrainingManager::getInstance()->getItemByTrainingNum(order.trainingNumber);
    return list.emplace_back(&records.emplace_back(std::move(order)));
}

}  // namespace

void TrainingInven::clear() {
    const Lock lock;
    m_own.clear();
    m_friends.clear();
    m_sent.clear();
    m_received.clear();
    m_mayRequest = false;
}

// A number already listed keeps its record and only has its value replaced, so holders of the
// pointer see the change: with 7 held at value 2, a call with 7 and 3 returns the same record, now
// at 3.
InvenTrainingInfo* TrainingInven::setIn(Trainings& list, int number, int value) {
    const Lock lock;
    InvenTrainingInfo* training = firstIf(list, isCertificate(number));
    if (!training) {
        training = list.emplace_back(&m_trainingRecords.emplace_back());
        // isCertificate searches through this link; without it the next call for the same number
        // would add a second entry.
        training->data = TrainingManager::getInstance()->getItemByTrainingNum(number);
    }
    training->value = value;
    return training;
}

InvenTrainingInfo* TrainingInven::add(int number, int value) { return get(number) ? get(number) : set(number, value); }

void TrainingInven::remove(int number) { dropIf(m_friends, isCertificate(number)); }

InvenTrainingInfo* TrainingInven::get(int number) const { return firstIf(m_own, isCertificate(number)); }

InvenTrainingInfo* TrainingInven::getTrainingFriend(int number) const {
    return firstIf(m_friends, isCertificate(number));
}

TrainingInven::Sent* TrainingInven::setSendRequest(Sent request) {
    return keep(std::move(request), m_sentRecords, m_sent);
}

TrainingInven::Sent* TrainingInven::getSendRequest(int number, int friendId) const {
    return firstIf(allIf(m_sent, isFor(number)), fieldIs(&Sent::friendId, friendId));
}

TrainingInven::Sent* TrainingInven::getSendRequestFriendTraining(int friendId) const {
    return firstIf(m_sent, [friendId](const Sent& order) { return order.data && order.friendId == friendId; });
}

int TrainingInven::getCountSendRequestList() const { return std::ssize(allIf(m_sent, isOpen)); }

void TrainingInven::srRemove(int number, int friendId) {
    dropIf(m_sent, [=](const Sent& order) { return order.trainingNumber == number && order.friendId == friendId; });
}

TrainingInven::Received* TrainingInven::setReceiveRequest(Received request) {
    return keep(std::move(request), m_receivedRecords, m_received);
}

TrainingInven::Received* TrainingInven::getReceiveRequest(int number) const {
    return firstIf(m_received, isFor(number));
}

TrainingInven::Received* TrainingInven::getNotCompleteReceiveRequest(int number) const {
    return firstIf(getReceiveRequestListByNpcIdx(number), isOpen);
}

TrainingInven::Received* TrainingInven::getReceiveRequestTrainingNum(const std::string& requestId) const {
    return firstIf(m_received, hasId(requestId));
}

std::vector<TrainingInven::Received*> TrainingInven::getReceiveRequestListByNpcIdx(int number) const {
    return allIf(m_received, isFor(number));
}

int TrainingInven::getAcceptTrainId(const std::string& requestId) const {
    const Received* order = getReceiveRequestTrainingNum(requestId);
    return order ? order->trainingNumber : 0;
}

// Changes the record in place, so icons and popups that hold it see the reply. An unknown
// requestId is ignored.
void TrainingInven::AcceptTrain(const std::string& requestId, TrainingOrderState state, const std::string& text) {
    Received* order = getReceiveRequestTrainingNum(requestId);
    if (!order) return;
    order->state = state;
    order->replyText = text;
}

void TrainingInven::rrRemove(int number) { dropIf(m_received, isCertificate(number)); }

void TrainingInven::removeReceiveRequest(const std::string& requestId) {
    dropIf(m_received, [&](const Received& order) { return order.data && order.requestId == requestId; });
}

void TrainingInven::clearListReceiveRequestTraining() {
    m_received.clear();
    // Must come before the new orders are checked, since CheckIsCanAlba can only take the
    // permission away.
    m_mayRequest = true;
}

void TrainingInven::CheckIsCanAlba(const Received* request) {
    if (request->senderName != QmSocialUserData::sharedQmSocialUserData()->getServerNickName()) return;
    const bool underWay = request->state >= TrainingOrderState::Waiting && request->state <= TrainingOrderState::Done;
    // Waiting to Done blocks whatever the date; Finished blocks only if dated today. An order in
    // state None passes both tests and leaves the flag alone.
    if (underWay || (!isOpen(*request) && ZamUtility::IsToday(request->date))) m_mayRequest = false;
}

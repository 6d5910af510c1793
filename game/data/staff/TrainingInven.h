// Training certificates of the player and of a friend, and the part-time orders sent to and received from friends.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/data/Singleton.h"
#include "game/data/staff/TrainingManager.h"

enum class TrainingOrderState : int { None = 0, Waiting = 1, Accepted = 2, Done = 3, Finished = 10 };

struct InvenTrainingInfo {
    const TrainingData* data = nullptr;
    int value = 0;
    int number = 0;
    std::string firstText;
    std::string secondText;
};

// What both sides of a part-time order know of it.
struct TrainingOrder {
    std::string requestId;
    int trainingNumber = 0;  // the clerk asked for
    TrainingOrderState state = TrainingOrderState::None;
    int number = 0;
    std::string text;
    std::string replyText;
    int firstAmount = 0;
    int secondAmount = 0;
    int firstExtra = 0;
    int secondExtra = 0;
    const TrainingData* data = nullptr;  // linked when the order is added
};

struct InvenSendRequestTrainingInfo : TrainingOrder {
    int friendId = 0;
    std::string mark;
    std::string friendMemberNo;
    std::string friendName;
};

struct InvenReceiveRequestTrainingInfo : TrainingOrder {
    int senderId = 0;
    std::string date;
    std::string senderName;
    std::string senderPhoto;
    std::string memberNo;
};

// Icons and popups keep pointers to orders while the server's list replaces them, so a record stays valid until
// the account is forgotten.
class TrainingInven : public Singleton<TrainingInven> {
public:
    using Trainings = std::vector<InvenTrainingInfo*>;
    using Sent = InvenSendRequestTrainingInfo;
    using Received = InvenReceiveRequestTrainingInfo;

    void clear();

    InvenTrainingInfo* set(int number, int value) { return setIn(m_own, number, value); }
    InvenTrainingInfo* setFriend(int number, int value) { return setIn(m_friends, number, value); }
    // A certificate that is already held keeps its value.
    InvenTrainingInfo* add(int number, int value);
    // Removes the friend's certificate.
    void remove(int number);
    InvenTrainingInfo* get(int number) const;
    InvenTrainingInfo* getTraining(int number) const { return get(number); }
    InvenTrainingInfo* getTrainingFriend(int number) const;
    Trainings getList() const { return m_own; }
    Trainings getListFriend() const { return m_friends; }
    void clearListTraining() { m_own.clear(); }
    void clearListFriendTraining() { m_friends.clear(); }

    Sent* setSendRequest(Sent request);
    Sent* getSendRequest(int number, int friendId) const;
    Sent* getSendRequestTraining(int number, int friendId) const { return getSendRequest(number, friendId); }
    Sent* getSendRequestFriendTraining(int friendId) const;
    std::vector<Sent*> getSendRequestList() const { return m_sent; }
    // The orders that are not finished.
    int getCountSendRequestList() const;
    void srRemove(int number, int friendId);
    void clearListSendRequestTraining() { m_sent.clear(); }

    Received* setReceiveRequest(Received request);
    Received* getReceiveRequest(int number) const;
    Received* getReceiveRequestTraining(int number) const { return getReceiveRequest(number); }
    Received* getNotCompleteReceiveRequest(int number) const;
    Received* getReceiveRequestTrainingNum(const std::string& requestId) const;
    std::vector<Received*> getReceiveRequestList() const { return m_received; }
    std::vector<Received*> getReceiveRequestListByNpcIdx(int number) const;
    // The clerk that an order asks for, or 0.
    int getAcceptTrainId(const std::string& requestId) const;
    void AcceptTrain(const std::string& requestId, TrainingOrderState state, const std::string& text);
    void rrRemove(int number);
    void removeReceiveRequest(const std::string& requestId);
    // Also allows a new part-time request.
    void clearListReceiveRequestTraining();

    // Forbids a new part-time request when this order is the player's own and is open, or was finished today.
    void CheckIsCanAlba(const Received* request);
    bool mayRequest() const { return m_mayRequest; }

private:
    InvenTrainingInfo* setIn(Trainings& list, int number, int value);

    Trainings m_own;
    Trainings m_friends;
    std::vector<Sent*> m_sent;
    std::vector<Received*> m_received;
    bool m_mayRequest = false;

    std::deque<InvenTrainingInfo> m_trainingRecords;
    std::deque<Sent> m_sentRecords;
    std::deque<Received> m_receivedRecords;
};

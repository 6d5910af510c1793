// The reply queue between the transport's thread and the main thread, and the table of the server's scripts.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "game/net/Endpoint.h"

class Reply;

// One received reply, still encoded.
struct ZZSSLMSG {
    Endpoint endpoint = Endpoint::User;
    std::string data;
    RequestId context = kNoRequest;
};

class ZZSsl {
public:
    // The replies that are expected to wait at most. More are kept all the same: the sender must never block.
    static constexpr std::size_t kSlotCount = 50;

    static ZZSsl* sharedZZSsl();
    // Null for a value outside the enumeration.
    static const char* getProcedureName(Endpoint endpoint);

    // Any thread. False when the slots were full.
    bool insertMsgQueue(ZZSSLMSG reply);
    // Once a frame, on the main thread: dispatches at most one reply.
    void pooling();
    // A reply that is empty or cannot be decoded shows the connection message, once; from then on every reply is
    // dropped until the player record is made anew.
    void executeMsg(const ZZSSLMSG& reply);

    int getPacketCount();
    static void printLogMsg(const Reply& reply);

private:
    ZZSsl() = default;
    std::optional<ZZSSLMSG> extractMsgQueue();

    std::mutex m_mutex;
    std::deque<ZZSSLMSG> m_replies;
    int m_packetCount = 0;
};

// Carries one request to the transport. Its identity comes back with the reply.
#pragma once

#include <string>

#include "game/net/Endpoint.h"

class RequestHTTP {
public:
    RequestId requesToServer(std::string body, Endpoint endpoint) const;
    void sendDataToServer() const;

private:
    static inline RequestId s_lastId = kNoRequest;

    RequestId m_id = ++s_lastId;
};

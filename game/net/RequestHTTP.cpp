/*
 * Queues a body with the transport and returns this object's id, which stays the same, for
 * matching the reply.
 */
#include "game/net/RequestHTTP.h"

#include <utility>

#include "engine/Log.h"
#include "game/net/ZZCurl.h"

RequestId RequestHTTP::requesToServer(std::string body, Endpoint endpoint) const {
    ZZCurl::sharedZZCurl()->requestToSeverAsync(endpoint, std::move(body), m_id);
    return m_id;
}

void RequestHTTP::sendDataToServer() const { engine::logLine("sendDataToServer"); }

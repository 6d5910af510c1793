// Raw connections to a server on loopback, for clients that misbehave in ways an HTTP library will not.
#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace sandbox {

// A connection that has sent these bytes and says no more; -1 when none could be made.
int connectAndSend(int port, const std::string& bytes);

// Connections that each send the same request a byte a second, for as long as the object lives.
class Drippers {
public:
    Drippers(int port, int count, std::string request);
    ~Drippers();

private:
    std::vector<int> m_sockets;
    std::string m_request;
    std::atomic<bool> m_isDone = false;
    std::jthread m_dripping;
};

// Closes them all.
void closeAll(const std::vector<int>& sockets);

}  // namespace sandbox

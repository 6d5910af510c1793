/*
 * Opens TCP connections to loopback and can keep a set of them half-spoken, with one thread
 * feeding bytes to every open socket until the owner is destroyed.
 */
#include "tests/support/Sockets.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace sandbox {

int connectAndSend(int port, const std::string& bytes) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    const bool isConnected = ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    // A send that takes only part of the bytes counts as a failure too.
    if (!isConnected || ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes)) {
        ::close(socket);
        return -1;
    }
    return socket;
}

Drippers::Drippers(int port, int count, std::string request) : m_request(std::move(request)) {
    for (int number = 0; number < count; ++number) m_sockets.push_back(connectAndSend(port, m_request.substr(0, 1)));
    m_dripping = std::jthread([this] {
        constexpr auto kStep = std::chrono::milliseconds(50);
        constexpr int kStepsPerByte = 20;
        // Byte 0 went out on connecting, so this starts at 1; past the end the index wraps and the
        // request begins again.
        for (std::size_t sent = 1; !m_isDone; ++sent) {
            // Twenty naps of 50 ms make the second, and the flag is read between them so that
            // destruction need not wait for all of it.
            for (int step = 0; step < kStepsPerByte && !m_isDone; ++step) std::this_thread::sleep_for(kStep);
            for (const int socket : m_sockets) {
                if (socket >= 0) ::send(socket, &m_request[sent % m_request.size()], 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            }
        }
    });
}

Drippers::~Drippers() {
    m_isDone = true;
    // Joined before the sockets close, or the thread could write to a closed descriptor.
    m_dripping.join();
    closeAll(m_sockets);
}

void closeAll(const std::vector<int>& sockets) {
    for (const int socket : sockets) {
        if (socket >= 0) ::close(socket);
    }
}

}  // namespace sandbox

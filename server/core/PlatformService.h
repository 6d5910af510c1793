// The portal's platform server, which tells a client whether the service is open. Safe on any thread.
#pragma once

#include <atomic>
#include <string>

namespace server {

class PlatformService {
public:
    // JSON, though clients read it by position.
    std::string answer(const std::string& request) const;

    // 0 is open; 2 asks for a newer client; 4 is maintenance.
    void setLaunchingState(int state) { m_launchingState = state; }

private:
    std::atomic<int> m_launchingState = 0;
};

}  // namespace server

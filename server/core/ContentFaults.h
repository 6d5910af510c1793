// Ways in which scripts and tests make the content server misbehave, and a record of what it was asked for.
// A path starts with "/" and lies under the content server's root. Safe on any thread.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace server {

class ContentFaults {
public:
    struct Answer {
        int status;
        std::string body;
    };

    // Every request is answered with an error page.
    void goDown();
    void hide(const std::string& path);
    void replace(const std::string& path, std::string body);
    // Ends all of the above, and forgets the requests so far.
    void restore();
    // The paths asked for, in order; one longer than any of the content's is left out.
    std::vector<std::string> requests() const;

    // Notes a request. Gives nothing when it is to be served as usual.
    std::optional<Answer> intercept(const std::string& path);

private:
    mutable std::mutex m_mutex;
    bool m_down = false;
    std::map<std::string, Answer> m_answers;
    std::vector<std::string> m_requests;
};

}  // namespace server

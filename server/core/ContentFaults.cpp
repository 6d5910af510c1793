#include "server/core/ContentFaults.h"

namespace server {
namespace {

constexpr int kOk = 200;
constexpr int kNotFound = 404;
constexpr int kUnavailable = 503;

}  // namespace

void ContentFaults::goDown() {
    const std::lock_guard lock(m_mutex);
    m_down = true;
}

void ContentFaults::hide(const std::string& path) {
    const std::lock_guard lock(m_mutex);
    m_answers[path] = {kNotFound, "Not found\n"};
}

void ContentFaults::replace(const std::string& path, std::string body) {
    const std::lock_guard lock(m_mutex);
    m_answers[path] = {kOk, std::move(body)};
}

void ContentFaults::restore() {
    const std::lock_guard lock(m_mutex);
    m_down = false;
    m_answers.clear();
    m_requests.clear();
}

std::vector<std::string> ContentFaults::requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

std::optional<ContentFaults::Answer> ContentFaults::intercept(const std::string& path) {
    constexpr std::size_t kMostRequestsKept = 10000;
    // Far longer than any path of the content. A request's header may hold one of some 8 KB, and ten thousand such
    // would otherwise be kept.
    constexpr std::size_t kLongestPathKept = 256;
    const std::lock_guard lock(m_mutex);
    if (m_requests.size() < kMostRequestsKept && path.size() <= kLongestPathKept) m_requests.push_back(path);
    if (m_down) return Answer{kUnavailable, "Service unavailable\n"};
    const auto answer = m_answers.find(path);
    return answer == m_answers.end() ? std::nullopt : std::optional(answer->second);
}

}  // namespace server

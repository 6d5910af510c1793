// Blocking HTTP transfers for the worker threads. Only http and https are spoken, also after a redirect.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace http {

// A transfer that moves no byte for this long, connecting included, is given up. One that still moves is never cut
// short: a patch file is up to 200 MB, and on a slow line that takes many minutes.
inline constexpr std::chrono::seconds kStallLimit{60};

struct Answer {
    std::string body;
    std::string contentType;  // empty when the server named none
};

// Nothing unless the whole body arrived, with a success status and within `mostBytes`.
std::optional<Answer> get(const std::string& url, size_t mostBytes);
std::optional<Answer> post(const std::string& url, const std::string& form, size_t mostBytes);

// For the transfers that start from now on.
void setStallLimit(std::chrono::milliseconds limit);

// Percent-encodes every byte but letters, digits and - . _ ~
std::string escape(const std::string& text);

}  // namespace http

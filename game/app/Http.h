// Blocking HTTP transfers for the worker threads. Only http and https are spoken, also after a redirect.
#pragma once

#include <optional>
#include <string>

namespace http {

struct Answer {
    std::string body;
    std::string contentType;  // empty when the server named none
};

// Nothing unless the whole body arrived, with a success status and within `mostBytes`.
std::optional<Answer> get(const std::string& url, size_t mostBytes);
std::optional<Answer> post(const std::string& url, const std::string& form, size_t mostBytes);

// Percent-encodes every byte but letters, digits and - . _ ~
std::string escape(const std::string& text);

}  // namespace http

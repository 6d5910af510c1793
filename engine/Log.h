// printf-style formatting and the log. Safe on any thread.
#pragma once

#include <cstdarg>
#include <string>
#include <type_traits>

namespace engine {

std::string formatList(const char* pattern, std::va_list arguments);
std::string formatPlain(const char* pattern, ...);

template <class T>
auto formatArgument(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value.c_str();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else {
        static_assert(std::is_scalar_v<std::decay_t<T>>, "only numbers, enums, pointers and std::string format");
        return value;
    }
}

// printf, where "%s" also takes a std::string, "%d" an enum, and "%qi" is a 64-bit integer.
template <class... Args>
std::string format(const char* pattern, const Args&... args) {
    return formatPlain(pattern, formatArgument(args)...);
}

// Until a file is opened the log goes nowhere.
bool openLog(const std::string& path, bool echoToStderr);
void logText(const std::string& line);

template <class... Args>
void logLine(const char* pattern, const Args&... args) {
    logText(format(pattern, args...));
}

}  // namespace engine

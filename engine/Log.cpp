/*
 * Formats printf-style text and appends it, stamped with the time of day, to one log file. A
 * single mutex guards the file, the echo flag and the clock text kept by timeOfDay, so whole lines
 * from different threads do not mix. Formatting happens before the lock is taken and shares
 * nothing.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/Clock.h"

namespace engine {
namespace {

std::mutex g_mutex;
std::FILE* g_file = nullptr;
bool g_echo = false;

// Called with the log's lock held. Lines come many to a second, and the time zone's rules are slow to apply, so the
// hours, minutes and seconds of the last second are kept.
std::string timeOfDay() {
    static std::time_t lastSecond = -1;
    static char clock[sizeof "hh:mm:ss"] = {};
    const std::int64_t milliseconds = Clock::milliseconds();
    const std::time_t seconds = milliseconds / 1000;
    if (seconds != lastSecond) {
        std::tm local{};
        localtime_r(&seconds, &local);
        std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
        lastSecond = seconds;
    }
    // "hh:mm:ss" and its null take 9 bytes, and ".mmm" 4 more: 13 in all.
    char stamp[sizeof clock + 4];
    std::snprintf(stamp, sizeof stamp, "%s.%03d", clock, static_cast<int>(milliseconds % 1000));
    return stamp;
}

}  // namespace

std::string formatList(const char* pattern, std::va_list arguments) {
    if (!pattern) return {};
    std::va_list measuring;
    // Measuring uses up a va_list, so it works on a copy and leaves the original for the writing
    // pass.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measuring);
    va_end(measuring);
    if (length <= 0) return {};
    std::string text(length, '\0');
    // The extra byte is the string's own terminator, which vsnprintf overwrites with another null.
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

std::string formatPlain(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

bool openLog(const std::string& path, bool echoToStderr) {
    const std::lock_guard lock(g_mutex);
    if (g_file) std::fclose(g_file);
    // Appends, and is closed on exec. If opening fails, the earlier log is already closed and
    // lines are dropped.
    g_file = std::fopen(path.c_str(), "ae");
    g_echo = echoToStderr;
    return g_file != nullptr;
}

void logText(const std::string& line) {
    const std::lock_guard lock(g_mutex);
    if (!g_file) return;
    const std::string stamped = timeOfDay() + ' ' + line + '\n';
    std::fputs(stamped.c_str(), g_file);
    std::fflush(g_file);
    if (g_echo) std::fputs(stamped.c_str(), stderr);
}

}  // namespace engine

/*
 * Keeps string values by key in memory and saves them as XML from a background thread. Setters
 * change the map under a mutex and mark it dirty through touch(), which wakes the writer; after a
 * short delay the writer copies the map and writes the copy without blocking readers. Numbers and
 * booleans are stored as text and converted when read. open() loads a file and starts the writer,
 * and flush() writes pending changes at once on the caller's thread.
 */
#include "engine/Settings.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <thread>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Changes that come closer together than this reach the disk as one.
constexpr std::chrono::milliseconds kWriteDelay{200};

using Values = std::map<std::string, std::string>;

// Of entries with the same key the last wins. A missing attribute reads as an empty string.
Values parse(const std::string& xml) {
    Values values;
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    for (const pugi::xml_node entry : document.child("settings").children("entry")) {
        values[entry.attribute("key").value()] = entry.attribute("value").value();
    }
    return values;
}

std::string print(const Values& values) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("settings");
    for (const auto& [key, value] : values) {
        pugi::xml_node entry = root.append_child("entry");
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = value.c_str();
    }
    std::ostringstream text;
    document.save(text);
    return text.str();
}

}  // namespace

struct Settings::State {
    std::mutex writing;  // taken before `mutex`, so that an older copy never overtakes a newer one
    std::mutex mutex;
    std::condition_variable_any changed;
    Values values;
    std::string path;
    bool dirty = false;
    std::atomic<std::uint32_t> changes = 0;
    // Declared last, so destroyed first: the thread is stopped and joined while the members it
    // uses still exist.
    std::jthread writer;

    std::optional<std::string> find(const std::string& key) {
        const std::lock_guard lock(mutex);
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }

    // The caller holds `mutex`. Only the step from clean to dirty wakes the writer, as later
    // changes join the pending write.
    void touch() {
        ++changes;
        if (!std::exchange(dirty, true)) changed.notify_all();
    }

    void write() {
        const std::lock_guard order(writing);
        std::unique_lock lock(mutex);
        // Without a path the flag stays set. It is cleared in the same locked stretch as the copy,
        // so a change made during the write marks the state dirty again.
        if (path.empty() || !std::exchange(dirty, false)) return;
        const Values copy = values;
        const std::string target = path;
        lock.unlock();
        if (!writeFile(target, print(copy), FileAccess::OwnerOnly)) logLine("cannot write %s", target);
    }

    void writeOnChange(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, stop, [this] { return dirty; });
                // The predicate is never true, so this waits out the delay unless stopped: changes
                // at 0, 50 and 150 ms go out in one write at about 200 ms. The lock must end
                // before write(), which takes `writing` first and then `mutex`.
                changed.wait_for(lock, stop, kWriteDelay, [] { return false; });
            }
            write();
        }
    }
};

Settings::Settings() : m_state(std::make_unique<State>()) {}

Settings::~Settings() { flush(); }

void Settings::open(const std::string& path) {
    // Stops and joins the former writer before the path and values it reads are replaced.
    m_state->writer = {};
    m_state->path = path;
    m_state->values = parse(readFile(path).value_or(""));
    ++m_state->changes;
    m_state->writer =
        std::jthread([state = m_state.get()](const std::stop_token& stop) { state->writeOnChange(stop); });
}

// Waits for a write already under way, since write() takes `writing` first.
void Settings::flush() { m_state->write(); }

std::uint32_t Settings::changeCount() const { return m_state->changes; }

bool Settings::has(const std::string& key) const { return m_state->find(key).has_value(); }

void Settings::remove(const std::string& key) {
    const std::lock_guard lock(m_state->mutex);
    if (m_state->values.erase(key) > 0) m_state->touch();
}

void Settings::clear() {
    const std::lock_guard lock(m_state->mutex);
    m_state->values.clear();
    m_state->touch();
}

bool Settings::getBool(const std::string& key, bool fallback) const { return getInt(key, fallback) != 0; }

// The fallback serves only for a missing key: text that does not start with a number gives 0, and
// "12px" gives 12.
int Settings::getInt(const std::string& key, int fallback) const {
    const auto value = m_state->find(key);
    return value ? static_cast<int>(std::strtol(value->c_str(), nullptr, 10)) : fallback;
}

double Settings::getDouble(const std::string& key, double fallback) const {
    const auto value = m_state->find(key);
    return value ? std::strtod(value->c_str(), nullptr) : fallback;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    return m_state->find(key).value_or(fallback);
}

void Settings::setBool(const std::string& key, bool value) { setInt(key, value); }

void Settings::setInt(const std::string& key, int value) { setString(key, std::to_string(value)); }

// Seventeen significant digits bring any finite double back exactly.
void Settings::setDouble(const std::string& key, double value) { setString(key, format("%.17g", value)); }

void Settings::setString(const std::string& key, const std::string& value) {
    const std::lock_guard lock(m_state->mutex);
    const auto [entry, isNew] = m_state->values.try_emplace(key);
    // An unchanged value causes neither a write nor a new change count. A new key counts as a
    // change even when its value is empty.
    if (!isNew && entry->second == value) return;
    entry->second = value;
    m_state->touch();
}

Settings& settings() {
    static auto& instance = *new Settings;
    return instance;
}

}  // namespace engine

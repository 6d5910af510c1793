// The stored key-value settings.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Writing is cheap: a thread takes changes to the disk within a moment, always as a whole new file.
// Values are kept as text, so any getter reads any value.
class Settings {
public:
    Settings();
    ~Settings();

    // Until then the settings live in memory only.
    void open(const std::string& path);
    void flush();

    // Counts the changes to the values. Whoever keeps a value read compares this count with the one it saw; it goes
    // round, so only sameness tells.
    std::uint32_t changeCount() const;
    bool has(const std::string& key) const;
    void remove(const std::string& key);
    // Forgets every key, on the disk too.
    void clear();
    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    double getDouble(const std::string& key, double fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

Settings& settings();

}  // namespace engine

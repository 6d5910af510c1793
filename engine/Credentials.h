// Protected storage for login keys and tokens.
#pragma once

#include <optional>
#include <string>

namespace engine {

// Each entry is a file that only its owner can read, encrypted with a key made for this install.
class Credentials {
public:
    void open(const std::string& directory) { m_directory = directory; }

    bool has(const std::string& name) const { return get(name).has_value(); }
    // Nothing for an absent or damaged entry.
    std::optional<std::string> get(const std::string& name) const;
    bool set(const std::string& name, const std::string& secret);
    void remove(const std::string& name);

private:
    std::string pathOf(const std::string& name) const;
    std::string keyPath() const;

    std::string m_directory;
};

Credentials& credentials();

}  // namespace engine

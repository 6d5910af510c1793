// Reads the property lists that describe sprite sheets and particles.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

// A dictionary, or a value as text ("1" and "0" for the booleans).
struct PropertyList {
    std::string text;
    std::map<std::string, PropertyList> entries;

    // Nothing, and a log line, for a missing or damaged file.
    static std::optional<PropertyList> load(const std::string& name);

    // Empty for an absent key.
    const PropertyList& operator[](const std::string& key) const;
    float number(const std::string& key, float fallback = 0) const;
};

}  // namespace engine

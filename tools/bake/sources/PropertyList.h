// Writes XML property lists.
#pragma once

#include "tools/bake/Files.h"

#include <pugixml.hpp>

#include <sstream>

namespace bake {

inline Bytes bytesOf(const pugi::xml_document& document) {
    std::ostringstream bytes;
    document.save(bytes);
    return std::move(bytes).str();
}

class PropertyList {
public:
    explicit PropertyList(const char* rootKind) : m_root(m_document.append_child("plist").append_child(rootKind)) {}

    pugi::xml_node root() const { return m_root; }
    Bytes bytes() const { return bytesOf(m_document); }

private:
    // Has to stand before m_root, which is initialised from it and is only a handle into this
    // document.
    pugi::xml_document m_document;
    pugi::xml_node m_root;
};

// A property list's dict is flat: each key is followed by its value as the next sibling. So both
// are appended together, and the value is returned for the caller to fill.
inline pugi::xml_node addKeyed(pugi::xml_node dict, const std::string& key, const char* kind) {
    dict.append_child("key").text() = key.c_str();
    return dict.append_child(kind);
}

inline void addText(pugi::xml_node dict, const std::string& key, const std::string& text) {
    addKeyed(dict, key, "string").text() = text.c_str();
}

}  // namespace bake

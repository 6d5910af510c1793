/*
 * Parses an XML property list into a tree of text values and nested dictionaries, which callers
 * then query by key. Numbers stay text until they are asked for.
 */
#include "engine/PropertyList.h"

#include <cstdlib>
#include <pugixml.hpp>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 16;

// Each key is paired with the element right after it; a repeated key keeps the last value. At the
// depth limit only the text is kept, which bounds the recursion.
PropertyList convert(pugi::xml_node element, int depth) {
    const std::string_view kind = element.name();
    if (kind == "true") return {"1"};
    if (kind == "false") return {"0"};
    PropertyList value{element.text().get()};
    if (depth == kDeepestNesting) return value;
    for (const pugi::xml_node key : element.children("key")) {
        value.entries[key.text().get()] = convert(key.next_sibling(), depth + 1);
    }
    return value;
}

}  // namespace

std::optional<PropertyList> PropertyList::load(const std::string& name) {
    const auto bytes = files().require(name);
    if (!bytes) return std::nullopt;
    pugi::xml_document document;
    if (document.load_buffer(bytes->data(), bytes->size())) {
        if (const pugi::xml_node root = document.child("plist").child("dict")) return convert(root, 0);
    }
    logLine("damaged property list: %s", name);
    return std::nullopt;
}

const PropertyList& PropertyList::operator[](const std::string& key) const {
    // Static, because the caller gets a reference that must outlive the call.
    static const PropertyList kAbsent;
    const auto found = entries.find(key);
    return found == entries.end() ? kAbsent : found->second;
}

float PropertyList::number(const std::string& key, float fallback) const {
    const std::string& value = (*this)[key].text;
    // The fallback covers absent or empty values only; text that is no number reads as 0.
    return value.empty() ? fallback : std::strtof(value.c_str(), nullptr);
}

}  // namespace engine

// What manifests, sound lists and table directions share: lines, words and numbered families.
#pragma once

#include "tools/bake/Files.h"

#include <optional>
#include <vector>

namespace bake {

// A file under content/, with its name relative to that folder.
struct Source {
    std::string name;
    Bytes text;

    std::string origin(int line) const { return name + ":" + std::to_string(line); }
};

struct Line {
    std::string origin;
    std::string text;
};

struct Word {
    std::string text;
    bool quoted = false;
};
using Words = std::vector<Word>;

// The files under content/folder that end in `extension`, sorted by name.
std::vector<Source> sourcesIn(const fs::path& content, const std::string& folder, std::string_view extension = {});

// Without comments and blank lines, and with indented lines joined to the line before.
std::vector<Line> linesOf(const Source& source);

// The words of a line, in the groups that "|" separates.
std::vector<Words> partsOf(std::string_view line);

// One line for each member of the family that the braces in the line's first word describe.
std::vector<std::string> expandFamily(const std::string& line);

// The first word of a line, and the rest.
std::pair<std::string, std::string> splitFirstWord(std::string_view line);
std::vector<std::string> split(std::string_view text, char separator);
std::string replaceAll(std::string text, std::string_view what, std::string_view with);
std::optional<double> numberOf(std::string_view text);

}  // namespace bake

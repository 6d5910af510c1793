/*
 * Reads a script file into one flat list of lines, each with its place and its split words.
 * Includes are followed by recursion, so the included lines stand where the include line was.
 * Words then takes a line's words one by one from the front of a view, and does not own them, so
 * the Line must outlive it.
 */
#include "desktop/script/Script.h"

#include <cmath>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "engine/Files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr int kDeepestInclude = 16;

std::vector<Word> split(const std::string& line, const std::string& place) {
    std::vector<Word> words;
    std::istringstream stream(line);
    // A # starts a comment only where a word could start: a#b is one word, and a # inside quotes
    // is text.
    while (!(stream >> std::ws).eof() && stream.peek() != '#') {
        Word word{.quoted = stream.peek() == '"'};
        if (!(stream >> std::quoted(word.text))) throw std::runtime_error(place + ": a quote is not closed");
        words.push_back(std::move(word));
    }
    return words;
}

void append(Script& script, const fs::path& path, const std::string& includedAt, int depth) {
    const auto bytes = engine::readFile(path);
    if (!bytes) throw std::runtime_error(includedAt + "cannot read the script " + path.string());
    // The first file has depth 0, so 17 files may be nested; an 18th throws. Without the limit, a
    // file that includes itself would recurse without end.
    if (depth > kDeepestInclude) throw std::runtime_error(includedAt + "the includes go round in a circle");

    std::istringstream stream(*bytes);
    std::string text;
    for (int number = 1; std::getline(stream, text); ++number) {
        Line line{path.string() + ':' + std::to_string(number), text};
        line.words = split(text, line.place);
        if (line.words.size() == 2 && line.words[0].text == "include") {
            // The path is relative to the including file: scripts/a.play with "sub/b.play" reads
            // scripts/sub/b.play.
            append(script, (path.parent_path() / line.words[1].text).lexically_normal(), line.place + ": ", depth + 1);
        } else if (!line.words.empty()) {
            script.lines.push_back(std::move(line));
        }
    }
}

}  // namespace

Script Script::load(const std::string& path) {
    Script script;
    append(script, path, "", 0);
    return script;
}

bool Words::nextIsNumber() const {
    if (atEnd() || nextIsQuoted()) return false;
    char* end = nullptr;
    const double value = std::strtod(m_words.front().text.c_str(), &end);
    // The whole word must be used up and finite, so 12s, inf and nan are not numbers.
    return *end == '\0' && std::isfinite(value);
}

bool Words::accept(std::string_view word) {
    if (atEnd() || nextIsQuoted() || m_words.front().text != word) return false;
    m_words = m_words.subspan(1);
    return true;
}

std::string Words::text(const char* what) {
    if (atEnd()) throw std::runtime_error(std::string(what) + " is missing");
    // std::exchange moves the view on and returns the old one, whose front is the word taken.
    return std::exchange(m_words, m_words.subspan(1)).front().text;
}

double Words::number(const char* what) {
    // At the end of the line this is passed over, so that text() reports the word as missing.
    if (!atEnd() && !nextIsNumber())
        throw std::runtime_error(std::string(what) + " must be a number, not " + m_words.front().text);
    return std::stod(text(what));
}

void Words::finish() const {
    if (!atEnd()) throw std::runtime_error("the line goes on too long, at " + m_words.front().text);
}

}  // namespace desktop

// A .play file, read into lines of words with its includes in place. docs/scripts.md has the language.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace desktop {

struct Word {
    std::string text;
    bool quoted = false;
};

struct Line {
    std::string place;  // "file:number"
    std::string text;
    std::vector<Word> words;
};

struct Script {
    std::vector<Line> lines;

    // Throws std::runtime_error for a file that cannot be read or split.
    static Script load(const std::string& path);
};

// Reads a line's words from left to right. Throws std::runtime_error when the next word is not what is asked for.
class Words {
public:
    explicit Words(std::span<const Word> words) : m_words(words) {}

    bool atEnd() const { return m_words.empty(); }
    bool nextIsQuoted() const { return !atEnd() && m_words.front().quoted; }
    bool nextIsNumber() const;
    // Takes the next word if it is that bare one.
    bool accept(std::string_view word);
    std::string text(const char* what);
    double number(const char* what);
    int integer(const char* what) { return static_cast<int>(number(what)); }
    double numberOr(double fallback) { return nextIsNumber() ? number("") : fallback; }
    void finish() const;

private:
    std::span<const Word> m_words;
};

}  // namespace desktop

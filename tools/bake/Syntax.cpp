/*
 * Turns source files into lines that the readers can work on. linesOf drops comments and joins
 * continued lines, partsOf cuts a line into words, and expandFamily unrolls a path with braces
 * into one line for each member. Within a family, expand recurses over the groups of the path, and
 * substitute then fills in the rest of the line from the members chosen. Broken syntax throws an
 * Error without a place, which the caller has to add.
 */
#include "tools/bake/Syntax.h"

#include <algorithm>
#include <charconv>

namespace bake {
namespace {

// The carriage return is a blank, so files with CRLF line ends read the same.
constexpr std::string_view kBlanks = " \t\r";
constexpr auto npos = std::string::npos;

bool isBlank(char c) { return kBlanks.find(c) != npos; }
bool isQuote(char c) { return c == '"' || c == '\''; }

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    return first == npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A "#" that starts a colour or sharpens a note is no comment.
std::string_view withoutComment(std::string_view line) {
    if (trimmed(line).starts_with("# ") || line.starts_with('#')) return {};
    return line.substr(0, line.find(" # "));
}

// "a,b" or "1..9"; a range is padded to the width of a first number that starts with 0.
std::vector<std::string> membersOf(std::string_view group) {
    std::vector<std::string> members;
    for (const std::string& item : split(group, ',')) {
        const size_t dots = item.find("..");
        const auto from = numberOf(item.substr(0, dots));
        const auto to = dots == npos ? std::nullopt : numberOf(item.substr(dots + 2));
        // Whatever isn't a range between two numbers is a member as it stands, even when empty, so
        // a group has at least one member.
        if (!from || !to) {
            members.push_back(item);
            continue;
        }
        if (*to < *from) throw Error("the range " + item + " runs backwards");
        // "08..11" has its dots at 2, so it gives 08, 09, 10, 11; "8..11" isn't padded.
        const size_t width = item.starts_with('0') ? dots : 0;
        for (int n = int(*from); n <= *to; ++n) {
            const std::string digits = std::to_string(n);
            members.push_back(std::string(width - std::min(width, digits.size()), '0') + digits);
        }
    }
    return members;
}

// The members of the group that opens at `at`, which moves to the closing brace.
std::vector<std::string> takeGroup(std::string_view text, size_t& at) {
    const size_t open = at;
    at = text.find('}', open);
    if (at == npos) throw Error("a { is never closed");
    return membersOf(text.substr(open + 1, at - open - 1));
}

// The member picked from one group of the path. The index picks the matching member from groups in
// the body.
struct Choice {
    size_t index;
    std::string value;
};

// "$1" stands for the member chosen in the path's first group. A bare "{...}" follows that group
// too, while "$2{...}" follows the second.
std::string substitute(std::string_view body, const std::vector<Choice>& choices) {
    std::string result;
    for (size_t at = 0; at < body.size(); ++at) {
        // "$0" wraps round to a huge number, so like a "$" before a letter it names no choice and
        // is copied as text.
        const size_t named = body[at] == '$' && at + 1 < body.size() ? size_t(body[at + 1] - '1') : npos;
        const bool hasName = named < choices.size();
        if (hasName && !body.substr(at + 2).starts_with('{')) {
            result += choices[named].value;
            ++at;
        } else if (hasName || body[at] == '{') {
            if (choices.empty()) throw Error("braces outside the path need a family in the path");
            // Steps over the "$" and its digit, as takeGroup expects to start on the brace.
            if (hasName) at += 2;
            const auto members = takeGroup(body, at);
            // A shorter group starts over: with the path "a{1..4}", the body "{red,blue}" gives
            // red, blue, red, blue.
            result += members[choices[hasName ? named : 0].index % members.size()];
        } else {
            result += body[at];
        }
    }
    return result;
}

// Each call replaces the first group left in the path, so the last group varies fastest:
// "a{1,2}{x,y}" gives a1x, a1y, a2x, a2y. `choices` is a copy, so the calls can't disturb each
// other's.
void expand(const std::string& path, const std::string& body, std::vector<Choice> choices,
            std::vector<std::string>& lines) {
    const size_t open = path.find('{');
    if (open == npos) return lines.push_back(substitute(path + (body.empty() ? "" : " ") + body, choices));
    size_t close = open;
    const auto members = takeGroup(path, close);
    choices.emplace_back();
    for (size_t index = 0; index < members.size(); ++index) {
        choices.back() = {index, members[index]};
        expand(path.substr(0, open) + members[index] + path.substr(close + 1), body, choices, lines);
    }
}

}  // namespace

std::vector<Source> sourcesIn(const fs::path& content, const std::string& folder, std::string_view extension) {
    std::vector<Source> sources;
    // A missing folder counts as an empty one.
    if (!fs::is_directory(content / folder)) return sources;
    for (const auto& entry : fs::recursive_directory_iterator(content / folder))
        if (entry.is_regular_file() && entry.path().string().ends_with(extension))
            sources.push_back({entry.path().lexically_normal().lexically_relative(content.lexically_normal()).string(),
                               readFile(entry.path())});
    // Directory order is unspecified; sorting makes each run read the sources in the same order.
    std::ranges::sort(sources, {}, &Source::name);
    return sources;
}

std::vector<Line> linesOf(const Source& source) {
    std::vector<Line> lines;
    int number = 0;
    for (const std::string& raw : split(source.text, '\n')) {
        // Counts skipped lines as well, so origins match the line numbers in an editor.
        ++number;
        const std::string text(trimmed(withoutComment(raw)));
        if (text.empty()) continue;
        // An indented line continues the one before it and keeps that line's origin. `raw` can't
        // be empty here, since `text` isn't.
        if (isBlank(raw.front()) && !lines.empty())
            lines.back().text += " " + text;
        else
            lines.push_back({source.origin(number), text});
    }
    return lines;
}

// Gives one part more than there are bars outside quotes, so even an empty line has one part.
std::vector<Words> partsOf(std::string_view line) {
    std::vector<Words> parts(1);
    for (size_t at = 0; at < line.size();) {
        if (isBlank(line[at])) {
            ++at;
        } else if (line[at] == '|') {
            parts.emplace_back();
            ++at;
        } else if (isQuote(line[at])) {
            // Only the same kind of quote closes, so the other kind, blanks and bars may stand
            // inside.
            const size_t close = line.find(line[at], at + 1);
            if (close == npos) throw Error("a quote is never closed");
            parts.back().push_back({replaceAll(std::string(line.substr(at + 1, close - at - 1)), "\\n", "\n"), true});
            at = close + 1;
        } else {
            // Quotes don't end a word, so it's stays whole.
            const size_t end = std::min(line.find_first_of(" \t\r|", at), line.size());
            parts.back().push_back({std::string(line.substr(at, end - at))});
            at = end;
        }
    }
    return parts;
}

std::vector<std::string> expandFamily(const std::string& line) {
    const auto [path, body] = splitFirstWord(line);
    std::vector<std::string> lines;
    expand(path, body, {}, lines);
    return lines;
}

std::pair<std::string, std::string> splitFirstWord(std::string_view line) {
    line = trimmed(line);
    const size_t end = std::min(line.find_first_of(kBlanks), line.size());
    return {std::string(line.substr(0, end)), std::string(trimmed(line.substr(end)))};
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Separators side by side give empty pieces: "a,,b" has three, and an empty text has one.
    for (size_t end; (end = text.find(separator)) != npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string replaceAll(std::string text, std::string_view what, std::string_view with) {
    // Moves past the text put in, so that it is never searched again.
    for (size_t at = 0; (at = text.find(what, at)) != npos; at += with.size()) text.replace(at, what.size(), with);
    return text;
}

std::optional<double> numberOf(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, std::chars_format::fixed);
    // The whole text has to be a number: "12px" and "1e3" both give nothing.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return value;
}

}  // namespace bake

/*
 * Measures, cuts, splits and formats texts as bytes, finding character boundaries from the first
 * byte of each UTF-8 character. cutStr() and korStrLen() both count by announcedLength(), and
 * leadingInt() and splitInts() both parse through leadingLongLong(), so a rule changed in either
 * helper changes for its callers too. Only MakeStr() keeps state: a ring of static buffers that
 * all threads share through one atomic counter.
 */
#include "game/core/Text.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <charconv>
#include <cstdarg>
#include <cstdio>

namespace {

constexpr std::size_t kRingSlots = 256;
constexpr std::size_t kBufferBytes = 16384;
constexpr int kLongestCharacter = 4;

using Buffer = std::array<char, kBufferBytes>;

/// The length that a character's first byte announces. A stray continuation byte counts as a character of its own.
/// Every UTF-8 length is honoured, not only the three bytes of Hangul and CJK, so that a cut never splits an emoji.
std::size_t announcedLength(char firstByte) {
    // The leading one bits give the length: 0xEA is 1110 1010, so three bytes. ASCII has none and
    // a continuation byte has one; both count as 1.
    const int ones = std::countl_one(static_cast<unsigned char>(firstByte));
    return ones >= 2 && ones <= kLongestCharacter ? ones : 1;
}

}  // namespace

const char* MakeStr(const char* format, ...) {
    static std::array<Buffer, kRingSlots> ring;
    static std::atomic<std::size_t> next;
    // The atomic increment gives concurrent calls different slots.
    Buffer& buffer = ring[next++ % kRingSlots];

    va_list arguments;
    va_start(arguments, format);
    // Longer results are cut to 16383 bytes and the terminator.
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
    return buffer.data();
}

std::string MakeCCString(const char* format, ...) {
    Buffer buffer;
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
    return buffer.data();
}

std::string IntToStr(int value) { return std::to_string(value); }

long long leadingLongLong(std::string_view text) {
    // A blank text yields npos here; the minimum turns that into the whole length, as removing
    // more than the size is undefined.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // from_chars accepts a minus sign but no plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    long long value = 0;
    // Without digits, or on overflow, value is left at 0; "12abc" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

int leadingInt(std::string_view text) { return static_cast<int>(leadingLongLong(text)); }

std::size_t utf8CharLength(std::string_view text, std::size_t position) {
    return position < text.size() ? std::min(announcedLength(text[position]), text.size() - position) : 0;
}

int korStrLen(std::string_view text, int count) {
    std::size_t position = 0;
    for (int counted = 0; counted < count; ++counted) {
        // "ab" gives 2 for a count of 2, but 3 for a count of 3.
        if (position == text.size()) return static_cast<int>(position + 1);  // the terminator counts
        const std::size_t length = announcedLength(text[position]);
        if (position + length > text.size()) break;
        position += length;
    }
    return static_cast<int>(position);
}

std::string cutStr(std::string_view text, int count) {
    std::size_t position = 0;
    for (int counted = 0; counted < count && position < text.size(); ++counted) {
        position += utf8CharLength(text, position);
    }
    return position < text.size() ? std::string(text.substr(0, position)) + "..." : std::string(text);
}

std::string spliteStr(std::string_view source, std::size_t start, std::size_t length) {
    // substr throws when the start lies past the end; the clamped start gives an empty text
    // instead.
    return std::string(source.substr(std::min(start, source.size()), length));
}

std::vector<std::string> splitText(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        // For the last piece end is npos: substr stops at the end of the text, and the next search
        // returns npos and ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::vector<int> splitInts(std::string_view text, std::string_view separators) {
    std::vector<int> numbers;
    for (const std::string& piece : splitText(text, separators)) numbers.push_back(leadingInt(piece));
    return numbers;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches everywhere, so the loop would not end.
    if (from.empty()) return text;
    // Searching on after the inserted text keeps a replacement that contains the pattern from
    // being replaced again.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Formatting, cutting and splitting of UTF-8 texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Formats into a ring of static buffers, from any thread. Use the result at once: the 256th later call overwrites it.
const char* MakeStr(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// Like MakeStr, but the caller owns the text.
std::string MakeCCString(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string IntToStr(int value);

/// The leading decimal number of a text; 0 when it starts with none.
int leadingInt(std::string_view text);
long long leadingLongLong(std::string_view text);

/// Bytes of the character that starts at `position`, never reaching past the end of the text.
std::size_t utf8CharLength(std::string_view text, std::size_t position);
/// Bytes of the first `count` characters; one more than the byte length when the text has fewer.
int korStrLen(std::string_view text, int count);
/// The text itself, or its first `count` characters and "...".
std::string cutStr(std::string_view text, int count);
/// At most `length` bytes from byte `start`.
std::string spliteStr(std::string_view source, std::size_t start, std::size_t length);

/// The non-empty pieces between any of the separator characters.
std::vector<std::string> splitText(std::string_view text, std::string_view separators);
/// The leading number of each of those pieces.
std::vector<int> splitInts(std::string_view text, std::string_view separators);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

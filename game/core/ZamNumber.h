// A number carried as its decimal text, so that requests and property lists can tell numbers from texts.
#pragma once

#include <string>
#include <utility>

class ZamNumber {
public:
    explicit ZamNumber(std::string text = {}) : m_text(std::move(text)) {}

    static ZamNumber number() { return ZamNumber(); }
    static ZamNumber numberWithInt(int value) { return ZamNumber(std::to_string(value)); }
    static ZamNumber numberWithLongLong(long long value) { return ZamNumber(std::to_string(value)); }

    const char* getConstCharValue() const { return m_text.c_str(); }
    const std::string& getStringValue() const { return m_text; }

private:
    std::string m_text;
};

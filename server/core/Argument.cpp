/*
 * Reads a request's JSON through checks that refuse the whole request at the first value of the
 * wrong kind, so handlers carry no error paths of their own. An Argument only points at its value,
 * so the parsed document must outlive it and whatever is indexed from it. The bounded number
 * readers go through integer64, which falls back on text.
 */
#include "server/core/Argument.h"

#include <json/json.h>

#include <charconv>
#include <limits>
#include <memory>

#include "server/core/Refusal.h"

namespace server {

Argument Argument::operator[](int position) const {
    require(position >= 0 && position < size(), RetCode::BadRequest);
    return Argument((*m_value)[position]);
}

Argument Argument::operator[](const char* key) const {
    require(m_value->isObject() || m_value->isNull(), RetCode::BadRequest);
    // Indexing a const value makes JsonCpp return a shared static null for a missing key and
    // insert nothing, so the pointer taken here stays valid.
    return Argument((*m_value)[key]);
}

int Argument::size() const {
    require(m_value->isArray() || m_value->isNull(), RetCode::BadRequest);
    return static_cast<int>(m_value->size());
}

std::vector<Argument> Argument::items() const {
    std::vector<Argument> items;
    for (int position = 0; position < size(); ++position) items.push_back((*this)[position]);
    return items;
}

int Argument::integer() const { return integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()); }

int Argument::amount() const { return integer(0, std::numeric_limits<int>::max()); }

int Argument::integer(int least, int most) const {
    const std::int64_t number = integer64();
    require(number >= least && number <= most, RetCode::BadRequest);
    return static_cast<int>(number);
}

std::int64_t Argument::integer64() const {
    // JsonCpp counts a real without a fraction as an integer: 5.0 passes here, while 5.5 falls
    // through to text() and is refused.
    if (m_value->isInt64()) return m_value->asInt64();
    const std::string digits = text();
    const char* end = digits.data() + digits.size();
    std::int64_t number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // The whole text must be used up: "12a" stops early, and "", "+5" and " 5" fail outright.
    require(error == std::errc() && stop == end, RetCode::BadRequest);
    return number;
}

std::string Argument::text() const {
    require(m_value->isString(), RetCode::BadRequest);
    return m_value->asString();
}

Json::Value parseJson(const std::string& text) {
    constexpr int kMaxDepth = 16;
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
    // JsonCpp throws when nesting passes this limit instead of returning false, hence the catch
    // below.
    builder["stackLimit"] = kMaxDepth;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    try {
        require(reader->parse(text.data(), text.data() + text.size(), &value, nullptr), RetCode::BadRequest);
    } catch (const Json::Exception&) {
        refuse(RetCode::BadRequest);
    }
    return value;
}

std::string writeJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

}  // namespace server

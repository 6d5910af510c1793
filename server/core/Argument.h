// A value of a request's "data". Reading it as what it is not refuses the request as a bad one.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace server {

class Argument {
public:
    explicit Argument(const Json::Value& value) : m_value(&value) {}

    // Null is the empty list, and a key that a dictionary lacks is null.
    Argument operator[](int position) const;
    Argument operator[](const char* key) const;
    int size() const;
    std::vector<Argument> items() const;

    // Numbers may come as integers or as decimal texts.
    int integer() const;
    int integer(int least, int most) const;
    std::int64_t integer64() const;
    // Not negative.
    int amount() const;
    std::string text() const;

    const Json::Value& json() const { return *m_value; }

private:
    const Json::Value* m_value;
};

// A list for a reply: list(1, "a", list(2)). The game reads numbers and texts differently, so mind which is sent.
template <class... Elements>
Json::Value list(Elements&&... elements) {
    Json::Value array(Json::arrayValue);
    (array.append(Json::Value(std::forward<Elements>(elements))), ...);
    return array;
}

// Refuses the request as a bad one when the text is not JSON.
Json::Value parseJson(const std::string& text);
std::string writeJson(const Json::Value& value);

}  // namespace server

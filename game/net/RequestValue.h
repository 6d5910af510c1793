// One value of a request: a number, a text, a list or a dictionary, written to the wire as JSON.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class RequestValue;
using RequestList = std::vector<RequestValue>;
using RequestDictionary = std::map<std::string, RequestValue>;

class RequestValue {
public:
    using Content = std::variant<std::monostate, std::int64_t, std::string, RequestList, RequestDictionary>;

    // No value: left out of the list or dictionary that holds it.
    RequestValue() = default;

    // Integers, flags (0 or 1) and enumerators all travel as JSON integers.
    template <class Number>
    requires std::integral<Number> || std::is_enum_v<Number> RequestValue(Number number)
        : m_content(static_cast<std::int64_t>(number)) {}

    RequestValue(std::string text) : m_content(std::move(text)) {}
    RequestValue(const char* text) : m_content(std::string(text)) {}
    RequestValue(RequestList list) : m_content(std::move(list)) {}
    RequestValue(RequestDictionary dictionary) : m_content(std::move(dictionary)) {}

    // Any vector of values, such as layout rows, is a list.
    template <class Element>
    RequestValue(const std::vector<Element>& elements) : m_content(RequestList(elements.begin(), elements.end())) {}

    bool exists() const { return !std::holds_alternative<std::monostate>(m_content); }
    const Content& content() const { return m_content; }

private:
    Content m_content;
};

// listOf(1, "a", listOf(2)) is [1,"a",[2]]. Braces would flatten a list that holds one list.
template <class... Elements>
RequestList listOf(Elements&&... elements) {
    RequestList list;
    (list.emplace_back(std::forward<Elements>(elements)), ...);
    return list;
}

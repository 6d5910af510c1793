// The small vocabulary in which catalogues and holdings write their queries.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

// In a list query, stands for every value.
constexpr int kAnyValue = -1;

// Whether `value` is the wanted one, or every value is wanted.
template <class T>
constexpr bool matchesOrAny(T value, T wanted) {
    return value == wanted || static_cast<int>(wanted) == kAnyValue;
}

// A test for records whose field equals `value`.
template <class Field, class Value>
auto fieldIs(Field field, Value value) {
    return [field, value](const auto& record) { return std::invoke(field, record) == value; };
}

// The first entry of a list that passes the test, or null; and all that do.
template <class T, class Test>
T* firstIf(const std::vector<T*>& list, Test test) {
    const auto found = std::find_if(list.begin(), list.end(), [&](T* entry) { return std::invoke(test, *entry); });
    return found == list.end() ? nullptr : *found;
}

template <class T, class Test>
std::vector<T*> allIf(std::vector<T*> list, Test test) {
    std::erase_if(list, [&](T* entry) { return !std::invoke(test, *entry); });
    return list;
}

// Both sorts keep the order of entries whose keys are equal.
template <class T, class Key>
std::vector<T*> lowestFirst(std::vector<T*> list, Key key) {
    std::stable_sort(list.begin(), list.end(), [&](T* a, T* b) { return std::invoke(key, *a) < std::invoke(key, *b); });
    return list;
}

template <class T, class Key>
std::vector<T*> highestFirst(std::vector<T*> list, Key key) {
    std::stable_sort(list.begin(), list.end(), [&](T* a, T* b) { return std::invoke(key, *a) > std::invoke(key, *b); });
    return list;
}

// A field of a record that a lookup may not have found.
template <class Record, class Field, class Fallback>
Field fieldOr(const Record* record, Field Record::*field, const Fallback& fallback) {
    return record ? record->*field : Field(fallback);
}

// A uniform draw from 0 to count - 1; count is at least 1.
std::size_t randomIndex(std::size_t count);

// A uniform draw from 0 to 99, to compare with a chance in percent.
int rollPercent();

// One entry, each as likely as any other; `fallback` when the list is empty.
template <class T>
T pickRandom(const std::vector<T>& list, T fallback = T()) {
    return list.empty() ? fallback : list[randomIndex(list.size())];
}

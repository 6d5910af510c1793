// Counted strings and collections, for the interfaces that pass engine objects around.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class String : public Object {
public:
    explicit String(std::string text = {}) : m_text(std::move(text)) {}

    const std::string& text() const { return m_text; }
    void setText(std::string text) { m_text = std::move(text); }
    // Reads the leading number and ignores what follows: "12px" gives 12, and text without a
    // number gives 0.
    int toInt() const { return static_cast<int>(std::strtol(m_text.c_str(), nullptr, 10)); }
    float toFloat() const { return std::strtof(m_text.c_str(), nullptr); }

private:
    std::string m_text;
};

template <class T = Object>
class Array : public Object {
public:
    int count() const { return static_cast<int>(m_items.size()); }
    // Null outside the array.
    T* at(int index) const { return index >= 0 && index < count() ? m_items[index].get() : nullptr; }
    bool contains(const T* item) const { return std::find(begin(), end(), item) != end(); }
    void add(T* item) { m_items.emplace_back(item); }
    // With three items, index -5 inserts at the front and 9 at the end.
    void insert(int index, T* item) { m_items.emplace(begin() + std::clamp(index, 0, count()), item); }
    // Takes out the first match only. For an absent item the search ends at `count()`, an index
    // that `removeAt` ignores.
    void remove(const T* item) { removeAt(static_cast<int>(std::find(begin(), end(), item) - begin())); }
    void removeAt(int index) {
        if (index < 0 || index >= count()) return;
        // This reference outlives the erase, so if it is the last one, the item is destroyed only
        // after the vector has closed the gap, and a destructor that comes back to this array
        // finds it whole.
        const Ref<T> leaving = m_items[index];
        m_items.erase(begin() + index);
    }
    // The items move to a temporary and are released from there, when the array is already empty.
    void clear() { std::exchange(m_items, {}); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<Ref<T>> m_items;
};

// Walks its keys in ascending order.
template <class Key = std::string, class T = Object>
class Dictionary : public Object {
public:
    int count() const { return static_cast<int>(m_items.size()); }
    T* find(const Key& key) const {
        const auto found = m_items.find(key);
        return found == m_items.end() ? nullptr : found->second.get();
    }
    // Never overwrites: false when the key is taken.
    bool insert(const Key& key, T* item) { return m_items.emplace(key, item).second; }
    // Extracting unlinks the node first; its item is released with the node handle, once the map
    // is in order again. An absent key changes nothing.
    void remove(const Key& key) { m_items.extract(key); }
    void clear() { std::exchange(m_items, {}); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::map<Key, Ref<T>> m_items;
};

}  // namespace engine

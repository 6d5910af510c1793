// Helpers for the lists that a frame walks from end to end and that multimaps index by their owner.
#pragma once

#include <cstddef>

namespace engine {

// Bytes in a cache line: a record of such a list starts a line of its own, which holds all that a frame reads of it.
inline constexpr std::size_t kCacheLine = 64;

// Removes the entry that maps `key` to `value`; the index must hold it.
template <class Index>
void eraseEntry(Index& index, const typename Index::key_type& key, const typename Index::mapped_type& value) {
    auto entry = index.equal_range(key).first;
    while (entry->second != value) ++entry;
    index.erase(entry);
}

}  // namespace engine

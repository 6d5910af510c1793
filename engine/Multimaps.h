// Helpers for the multimaps that index a list by its owner.
#pragma once

namespace engine {

// Removes the entry that maps `key` to `value`; the index must hold it.
template <class Index>
void eraseEntry(Index& index, const typename Index::key_type& key, const typename Index::mapped_type& value) {
    auto entry = index.equal_range(key).first;
    while (entry->second != value) ++entry;
    index.erase(entry);
}

}  // namespace engine

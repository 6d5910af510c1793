// Helpers for the lists that a frame walks from end to end and that multimaps index by their owner.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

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

// Closes up over the records that leave two lists kept side by side, one entry a record in each: what a frame walks
// of the records, and the records themselves, which stay where they are for the index and note their `slot` in the
// lists. `leaves(slot)` tells whether a record goes; `gone` is handed each one that goes, to take it out of its index.
template <class Walked, class Record, class Leaves, class Gone>
void closeUp(std::vector<Walked>& walked, std::vector<std::unique_ptr<Record>>& records, Leaves leaves, Gone gone) {
    std::size_t kept = 0;
    for (std::size_t slot = 0; slot < walked.size(); ++slot) {
        if (leaves(slot)) {
            gone(records[slot]);
            continue;
        }
        if (kept != slot) {
            walked[kept] = walked[slot];
            records[kept] = std::move(records[slot]);
        }
        records[kept]->slot = kept;
        ++kept;
    }
    walked.resize(kept);
    records.resize(kept);
}

}  // namespace engine

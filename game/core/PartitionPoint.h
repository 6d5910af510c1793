// A search of sorted lists whose every halving goes either way as often, as where a balloon's edge falls among the
// placed balloons' or a walker's step among the map sprites.
#pragma once

#include <cstddef>
#include <iterator>

// As std::partition_point, step for step, but each step takes its half without a branch: where the halves go either
// way as often, a processor guessing the way misses every other step.
template <class Iterator, class Before>
Iterator partitionPoint(Iterator first, Iterator last, Before before) {
    std::ptrdiff_t length = std::distance(first, last);
    while (length > 0) {
        const std::ptrdiff_t half = length / 2;
        const bool past = before(first[half]);
        first += __builtin_unpredictable(past) ? half + 1 : 0;
        length = __builtin_unpredictable(past) ? length - half - 1 : half;
    }
    return first;
}

template <class Sorted, class Before>
auto partitionPoint(Sorted& sorted, Before before) {
    return partitionPoint(sorted.begin(), sorted.end(), before);
}

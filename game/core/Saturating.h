// Numbers from outside, and the sums and products made of them.
//
// Every number that the game reads from a reply is held within these bounds where it is read, in ReplyValue. Any
// count, amount, price or level can then be added to or subtracted from another, and multiplied by a factor of up to
// 21, without leaving int, and the product of two such fits 64 bits. What keeps adding up (balances, holdings,
// counters) still saturates.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// Eight digits hold every count, price, level, key and date of the game.
constexpr int kLargestOutsideInt = 99'999'999;
// Twelve digits hold any gold balance and the server's clock, YYMMDDhhmmss.
constexpr std::int64_t kLargestOutsideLong = 999'999'999'999;

constexpr int boundedInt(std::int64_t number) {
    return static_cast<int>(std::clamp<std::int64_t>(number, -kLargestOutsideInt, kLargestOutsideInt));
}

constexpr std::int64_t boundedLong(std::int64_t number) {
    return std::clamp(number, -kLargestOutsideLong, kLargestOutsideLong);
}

template <std::signed_integral Number>
constexpr Number saturatingAdd(Number value, std::type_identity_t<Number> amount) {
    using Limits = std::numeric_limits<Number>;
    if (amount > 0 && value > Limits::max() - amount) return Limits::max();
    if (amount < 0 && value < Limits::min() - amount) return Limits::min();
    return value + amount;
}

template <std::signed_integral Number>
constexpr Number saturatingMultiply(Number value, std::type_identity_t<Number> factor) {
    Number product = 0;
    if (!__builtin_mul_overflow(value, factor, &product)) return product;
    using Limits = std::numeric_limits<Number>;
    return (value < 0) == (factor < 0) ? Limits::max() : Limits::min();
}

template <std::signed_integral Number>
constexpr Number saturatingSubtract(Number value, std::type_identity_t<Number> amount) {
    using Limits = std::numeric_limits<Number>;
    if (amount < 0 && value > Limits::max() + amount) return Limits::max();
    if (amount > 0 && value < Limits::min() + amount) return Limits::min();
    return value - amount;
}

// Sums and products that stop at the ends of their type, for amounts that come from outside: a reply can hold any
// number.
#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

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

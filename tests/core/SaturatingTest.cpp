/*
 * Multiplies pairs of ints with saturatingMultiply and expects a product that overflows to stop at
 * the int limit of its own sign, so the minimum times -1 gives the maximum.
 */
#include "game/core/Saturating.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Saturating, ProductsStopAtTheEndOfTheirSign) {
    using Int = std::numeric_limits<int>;
    const struct {
        int value, factor, product;
    } cases[] = {
        {5, 2147483646, Int::max()},
        {-5, 2147483646, Int::min()},
        {Int::min(), -1, Int::max()},
        {Int::min(), 1, Int::min()},
        {-3, -4, 12},
        {0, Int::min(), 0},
    };
    for (const auto& [value, factor, product] : cases)
        EXPECT_EQ(saturatingMultiply(value, factor), product) << value << " * " << factor;
}

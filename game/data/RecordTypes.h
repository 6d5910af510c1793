// Field types that the records of several catalogues share.
#pragma once

#include <array>
#include <cstddef>

// What an id field or an unused slot of an id list holds when it names nothing.
constexpr int kNoId = -1;

// A comma-list field's default: every slot holds `value`.
template <std::size_t Size>
constexpr std::array<int, Size> slotsOf(int value) {
    std::array<int, Size> slots{};
    slots.fill(value);
    return slots;
}

// The materials that an upgrade needs.
using MaterialIds = std::array<int, 3>;
constexpr MaterialIds kNoMaterials{kNoId, kNoId, kNoId};

// One item id for each clothes part of a character, in the order of the sprite's parts.
using ClothIds = std::array<int, 16>;

// A clerk's line of work; furniture of the same category is that clerk's.
using eNPC_CATEGORY = int;

// What a price is paid in.
enum class eBUY_TYPE : int { None = -1, Gold = 1, Cash = 2, Heart = 4 };

// The gender value of things that suit both.
using eGENDER_TYPE = int;
constexpr eGENDER_TYPE kEitherGender = 2;

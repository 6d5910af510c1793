// The hash by which a script-built panel can switch on a control's name.
#pragma once

#include <cstdint>
#include <string_view>

/// Of the text from byte `start` on, worked out from its end backwards.
constexpr std::uint32_t hashStr(std::string_view text, std::size_t start = 0) {
    constexpr std::uint32_t kSeed = 5381;
    constexpr std::uint32_t kFactor = 33;
    std::uint32_t hash = kSeed;
    for (std::size_t end = text.size(); end > start; --end)
        hash = static_cast<unsigned char>(text[end - 1]) ^ (hash * kFactor);
    return hash;
}

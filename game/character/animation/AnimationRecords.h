// The character animation files: plain little-endian arrays of these records. The baker includes this too.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

static_assert(std::endian::native == std::endian::little);

namespace zamfile {
inline constexpr const char* kAnimations = "Zamdata/ANIMATION_DATA_BS.zam";
inline constexpr const char* kFrames = "Zamdata/FRAMEDATA_BS.zam";
inline constexpr const char* kOffsets = "Zamdata/OFFSET_BS.zam";
inline constexpr const char* kTextureInfos = "Zamdata/TEXTUREINFO_BS.zam";
inline constexpr const char* kLayers = "Zamdata/ANIDATA_LAYER_BS.zam";
inline constexpr const char* kTextureNames = "Zamdata/TEXTURENAME_BS.zam";
}  // namespace zamfile

// Part kinds. A kind below kCount is both a body part and the clothes slot worn at the same depth.
namespace part {
inline constexpr int kFace = 0;
inline constexpr int kHair = 1;
inline constexpr int kHat = 2;
inline constexpr int kOrnament = 3;
inline constexpr int kShoes = 6;
inline constexpr int kTop = 9;
inline constexpr int kBottom = 10;
inline constexpr int kGlasses = 12;
inline constexpr int kHead = 14;  // hats, ornaments and glasses follow this layer
inline constexpr int kShadow = 15;
inline constexpr int kFirstCompanion = 23;  // from here on: a baby or a pet, alone or in someone's arms
inline constexpr int kLastCompanionGarment = 34;
inline constexpr int kPet = 41;
inline constexpr int kPetLimb = 42;
inline constexpr int kCount = 44;  // from here on: carried objects

// Texture types that are no item id.
inline constexpr int kBodyOfSex0 = -1;
inline constexpr int kBodyOfOtherSex = -2;
inline constexpr int kCarriedObject = 1;

// Layers are placed in a box of this many pixels, y downwards.
inline constexpr float kBoxWidth = 100;
inline constexpr float kBoxHeight = 125;
inline constexpr float kOpaque = 100;
}  // namespace part

struct _ANIMATION_DATA {
    std::int32_t unused = 0;
    std::int32_t firstFrame = 0;
    std::int32_t lastFrame = 0;  // inclusive
};

struct _FRAMEDATA {
    std::int32_t unused = 0;
    std::int32_t firstLayer = 0;  // drawn at the bottom
    std::int32_t lastLayer = 0;   // inclusive
};

struct _ANIDATA_LAYER {
    std::int32_t kind = 0;
    std::int32_t stripFrame = 1;  // counted from 1
    std::int32_t unused1 = 0;
    float rotation = 0;  // degrees, clockwise
    std::int32_t unused2[2]{};
    float x = 0;
    float y = 0;
    std::int32_t unused3[2]{};
    float scaleX = 1;
    float scaleY = 1;
    float opacity = part::kOpaque;  // percent
    float flip = 1;                 // -1 mirrored
};

struct _TEXTUREINFO {
    std::int32_t kind = 0;
    std::int32_t type = 0;
    std::int32_t nameIndex = 0;
    float frameWidth = 0;  // the frames of a strip lie side by side from (x, y); all in pixels
    float x = 0;
    float y = 0;
    std::int32_t unused1 = 0;
    float frameHeight = 0;
    std::int32_t firstOffset = -1;
    std::int32_t unused2 = 0;
    std::array<std::int32_t, 5> subParts{-1, -1, -1, -1, -1};  // further texture infos that the item brings along
};

struct _OFFSET {
    struct Shift {
        float x = 0;
        float y = 0;
    };
    Shift sex0;
    Shift otherSex;
};

static_assert(sizeof(_ANIMATION_DATA) == 12 && sizeof(_FRAMEDATA) == 12 && sizeof(_ANIDATA_LAYER) == 56 &&
              sizeof(_TEXTUREINFO) == 60 && sizeof(_OFFSET) == 16);

// The character animation files, read once and kept for the run, and the part pictures that they name.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/character/animation/AnimationRecords.h"
#include "game/core/Engine.h"

class CbaseSprite;

// A layer as it places its part in one facing. Worked out once for a frame and a facing, and shared by every
// character that shows the frame so: a crowd places thousands of layers a tick, from fewer lines of memory than the
// records take, two to a line.
struct LayerPlacing {
    Point position;  // of the part in the character, in points
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float offsetSign = 1;  // turns a part's sideways offset with the layer and the facing
    std::int32_t kind = 0;
    std::int16_t stripFrame = 0;  // counted from 0; a sound layer's is below 4096
    std::uint8_t opacity = kOpaque;
    bool flipX = false;
};
static_assert(sizeof(LayerPlacing) == 32);

// What of a layer's placing differs from the same layer's in the frame before, one bit each, in either facing.
namespace layerchange {
inline constexpr std::uint8_t kStrip = 1;  // the strip frame, and with it a worn part's offset
inline constexpr std::uint8_t kPosition = 2;
inline constexpr std::uint8_t kRotation = 4;
inline constexpr std::uint8_t kScale = 8;
inline constexpr std::uint8_t kFlip = 16;  // the mirroring, or the turn of a worn part's offset
inline constexpr std::uint8_t kOpacity = 32;
inline constexpr std::uint8_t kAll = 63;
}  // namespace layerchange

// What the layers of a frame place, known without going over them: a character out of sight passes its frames by.
// A tick of a character in sight reads no more of the tables than this, unless it builds the frame: eight frames to
// a line of memory, which a crowd's ticks read at hundreds of frames.
struct FrameOutline {
    static constexpr int kNoHead = -1;
    int lastHead = kNoHead;          // the index among all layers of its last head layer
    bool usable = false;             // getFrameDataByIndex answers its record
    bool carries = false;            // a layer places a carried object
    bool continuesPrevious = false;  // its layers are those of the frame before, kind for kind
};
static_assert(sizeof(FrameOutline) == 8);

class CtextureManager {
public:
    // None on the first call when the picture names cannot be read. Later calls answer the manager as loaded.
    static CtextureManager* sharedCtextureManager();

    // False when the picture names are missing or empty; the records read before them stay.
    bool loadZamData();

    // Each answers none for an index outside its table, and for a damaged record.
    const _ANIMATION_DATA* getAnimationDataById(int index) const;
    const _FRAMEDATA* getFrameDataByIndex(int index) const;
    // Asked for every layer of every character's frame, so each layer is judged once, as the records are read.
    const _ANIDATA_LAYER* getAniDataLayerByIndex(int index) const {
        return index >= 0 && index < std::ssize(m_layers) && m_soundLayers[static_cast<std::size_t>(index)]
                   ? &m_layers[static_cast<std::size_t>(index)]
                   : nullptr;
    }
    // The layers of a usable frame, bottom first, as a character's frame is built from them. A damaged layer among
    // them is there as one of no part kind, which builds nothing, as the lookup above answers none for it.
    std::span<const _ANIDATA_LAYER> layersOf(const _FRAMEDATA& frame) const {
        if (!isUsable(frame) || frame.lastLayer < frame.firstLayer) return {};
        return {m_layers.data() + frame.firstLayer, static_cast<std::size_t>(frame.lastLayer - frame.firstLayer + 1)};
    }
    // One for each layer of the frame at that index, as they place their parts facing the way asked for; none for a
    // frame without a usable record. Worked out the first time that the frame is shown so, and kept until the records
    // are read again: a run shows few of the frames, most of them one way round only.
    std::span<const LayerPlacing> placingsOf(int frameIndex, bool mirrored);
    // The outline of the frame at that index; an empty one for a frame without a usable record.
    const FrameOutline& outlineOf(int frameIndex) const {
        static constexpr FrameOutline kNone;
        return frameIndex >= 0 && frameIndex < std::ssize(m_outlines) ? m_outlines[static_cast<std::size_t>(frameIndex)]
                                                                      : kNone;
    }
    // A bit for each part kind below part::kCount that one of the frame's layers places; none for a frame without a
    // usable record. Read only by a frame built or passed by.
    std::uint64_t bodyKindsOf(int frameIndex) const {
        return frameIndex >= 0 && frameIndex < std::ssize(m_bodyKinds)
                   ? m_bodyKinds[static_cast<std::size_t>(frameIndex)]
                   : 0;
    }
    // For each layer of a frame that continues the one before, what it places otherwise than the same layer of that
    // frame does (layerchange): going on to the next frame leaves the rest of the part as it is.
    std::span<const std::uint8_t> changesOf(const _FRAMEDATA& frame) const {
        return {m_layerChanges.data() + frame.firstLayer, layersOf(frame).size()};
    }
    // Whether two frames have the same layers, kind for kind, so that a character going from one to the other shows
    // the same parts in the same order: false for a frame without a usable record.
    bool haveLayersAlike(int frameIndex, int otherIndex) const {
        const auto layoutOf = [this](int index) {
            return index >= 0 && index < std::ssize(m_layouts) ? m_layouts[static_cast<std::size_t>(index)] : kNoLayout;
        };
        const int layout = layoutOf(frameIndex);
        return layout != kNoLayout && layout == layoutOf(otherIndex);
    }
    // The layer at that index among all, as it places its part facing the way asked for, worked out anew.
    LayerPlacing placingOfLayer(int index, bool mirrored) const;
    const _OFFSET* getOffsetDataByIndex(int index) const;
    const _TEXTUREINFO* getTextureInfoByIndex(int index) const;
    const _TEXTUREINFO* getTextureInfoByKindType(int kind, int type) const;
    std::string imageFileName(int nameIndex) const;  // empty when there is no usable name

    Texture* getTextureId(int nameIndex) const;
    bool isDownloaded(int nameIndex) const;
    // Downloads a missing or damaged picture, answers none, and calls `onDownloaded` when it has arrived.
    Texture* getTextureId(int nameIndex, Object* target, std::function<void()> onDownloaded) const;
    // These hide the part until its picture has been loaded in the background.
    void getTextureIdAsync(CbaseSprite* sprite, int nameIndex) const;
    bool getTextureIdAsync(CbaseSprite* sprite, int nameIndex, Object* target,
                           std::function<void()> onDownloaded) const;  // false while it is being downloaded

private:
    bool isUsable(const _ANIMATION_DATA& animation) const;
    bool isUsable(const _FRAMEDATA& frame) const;
    FrameOutline outline(const _FRAMEDATA& frame) const;
    std::uint64_t bodyKinds(const _FRAMEDATA& frame) const;
    static constexpr int kNoLayout = -1;
    void noteLayerChanges();
    void noteLayouts();
    bool hasLayersOf(const _FRAMEDATA& frame, const _FRAMEDATA& before) const;
    bool isPresentOrRequest(int nameIndex, Object* target, std::function<void()> onDownloaded) const;

    std::vector<_ANIMATION_DATA> m_animations;
    std::vector<_FRAMEDATA> m_frames;
    std::vector<_OFFSET> m_offsets;
    std::vector<_TEXTUREINFO> m_textureInfos;
    std::vector<_ANIDATA_LAYER> m_layers;
    std::vector<bool> m_soundLayers;  // one for each layer
    // For each facing, as drawn and mirrored, and each frame, its layers' placings, or none while it has not shown.
    std::array<std::vector<std::unique_ptr<LayerPlacing[]>>, 2> m_placings;
    std::vector<FrameOutline> m_outlines;      // one for each frame
    std::vector<std::uint64_t> m_bodyKinds;    // likewise
    std::vector<std::uint8_t> m_layerChanges;  // one for each layer
    // One for each frame: frames with the same layers, kind for kind, share a number.
    std::vector<int> m_layouts;
    std::vector<std::string> m_names;
};

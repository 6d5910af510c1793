/*
 * Loads the character animation tables and answers lookups into them, and turns name indexes into
 * textures. An animation spans a range of frames and a frame a range of layers, while a texture
 * info points to a name; an index outside its table gives null. loadZamData marks damaged layers
 * first and then derives outlines, layer changes and layouts, each step relying on the earlier
 * ones. Placings are worked out when first asked for, per frame and facing, and kept in the shared
 * manager.
 */
#include "game/character/animation/CtextureManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <utility>

#include "game/character/animation/AnimationNumbers.h"
#include "game/character/animation/CbaseSprite.h"
#include "game/core/ZamUtility.h"

namespace {
constexpr const char* kImageFolder = "/Images";
constexpr std::size_t kMaxNameLength = 63;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kMaxStripFrames = 4096;
constexpr int kNoPart = -1;  // the kind of a damaged layer, which a frame passes over

// A file that cannot be read counts as empty, so its table simply has no records.
std::string readFromFilesDirectory(const char* name) {
    return files().read(PATH_ANDROID_RESOURCE() + name).value_or("");
}

template <class Record>
std::vector<Record> parseRecords(const std::string& bytes) {
    // Bytes after the last whole record are dropped: 130 bytes of 56-byte layers give 2 records
    // and leave 18 unread.
    std::vector<Record> records(bytes.size() / sizeof(Record));
    if (!records.empty()) std::memcpy(records.data(), bytes.data(), records.size() * sizeof(Record));
    return records;
}

std::vector<std::string> parseNames(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> names;
    // Only text that ends in a newline becomes a name, so an unfinished last line is left out.
    // Blank lines are kept as empty names, because texture infos refer to names by position.
    for (std::size_t end = text.find('\n'); end != text.npos; end = text.find('\n')) {
        names.emplace_back(text.substr(0, std::min(end, kMaxNameLength)));
        text.remove_prefix(end + 1);
    }
    return names;
}

template <class Record>
const Record* recordAt(const std::vector<Record>& records, int index) {
    return index >= 0 && index < std::ssize(records) ? &records[index] : nullptr;
}

bool allFinite(std::initializer_list<float> numbers) {
    return std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); });
}

// The upper limit also guarantees that stripFrame - 1 fits the 16 bits that placingOf stores it
// in.
bool isSound(const _ANIDATA_LAYER& layer) {
    return layer.stripFrame >= 0 && layer.stripFrame <= kMaxStripFrames &&
           allFinite({layer.rotation, layer.x, layer.y, layer.scaleX, layer.scaleY, layer.opacity, layer.flip});
}

// Turns file units into node units: y is measured from the top of the box and becomes a height
// from its bottom. A layer at (30, 25) lands at (30, 100), or mirrored at (70, 100), before
// division by the content scale. Mirroring also reverses the rotation and the flip, so a layer
// with flip -1 is drawn unflipped when mirrored.
LayerPlacing placingOf(const _ANIDATA_LAYER& layer, bool mirrored) {
    const float facing = mirrored ? -1.f : 1.f;
    const float x = mirrored ? part::kBoxWidth - layer.x : layer.x;
    // Clamped at both ends before it is narrowed to a byte: 50 percent gives half of kOpaque, and
    // a negative value gives 0.
    const int opacity = layer.opacity >= part::kOpaque
                            ? kOpaque
                            : static_cast<int>(std::max(layer.opacity, 0.f) * kOpaque / part::kOpaque);
    return {.position = Point{x, part::kBoxHeight - layer.y} / kContentScale,
            .rotation = layer.rotation * facing,
            .scaleX = layer.scaleX,
            .scaleY = layer.scaleY,
            .offsetSign = layer.flip * facing,
            .kind = layer.kind,
            .stripFrame = static_cast<std::int16_t>(layer.stripFrame - 1),
            .opacity = static_cast<std::uint8_t>(opacity),
            .flipX = layer.flip * facing == -1};
}

// The kind is not compared: noteLayerChanges calls this only for frames whose layers have equal
// kinds in equal order.
std::uint8_t changesBetween(const LayerPlacing& before, const LayerPlacing& after) {
    using namespace layerchange;
    return (after.stripFrame != before.stripFrame ? kStrip : 0) | (after.position != before.position ? kPosition : 0) |
           (after.rotation != before.rotation ? kRotation : 0) |
           (after.scaleX != before.scaleX || after.scaleY != before.scaleY ? kScale : 0) |
           (after.flipX != before.flipX || after.offsetSign != before.offsetSign ? kFlip : 0) |
           (after.opacity != before.opacity ? kOpacity : 0);
}

bool isSound(const _TEXTUREINFO& info) { return allFinite({info.x, info.y, info.frameWidth, info.frameHeight}); }
}  // namespace

CtextureManager* CtextureManager::sharedCtextureManager() {
    static CtextureManager manager;
    static bool firstCall = true;
    // Loading is tried once. If it fails, only this first call returns null; later calls hand out
    // the manager with the records it did read.
    if (std::exchange(firstCall, false) && !manager.loadZamData()) return nullptr;
    return &manager;
}

bool CtextureManager::loadZamData() {
    logLine("%s start", __func__);
    m_animations = parseRecords<_ANIMATION_DATA>(readFromFilesDirectory(zamfile::kAnimations));
    m_frames = parseRecords<_FRAMEDATA>(readFromFilesDirectory(zamfile::kFrames));
    m_offsets = parseRecords<_OFFSET>(readFromFilesDirectory(zamfile::kOffsets));
    m_textureInfos = parseRecords<_TEXTUREINFO>(readFromFilesDirectory(zamfile::kTextureInfos));

    // Read by its bare path, unlike the other tables, which lie under PATH_ANDROID_RESOURCE().
    const std::string layerBytes = files().read(zamfile::kLayers).value_or("");
    m_layers = parseRecords<_ANIDATA_LAYER>(layerBytes);
    m_soundLayers.assign(m_layers.size(), false);
    for (std::size_t index = 0; index < m_layers.size(); ++index) {
        m_soundLayers[index] = isSound(m_layers[index]);
        // Must happen before the outlines and body kinds are built: kNoPart fails their tests on
        // the kind, so a damaged layer adds nothing to either.
        if (!m_soundLayers[index]) m_layers[index].kind = kNoPart;
    }
    for (auto& placings : m_placings) {
        // Resizing alone would keep placings worked out from earlier tables; clearing first leaves
        // each entry null, which placingsOf reads as not yet worked out.
        placings.clear();
        placings.resize(m_frames.size());
    }
    m_outlines.assign(m_frames.size(), {});
    m_bodyKinds.assign(m_frames.size(), 0);
    for (std::size_t index = 0; index < m_frames.size(); ++index) {
        m_outlines[index] = outline(m_frames[index]);
        m_bodyKinds[index] = bodyKinds(m_frames[index]);
    }
    // Needs the outlines in place, as it sets continuesPrevious in them, and noteLayouts then
    // reads that flag.
    noteLayerChanges();
    noteLayouts();
    logLine("[ANIDATA_LAYER]structSize :%d", static_cast<int>(sizeof(_ANIDATA_LAYER)));
    logLine("[ANIDATA_LAYER]fileLength :%lu", layerBytes.size());
    logLine("[ANIDATA_LAYER]arrayLength:%d", static_cast<int>(m_layers.size()));

    // Without names no part can be drawn: the one failure that is reported. The records read so far stay.
    const std::string names = readFromFilesDirectory(zamfile::kTextureNames);
    if (names.empty()) return false;
    m_names = parseNames(names);
    logLine("%s end", __func__);
    return true;
}

// The files carry no checksum. A record that points outside the other tables, or whose numbers cannot be drawn,
// is treated as missing, so damaged bytes leave a character undrawn instead of running its loops off the tables.
bool CtextureManager::isUsable(const _ANIMATION_DATA& animation) const {
    return recordAt(m_frames, animation.firstFrame) && recordAt(m_frames, animation.lastFrame);
}

// With both ends inside the table, so is everything between them. A last layer before the first
// still passes, and placingsOf treats such a frame as empty.
bool CtextureManager::isUsable(const _FRAMEDATA& frame) const {
    return recordAt(m_layers, frame.firstLayer) && recordAt(m_layers, frame.lastLayer);
}

FrameOutline CtextureManager::outline(const _FRAMEDATA& frame) const {
    FrameOutline outline{.usable = isUsable(frame)};
    // The index runs along with the layers, so lastHead is a position in the whole layer table and
    // a later head replaces an earlier one. With firstLayer 200 and heads in third and fifth place
    // it ends as 204.
    for (int index = frame.firstLayer; const _ANIDATA_LAYER& layer : layersOf(frame)) {
        if (layer.kind >= part::kCount) outline.carries = true;
        if (layer.kind == part::kHead) outline.lastHead = index;
        ++index;
    }
    return outline;
}

std::uint64_t CtextureManager::bodyKinds(const _FRAMEDATA& frame) const {
    // One bit for each body kind, which fits as kCount is 44. Kinds 0 and 14 give 1 + 16384 =
    // 16385. The lower bound keeps kNoPart from becoming a negative shift.
    std::uint64_t kinds = 0;
    for (const _ANIDATA_LAYER& layer : layersOf(frame))
        if (layer.kind >= 0 && layer.kind < part::kCount) kinds |= std::uint64_t{1} << layer.kind;
    return kinds;
}

void CtextureManager::noteLayerChanges() {
    // Everything counts as changed unless the loop proves otherwise. That covers the first frame,
    // frames whose layers differ from those before them, and damaged layers.
    m_layerChanges.assign(m_layers.size(), layerchange::kAll);
    for (std::size_t index = 1; index < m_frames.size(); ++index) {
        if (!hasLayersOf(m_frames[index], m_frames[index - 1])) continue;
        const std::span<const _ANIDATA_LAYER> layers = layersOf(m_frames[index]),
                                              before = layersOf(m_frames[index - 1]);
        m_outlines[index].continuesPrevious = true;
        for (std::size_t at = 0; at < layers.size(); ++at) {
            if (layers[at].kind == kNoPart) continue;  // its numbers are not worked with
            // One mask serves both facings, so a change seen in either sets its bit. If only x
            // moves from 30 to 31, kPosition alone is set.
            m_layerChanges[static_cast<std::size_t>(m_frames[index].firstLayer) + at] =
                static_cast<std::uint8_t>(changesBetween(placingOf(before[at], false), placingOf(layers[at], false)) |
                                          changesBetween(placingOf(before[at], true), placingOf(layers[at], true)));
        }
    }
}

// Most frames have the layers of the frame before them, and only the first of each run is looked up.
void CtextureManager::noteLayouts() {
    m_layouts.assign(m_frames.size(), kNoLayout);
    std::map<std::vector<std::int32_t>, int> known;
    for (std::size_t index = 0; index < m_frames.size(); ++index) {
        const std::span<const _ANIDATA_LAYER> layers = layersOf(m_frames[index]);
        if (layers.empty()) continue;
        // A continuing frame has the same kinds as its predecessor and is never empty, so the
        // number copied here is a real layout and not kNoLayout.
        if (m_outlines[index].continuesPrevious) {
            m_layouts[index] = m_layouts[index - 1];
            continue;
        }
        std::vector<std::int32_t> kinds(layers.size());
        std::ranges::transform(layers, kinds.begin(), &_ANIDATA_LAYER::kind);
        // The size is taken before the insertion, so new lists of kinds are numbered 0, 1, 2 in
        // order of appearance, and a list seen before gets its old number back.
        m_layouts[index] = known.try_emplace(std::move(kinds), static_cast<int>(known.size())).first->second;
    }
}

bool CtextureManager::hasLayersOf(const _FRAMEDATA& frame, const _FRAMEDATA& before) const {
    const std::span<const _ANIDATA_LAYER> layers = layersOf(frame);
    // Without the test for empty, two empty frames would count as equal and the second as
    // continuing the first.
    return !layers.empty() &&
           std::ranges::equal(layers, layersOf(before), {}, &_ANIDATA_LAYER::kind, &_ANIDATA_LAYER::kind);
}

const _ANIMATION_DATA* CtextureManager::getAnimationDataById(int index) const {
    const _ANIMATION_DATA* animation = recordAt(m_animations, index);
    return animation && isUsable(*animation) ? animation : nullptr;
}

const _FRAMEDATA* CtextureManager::getFrameDataByIndex(int index) const {
    const _FRAMEDATA* frame = recordAt(m_frames, index);
    return frame && isUsable(*frame) ? frame : nullptr;
}

std::span<const LayerPlacing> CtextureManager::placingsOf(int frameIndex, bool mirrored) {
    const _FRAMEDATA* frame = getFrameDataByIndex(frameIndex);
    // Layers 10 to 12 make three placings, as the last layer is inclusive. Checking the frame
    // first also keeps frameIndex inside m_placings, which has one entry per frame for each
    // facing.
    if (!frame || frame->lastLayer < frame->firstLayer) return {};
    const auto count = static_cast<std::size_t>(frame->lastLayer - frame->firstLayer + 1);
    std::unique_ptr<LayerPlacing[]>& placings = m_placings[mirrored][static_cast<std::size_t>(frameIndex)];
    if (!placings) {
        // The array starts without set values, so the loop has to fill every entry. The returned
        // span points into this stored array and holds until the tables are loaded again.
        placings = std::make_unique_for_overwrite<LayerPlacing[]>(count);
        for (std::size_t index = 0; index < count; ++index)
            placings[index] = placingOfLayer(frame->firstLayer + static_cast<int>(index), mirrored);
    }
    return {placings.get(), count};
}

LayerPlacing CtextureManager::placingOfLayer(int index, bool mirrored) const {
    // A damaged layer places nothing, and its numbers are not worked with.
    const _ANIDATA_LAYER* layer = getAniDataLayerByIndex(index);
    return layer ? placingOf(*layer, mirrored) : LayerPlacing{.kind = kNoPart};
}

const _OFFSET* CtextureManager::getOffsetDataByIndex(int index) const { return recordAt(m_offsets, index); }

const _TEXTUREINFO* CtextureManager::getTextureInfoByIndex(int index) const {
    const _TEXTUREINFO* info = recordAt(m_textureInfos, index);
    return info && isSound(*info) ? info : nullptr;
}

// Searches the table from the start on each call. The first match decides: if its numbers are not
// finite the result is null, even if a later record has the same kind and type.
const _TEXTUREINFO* CtextureManager::getTextureInfoByKindType(int kind, int type) const {
    const auto found = std::ranges::find_if(
        m_textureInfos, [=](const _TEXTUREINFO& info) { return info.kind == kind && info.type == type; });
    return found != m_textureInfos.end() && isSound(*found) ? &*found : nullptr;
}

// An empty result stands for no picture, and the callers below test for it before they build a
// path.
std::string CtextureManager::imageFileName(int nameIndex) const {
    const std::string* name = recordAt(m_names, nameIndex);
    // The names come with downloaded content: one that climbs out of the image folder names nothing.
    if (!name || name->empty() || !staysInside(*name)) return {};
    return format("%s.png", *name);
}

Texture* CtextureManager::getTextureId(int nameIndex) const {
    const std::string file = imageFileName(nameIndex);
    if (file.empty() || !ZamUtility::isExistFile(kImageFolder, file)) return nullptr;
    return textureCache().load(ZamUtility::getResourceFilePath(kImageFolder, file));
}

bool CtextureManager::isDownloaded(int nameIndex) const {
    const std::string file = imageFileName(nameIndex);
    return !file.empty() && files().exists(ZamUtility::getResourceFilePath(kImageFolder, file));
}

// False means either that the index names no picture, and then the callback is dropped unused, or
// that the file is not there yet. Only with a usable name is the callback handed on.
bool CtextureManager::isPresentOrRequest(int nameIndex, Object* target, std::function<void()> onDownloaded) const {
    const std::string file = imageFileName(nameIndex);
    if (file.empty()) return false;
    if (ZamUtility::isExistResourceFile(kImageFolder, file, false, target, std::move(onDownloaded))) return true;
    logText(ZamUtility::getResourceFilePath(kImageFolder, file));
    return false;
}

Texture* CtextureManager::getTextureId(int nameIndex, Object* target, std::function<void()> onDownloaded) const {
    return isPresentOrRequest(nameIndex, target, std::move(onDownloaded)) ? getTextureId(nameIndex) : nullptr;
}

void CtextureManager::getTextureIdAsync(CbaseSprite* sprite, int nameIndex) const {
    const std::string file = imageFileName(nameIndex);
    if (file.empty() || !ZamUtility::isExistFile(kImageFolder, file)) return;
    // Hidden only once the file is known to exist, since callbackFromAsyncAddImage is what shows
    // the sprite again.
    sprite->setVisible(false);
    textureCache().loadAsync(ZamUtility::getResourceFilePath(kImageFolder, file),
                             weakCall(sprite, &CbaseSprite::callbackFromAsyncAddImage));
}

// True means that the picture was present and the loading was passed on, not that the sprite
// already shows it.
bool CtextureManager::getTextureIdAsync(CbaseSprite* sprite, int nameIndex, Object* target,
                                        std::function<void()> onDownloaded) const {
    if (!isPresentOrRequest(nameIndex, target, std::move(onDownloaded))) return false;
    getTextureIdAsync(sprite, nameIndex);
    return true;
}

// Setting a character up, playing its animations and building their frames.
#include "game/character/CzamCharacter.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/Renderer.h"
#include "game/character/GCharacter.h"
#include "game/character/animation/CanimationId.h"
#include "game/character/animation/CbaseSprite.h"
#include "game/character/animation/CtextureManager.h"
#include "game/character/balloon/CStateBalloon.h"
#include "game/character/behaviour/NpcAI.h"
#include "game/core/ZamUtility.h"
#include "game/map/CIsometricMap.h"

namespace {
constexpr Color kTannedSkin{201, 183, 166};
constexpr int kMaxDrawnParts = 110;

// The body parts that are not drawn under the garment of their own slot.
constexpr int kReplacedByClothes[] = {part::kFace, 11, 16, part::kFirstCompanion, 24, part::kLastCompanionGarment};

bool isPopupStateToThink(GAME_POPUP_STATE state) {
    using enum GAME_POPUP_STATE;
    return isOneOf(state, {Play, PlayAfterTraining, Task, Visiting, VisitReward, TaskPopup, IntruderGame});
}

bool isPopupStateToRender(GAME_POPUP_STATE state) {
    return isPopupStateToThink(state) || state == GAME_POPUP_STATE::ClothesShop;
}

// The parts lie apart in memory, and a crowd's do not stay in the cache from one frame to the next: placing or drawing
// a part waits mostly on reading it, so the parts two places on are asked for while one is placed or drawn.
constexpr int kReadAhead = 2;
}  // namespace

// Its matrix and its quad are made when first asked for: a rehearsal without a watcher asks for neither.
struct CzamCharacter::DrawnPart {
    enum class Kind : std::uint8_t { Hidden, Quad, WithChildren };
    static constexpr int kEarlierHead = -1;  // as a source: placed by a head met before its frame
    CbaseSprite* sprite = nullptr;
    Kind kind = Kind::Hidden;
    bool isPlaced = false;
    bool isPrepared = false;
    bool isItem = false;      // placed as clothes or a carried thing are
    bool factsKnown = false;  // its DrawnLooks::facts hold
    std::int16_t source = kEarlierHead;

    static PartState stateOf(const CbaseSprite& sprite) {
        if (!sprite.isReady()) return PartState::NotReady;
        if (!sprite.isVisible()) return PartState::Hidden;
        return sprite.getChildren().empty() ? PartState::Quad : PartState::WithChildren;
    }
    static Kind kindOf(PartState state) {
        switch (state) {
            case PartState::Quad: return Kind::Quad;
            case PartState::WithChildren: return Kind::WithChildren;
            default: return Kind::Hidden;
        }
    }
    static Kind kindOf(const CbaseSprite& sprite) { return kindOf(stateOf(sprite)); }
};

// What drawing a part reads of it besides its layer's placing, which only a change of its looks changes: so a part
// is drawn from its layer without reading it, let alone placing it.
struct CzamCharacter::PartFacts {
    Texture* texture = nullptr;
    const _TEXTUREINFO* info = nullptr;
    Point anchor;  // in points
    Color tint;    // with the opacity as alpha, which worn and carried parts take from their layers
    Blend blend = Blend::Normal;
    bool flipY = false;

    static PartFacts of(const CbaseSprite& sprite) {
        const Color color = sprite.getColor();
        return {.texture = sprite.getTexture(),
                .info = sprite.getTextureInfo(),
                .anchor = sprite.getAnchorInPoints(),
                .tint = {color.r, color.g, color.b, static_cast<std::uint8_t>(sprite.getOpacity())},
                .blend = sprite.getBlend(),
                .flipY = sprite.isFlipY()};
    }
};

struct CzamCharacter::DrawnLooks {
    Transform matrix;
    PreparedQuad quad;
    PartFacts facts;
};

CzamCharacter::CzamCharacter() : CzamCharacter(nullptr, false) {}

CzamCharacter::CzamCharacter(GCharacter* owner, bool asynchronous)
    : GameIsoSprite(owner), m_owner(owner), m_asynchronous(asynchronous) {
    for (auto* parts : {m_bodyParts.data(), m_clothesParts.data()})
        for (int kind = 0; kind < part::kCount; ++kind) parts[kind].belongTo(this);
    for (CbaseSprite& sprite : m_carried) sprite.belongTo(this);
}

CzamCharacter::~CzamCharacter() {
    if (m_partsMissing) ZamUtility::removeDownloadCallBack(this);
    wakeBalloons();
}

void CzamCharacter::wakeSleepingBalloons() {
    CStateBalloon* const first = m_sleepingBalloons;
    setSleepingBalloons(nullptr);
    CStateBalloon::wakeAll(first);
}

CzamCharacter* CzamCharacter::figure(int sex, const ClothIds& clothes, int animation) {
    auto* figure = make<CzamCharacter>();
    figure->prepareForRendering(sex);
    figure->setSetClothes(clothes);  // first, so that the very first frame is dressed
    figure->readyToRender(sex, animation);
    return figure;
}

void CzamCharacter::prepareForRendering(int sex) {
    m_textures = CtextureManager::sharedCtextureManager();
    linkBaseParts(sex);
    setScaleObject(1);
}

void CzamCharacter::startRendering() { schedule(&CzamCharacter::updateAniFrame, kTick); }

void CzamCharacter::readyToRender(int sex, int animation) {
    m_drawingEnabled = true;
    prepareForRendering(sex);
    setAnimationById(animation);
    schedule(&CzamCharacter::update, kTick);
}

void CzamCharacter::kill() {
    ZamUtility::removeDownloadCallBack(this);
    unscheduleAll();
    removeAllChildren();
    m_owner = nullptr;
    wakeBalloons();
    noteDressing();  // no longer the figure of an owner
    m_textures = nullptr;
    m_animation = nullptr;
    m_nextFrame = m_lastFrame = kNoFrame;
    m_passed = {};
    m_kept = {};
    m_partsAtFrame = m_looksAtFrame = KeptFrame::kNone;
    m_drawn.clear();
    m_seenReady = false;
    for (CbaseSprite& sprite : m_bodyParts) sprite.changeClotheAndRemoveResource();
    for (CbaseSprite& sprite : m_clothesParts) sprite.changeClotheAndRemoveResource();
    removeLiftPart();
}

void CzamCharacter::linkBaseParts(int sex) {
    m_sex = sex;
    if (!m_textures) return;
    for (int kind = 0; kind < part::kCount; ++kind) {
        const int type = sex == 0 ? part::kBodyOfSex0 : part::kBodyOfOtherSex;
        if (const _TEXTUREINFO* info = m_textures->getTextureInfoByKindType(kind, type)) {
            m_bodyParts[kind].setTextureInfoData(info);
            // The others are fetched when a pose first shows them, which for a baby's parts may be never.
            if (m_textures->isDownloaded(info->nameIndex)) loadPresentPicture(m_bodyParts[kind]);
        }
    }
}

bool CzamCharacter::loadPresentPicture(CbaseSprite& sprite) {
    const int nameIndex = sprite.getTextureInfo()->nameIndex;
    if (m_asynchronous) {
        m_textures->getTextureIdAsync(&sprite, nameIndex);
        return !sprite.isVisible();
    }
    sprite.setTextureZam(m_textures->getTextureId(nameIndex));
    return sprite.isReady();
}

void CzamCharacter::setAnimationById(int number) {
    // After a number without a record nothing runs, so asking for the last good number again restarts it.
    if (!m_textures || (m_animation && number == m_animationNumber)) return;
    m_animation =
        m_textures->getAnimationDataById(CanimationId::sharedCanimationId()->getId(std::llabs(number), m_sex));
    if (!m_animation) {
        m_nextFrame = m_lastFrame = kNoFrame;
        return;
    }
    m_mirrored = number < 0;
    m_animationNumber = number;
    m_nextFrame = m_animation->firstFrame;
    m_lastFrame = m_animation->lastFrame;
    removeLiftPart();
    goOneFrame();
}

void CzamCharacter::setAnimation(int number, int direction) {
    setAnimationById(direction == kMirrored ? -number : number);
}

void CzamCharacter::setAnimation(int number, int direction, int loops) {
    setAnimation(number, direction);
    m_loopCount = loops;
}

void CzamCharacter::goOneFrame(int step) {
    if (m_nextFrame == kNoFrame) return;
    const int frameIndex = m_nextFrame;
    // A tick that goes on to a kept frame, or passes one by, reads no more of the tables than the frame's outline.
    const FrameOutline& outline = m_textures->outlineOf(frameIndex);
    if (outline.usable && (m_nodeVisible || !passFrameBy(frameIndex, outline))) {
        if (keepsParts(frameIndex, outline)) {
            keepParts(frameIndex, outline, isMirrored());
        } else {
            makeFrameAni(*m_textures->getFrameDataByIndex(frameIndex), frameIndex, isMirrored());
        }
    }
    m_nextFrame += step;
    if (m_nextFrame <= m_lastFrame) return;
    m_nextFrame = m_animation->firstFrame;
    if (m_loopCount == 0) callBackAnimation();
    if (m_loopCount != kEndless) --m_loopCount;
}

// Placing a frame also takes the next steps towards the pictures of its parts and of what it carries, which go on
// whether the character is seen or not: only a frame with none to take is passed by.
bool CzamCharacter::passFrameBy(int frameIndex, const FrameOutline& outline) {
    if (outline.carries || m_settledAtLookChanges != m_lookChanges ||
        (m_textures->bodyKindsOf(frameIndex) & shownBodyParts() & ~m_settledBodyParts) != 0)
        return false;
    m_passed = {frameIndex, isMirrored(), m_referenceLayer};
    if (outline.lastHead != FrameOutline::kNoHead) m_referenceLayer = outline.lastHead;
    return true;
}

void CzamCharacter::placePassedFrame() {
    const PassedFrame passed = std::exchange(m_passed, {});
    const _FRAMEDATA* frame = m_textures ? m_textures->getFrameDataByIndex(passed.index) : nullptr;
    if (!frame) return;
    m_referenceLayer = passed.referenceLayer;
    makeFrameAni(*frame, passed.index, passed.mirrored);
}

void CzamCharacter::setVisible(bool visible) {
    const bool wasVisible = m_nodeVisible;
    m_nodeVisible = visible;
    wakeBalloons();
    GameIsoSprite::setVisible(visible);
    if (visible && !wasVisible && m_passed.index != PassedFrame::kNone) placePassedFrame();
}

void CzamCharacter::update(float dt) { updateFrame(dt, 1); }

void CzamCharacter::updateAniFrame(float) {
    const GAME_POPUP_STATE state = ZamUtility::getGamePopupState();
    if (!isPopupStateToRender(state)) return;
    if (!m_drawingEnabled) m_drawingEnabled = true;  // a line that every frame reads stays as it was
    if (const Ref<GCharacter> owner = m_owner; owner && isPopupStateToThink(state)) {
        owner->think();
        checkVisible();
    }
    goOneFrame();
}

// A frame is built on every tick of every character, and most of its layers place a part or two: the steps below
// are inlined into it, so that a layer costs its few stores rather than the calls around them.

[[gnu::always_inline]] inline Point CzamCharacter::offsetOfItem(const _TEXTUREINFO& info,
                                                                const LayerPlacing& layer) const {
    if (info.firstOffset < 0 || layer.kind >= part::kCount) return {};
    const _OFFSET* offset = m_textures->getOffsetDataByIndex(info.firstOffset + layer.stripFrame);
    if (!offset) return {};
    const _OFFSET::Shift shift = m_sex == 0 ? offset->sex0 : offset->otherSex;
    return {shift.x * layer.offsetSign, shift.y};
}

[[gnu::always_inline]] inline void CzamCharacter::applyPlacing(CbaseSprite& sprite, const LayerPlacing& layer,
                                                               bool isItem, std::uint8_t changes) const {
    using namespace layerchange;
    if (changes & kPosition) sprite.setPosition(layer.position);
    if (changes & kRotation) sprite.setRotation(layer.rotation);
    if (changes & kScale) {
        sprite.setScaleX(layer.scaleX);
        sprite.setScaleY(layer.scaleY);
    }
    if (changes & kFlip) sprite.setFlipX(layer.flipX);
    if ((changes & (kStrip | kFlip)) != 0) sprite.setTextureAniByFrame(layer.stripFrame);
    if (!isItem) return;
    // Set on every frame, so that a part faded in one frame is whole again in the next.
    if ((changes & kOpacity) != 0 && layer.opacity != sprite.getOpacity()) sprite.setOpacity(layer.opacity);

    if ((changes & (kStrip | kFlip)) == 0) return;
    const Point offset = offsetOfItem(*sprite.getTextureInfo(), layer);
    sprite.setOffset(offset.x, offset.y);
}

[[gnu::always_inline]] inline CzamCharacter::PartState CzamCharacter::stateOf(const CbaseSprite& sprite, int at) {
    if (m_partStatesAt != m_lookChanges) {
        m_partStates.fill(PartState::Unknown);
        m_partStatesAt = m_lookChanges;
    }
    PartState& state = m_partStates[static_cast<std::size_t>(at)];
    if (state == PartState::Unknown) state = DrawnPart::stateOf(sprite);
    return state;
}

// The part joins the draw list, to be placed by the layer when something looks at it.
[[gnu::always_inline]] inline void CzamCharacter::place(CbaseSprite& sprite, PartState state, int source, bool isItem) {
    if (std::ssize(m_drawn) == kMaxDrawnParts) return;
    const DrawnPart::Kind kind = DrawnPart::kindOf(state);
    m_anyPartWithChildren |= kind == DrawnPart::Kind::WithChildren;
    m_drawn.push_back({.sprite = &sprite, .kind = kind, .isItem = isItem, .source = static_cast<std::int16_t>(source)});
}

[[gnu::always_inline]] inline void CzamCharacter::placeItem(CbaseSprite& sprite, int at, int source) {
    if (const PartState state = stateOf(sprite, at); state != PartState::NotReady) place(sprite, state, source, true);
}

[[gnu::always_inline]] inline void CzamCharacter::placeWorn(int slot, int source) {
    if (wears(slot)) placeItem(m_clothesParts[slot], wornPart(slot), source);
}

[[gnu::always_inline]] inline void CzamCharacter::makeBasePartLayer(const LayerPlacing& layer, int source) {
    if (!showsBodyPart(layer.kind)) return;
    CbaseSprite& sprite = m_bodyParts[layer.kind];
    if (const PartState state = stateOf(sprite, bodyPart(layer.kind)); state != PartState::NotReady) {
        place(sprite, state, source, false);
    } else {
        sprite.poolingForTextureLoad();
        m_metUnsettled |= !sprite.isSettled();
    }
}

// The head's layer as this frame places it: mostly one of the frame's own, else one met in an earlier frame, which
// may have faced the other way and is placed anew.
[[gnu::always_inline]] inline const LayerPlacing* CzamCharacter::headPlacing(const FramePlacings& frame, int reference,
                                                                             LayerPlacing& earlier) const {
    if (reference == kNoLayer) return nullptr;
    const std::ptrdiff_t inFrame = reference - frame.firstLayer;
    if (inFrame >= 0 && inFrame < std::ssize(frame.layers)) return &frame.layers[static_cast<std::size_t>(inFrame)];
    earlier = m_textures->placingOfLayer(reference, frame.mirrored);
    return &earlier;
}

[[gnu::always_inline]] inline void CzamCharacter::makeLayer(const FramePlacings& frame, std::size_t index) {
    const LayerPlacing& layer = frame.layers[index];
    const int source = static_cast<int>(index);
    if (layer.kind < 0) return;
    if (layer.kind >= part::kCount) return makeLiftPart(layer, source);

    makeBasePartLayer(layer, source);
    if (layer.kind == part::kHead) {
        m_referenceLayer = frame.firstLayer + source;
        m_headMetInFrame = true;
        return;
    }
    placeWorn(layer.kind, source);
    // What the head wears goes where the head's layer puts it: nowhere before a head has been met.
    if ((layer.kind != part::kHair && layer.kind != part::kFace) || m_referenceLayer == kNoLayer) return;
    const int headSource = m_headMetInFrame ? m_referenceLayer - frame.firstLayer : DrawnPart::kEarlierHead;
    if (layer.kind == part::kHair) {
        placeWorn(part::kHat, headSource);
        placeWorn(part::kOrnament, headSource);
    } else {
        placeWorn(part::kGlasses, headSource);
    }
}

// Going on to the next frame of the same layers, with nothing else changed, the draw list stays as it is, and only
// the parts whose layers moved are placed anew: a resting crowd's legs and shadows stand still from frame to frame.
// Going to any other frame of the same layers, as a motion comes round again or a walker turns, or facing the other
// way, the list stays as well, and all of its parts are placed anew.
bool CzamCharacter::keepsParts(int frameIndex, const FrameOutline& outline) const {
    if (!m_kept.holds || m_kept.hadReference != (m_referenceLayer != kNoLayer)) return false;
    if (frameIndex == m_kept.index + 1) return outline.continuesPrevious;
    return m_textures->haveLayersAlike(frameIndex, m_kept.index);
}

void CzamCharacter::keepParts(int frameIndex, const FrameOutline& outline, bool mirrored) {
    if (!m_nodeVisible) m_passed = {};
    // Placed for any frame but the one before in the same facing, the parts may even hold the placings of this very
    // frame as an earlier head placed them: they and what drawing made of them are placed whole.
    if (frameIndex != m_kept.index + 1 || mirrored != m_kept.mirrored)
        m_partsAtFrame = m_looksAtFrame = KeptFrame::kNone;
    m_referenceBeforeKept = m_referenceLayer;
    if (outline.lastHead != FrameOutline::kNoHead) m_referenceLayer = outline.lastHead;
    m_kept.index = frameIndex;
    m_kept.mirrored = mirrored;
}

// The parts that the frames kept since the parts were last placed put elsewhere, placed by the frame kept last: from
// the frame right before it, only what changed; from further back, or after the list was made anew, whole.
void CzamCharacter::bringPartsToFrame() const {
    if (m_partsAtFrame == m_kept.index) return;
    const int frameIndex = m_kept.index;
    const int placedAt = std::exchange(m_partsAtFrame, frameIndex);
    const bool fromFrameBefore = placedAt != KeptFrame::kNone && placedAt + 1 == frameIndex;
    const _FRAMEDATA* frame = m_textures->getFrameDataByIndex(frameIndex);
    if (!frame) return;
    const FramePlacings placings{m_textures->placingsOf(frameIndex, m_kept.mirrored), frame->firstLayer,
                                 m_kept.mirrored};
    const std::span<const std::uint8_t> layerChanges = m_textures->changesOf(*frame);
    const auto changesOf = [&](const DrawnPart& drawn) {
        return drawn.source == DrawnPart::kEarlierHead || !fromFrameBefore
                   ? layerchange::kAll
                   : layerChanges[static_cast<std::size_t>(drawn.source)];
    };
    const std::span<DrawnPart> parts = m_drawn;
    LayerPlacing earlier;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (index + kReadAhead < parts.size() && changesOf(parts[index + kReadAhead]) != 0)
            parts[index + kReadAhead].sprite->readAhead();
        DrawnPart& drawn = parts[index];
        const std::uint8_t changes = changesOf(drawn);
        if (changes == 0) continue;
        const LayerPlacing* layer = drawn.source == DrawnPart::kEarlierHead
                                        ? headPlacing(placings, m_referenceBeforeKept, earlier)
                                        : &placings.layers[static_cast<std::size_t>(drawn.source)];
        applyPlacing(*drawn.sprite, *layer, drawn.isItem, changes);
    }
}

void CzamCharacter::partLooksChange() {
    bringPartsToFrame();
    ++m_lookChanges;
    m_kept.holds = m_seenReady = m_partsSorted = false;
    wakeBalloons();  // it may no longer be drawn
}

void CzamCharacter::makeFrameAni(const _FRAMEDATA& frame, int frameIndex, bool mirrored) {
    m_passed = {};
    const bool hadReference = m_referenceLayer != kNoLayer;
    const std::uint64_t changesBefore = m_lookChanges;
    m_drawn.clear();
    m_partsAtFrame = m_kept.index;  // nothing is left to move while the list is made
    m_looksAtFrame = KeptFrame::kNone;
    m_referenceBeforeKept = m_referenceLayer;
    m_anyPartWithChildren = false;
    m_seenReady = false;
    wakeBalloons();  // none of the parts it draws now may be ready
    m_carriedCount = 0;
    m_shownBodyParts = shownBodyParts();
    m_metUnsettled = m_headMetInFrame = false;
    if (m_settledAtLookChanges != m_lookChanges) m_settledBodyParts = 0;
    const FramePlacings placings{m_textures->placingsOf(frameIndex, mirrored), frame.firstLayer, mirrored};
    const std::span<const LayerPlacing> layers = placings.layers;
    // Only a part not known since the last change of looks is read, and so asked for ahead.
    const auto knows = [this](int at) {
        return m_partStatesAt == m_lookChanges && m_partStates[static_cast<std::size_t>(at)] != PartState::Unknown;
    };
    for (std::size_t index = 0; index < layers.size(); ++index) {
        if (index + kReadAhead < layers.size()) {
            const int ahead = layers[index + kReadAhead].kind;
            if (ahead >= 0 && ahead < part::kCount) {
                if (showsBodyPart(ahead) && !knows(bodyPart(ahead))) m_bodyParts[ahead].readAhead();
                if (wears(ahead) && !knows(wornPart(ahead))) m_clothesParts[ahead].readAhead();
            }
        }
        makeLayer(placings, index);
    }
    const FrameOutline& outline = m_textures->outlineOf(frameIndex);
    if (!m_metUnsettled) m_settledBodyParts |= m_textures->bodyKindsOf(frameIndex) & m_shownBodyParts;
    // A picture that a layer applied came before the parts placed after it, and left those placed before alone.
    m_partsSorted = true;
    m_settledAtLookChanges = m_lookChanges;
    // A part whose picture arrived while the frame was built joins the list only with the next.
    m_kept = {.index = frameIndex,
              .mirrored = mirrored,
              .hadReference = hadReference,
              .holds = !outline.carries && !m_metUnsettled && m_lookChanges == changesBefore};
    m_keptAtLookChanges = m_lookChanges;
    m_partsAtFrame = KeptFrame::kNone;
}

std::uint64_t CzamCharacter::shownBodyParts() const {
    if (m_shownAtDressings == m_dressings) return m_shownOfDressing;
    m_shownAtDressings = m_dressings;
    const auto only = [](int kind) { return std::uint64_t{1} << kind; };
    // An owner's kind is set before it makes its figure, and stays.
    const bool isPet = m_contentNumber == kPetContent || (m_owner && m_owner->getM_peopleType() == PeopleType::Pet);
    if (isPet) return m_shownOfDressing = only(part::kShadow);
    std::uint64_t shown = (only(part::kCount) - 1) & ~only(part::kHair);
    if (wears(part::kPet)) shown &= only(part::kFirstCompanion) - 1;
    for (const int kind : kReplacedByClothes)
        if (wears(kind)) shown &= ~only(kind);
    return m_shownOfDressing = shown;
}

void CzamCharacter::makeLiftPart(const LayerPlacing& layer, int source) {
    if (m_carriedCount == kMaxCarried) return;
    CbaseSprite& sprite = m_carried[m_carriedCount];
    if (!sprite.getTextureInfo() || sprite.getTextureInfo()->kind != layer.kind) {
        const _TEXTUREINFO* info = m_textures->getTextureInfoByKindType(layer.kind, part::kCarriedObject);
        if (!info) return;
        sprite.setTextureInfoData(info);
        m_carriedHeld = std::max(m_carriedHeld, m_carriedCount + 1);
    }
    sprite.poolingForTextureLoad();
    placeItem(sprite, carriedPart(m_carriedCount), source);
    ++m_carriedCount;
}

// Each new animation empties the carried things, and a walker starts one at each turn: only those that ever held
// something are emptied, not all the places for them, each a node of its own.
void CzamCharacter::removeLiftPart() {
    for (int index = 0; index < m_carriedHeld; ++index) m_carried[index].changeClotheAndRemoveResource();
    m_carriedHeld = 0;
}

// A crowd's figures are drawn on every frame, mostly unseen: such a drawing returns before it has set anything up.
void CzamCharacter::draw() {
    if (!m_drawingEnabled || m_partsMissing) return;
    Renderer& target = renderer();
    if (!m_partsSorted) sortParts();
    // Unseen, a part hands nothing over, and only one with children of its own has something to visit. What was
    // drawn stays noted under the setting that it was drawn under, which no other drawing has.
    if (!target.isWatched() && !target.isRasterising() && !m_anyPartWithChildren) return;
    drawParts(target);
}

void CzamCharacter::drawParts(Renderer& target) {
    const bool watched = target.isWatched(), rasterising = target.isRasterising(), seen = watched || rasterising;
    // Each part is drawn from its layer, save for a watcher and a part's children, who are handed the parts
    // themselves, and for parts whose looks changed since their frame, which show what those changes made of them.
    const _FRAMEDATA* frame = m_textures ? m_textures->getFrameDataByIndex(m_kept.index) : nullptr;
    const bool byLayers = frame && !watched && !m_anyPartWithChildren && m_lookChanges == m_keptAtLookChanges;
    if (!byLayers) bringPartsToFrame();
    noteMovedParts();
    const FramePlacings placings = byLayers ? FramePlacings{m_textures->placingsOf(m_kept.index, m_kept.mirrored),
                                                            frame->firstLayer, m_kept.mirrored}
                                            : FramePlacings{};
    const Renderer::Setting setting = target.setting();
    const Placing own = target.placing();
    if (setting != m_drawnUnder) {
        for (DrawnPart& drawn : m_drawn) drawn.isPlaced = drawn.isPrepared = false;
        m_drawnUnder = setting;
    }
    if (seen) m_drawnLooks.resize(std::max(m_drawnLooks.size(), m_drawn.size()));
    // Held here, as drawing the parts changes neither list: a crowd's frame goes over thousands of parts.
    const std::span<DrawnPart> parts = m_drawn;
    DrawnLooks* const looksOfParts = m_drawnLooks.data();
    LayerPlacing earlier;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        DrawnPart& drawn = parts[index];
        if (drawn.kind == DrawnPart::Kind::WithChildren) {
            // A part has no children of its own; should one be given some, it draws them as any sprite does.
            target.setPlacing(own);
            drawn.sprite->visit();
        }
        if (drawn.kind != DrawnPart::Kind::Quad || !seen) continue;
        DrawnLooks& looks = looksOfParts[index];
        const bool isPlaced = drawn.isPlaced, isPrepared = drawn.isPrepared || !rasterising;
        if (byLayers && (!isPlaced || !isPrepared) && !std::exchange(drawn.factsKnown, true))
            looks.facts = PartFacts::of(*drawn.sprite);
        const LayerPlacing* layer = nullptr;
        if (byLayers && (!isPlaced || !isPrepared)) {
            layer = drawn.source == DrawnPart::kEarlierHead ? headPlacing(placings, m_referenceBeforeKept, earlier)
                                                            : &placings.layers[static_cast<std::size_t>(drawn.source)];
        }
        if (!isPlaced) {
            looks.matrix = layer ? placedBy(*layer, drawn, looks.facts, own.matrix) : drawn.sprite->placed(own.matrix);
            drawn.isPlaced = true;
        }
        target.setMatrix(looks.matrix);
        target.announce(*drawn.sprite);
        if (!rasterising) continue;
        if (!isPrepared) {
            if (layer) {
                prepareBy(*layer, drawn, looks.facts, looks.quad);
            } else {
                drawn.sprite->prepareQuad(looks.quad);
            }
            drawn.isPrepared = true;
        }
        target.drawPrepared(looks.quad);
    }
    target.setPlacing(own);
}

// As the part's own placed() works it out once its layer has placed it.
Transform CzamCharacter::placedBy(const LayerPlacing& layer, const DrawnPart& drawn, const PartFacts& facts,
                                  const Transform& outer) const {
    Transform matrix = outer;
    matrix.translate(layer.position);
    if (layer.rotation != 0) matrix = matrix * Transform{}.rotate(-layer.rotation);
    const Point offset = drawn.isItem ? offsetOfItem(*facts.info, layer) : Point{};
    return matrix.scale(layer.scaleX, layer.scaleY)
        .translate(Point{offset.x, -offset.y} / kContentScale - facts.anchor);
}

// As the part's own prepareQuad() makes it once its layer has placed it.
void CzamCharacter::prepareBy(const LayerPlacing& layer, const DrawnPart& drawn, const PartFacts& facts,
                              PreparedQuad& quad) const {
    const Rect shown = CbaseSprite::stripFrameRect(*facts.info, layer.stripFrame);
    Rect source = shown;
    if (layer.flipX) source = {source.right(), source.y, -source.width, source.height};
    if (facts.flipY) source = {source.x, source.top(), source.width, -source.height};
    Color tint = facts.tint;
    if (drawn.isItem) tint.a = layer.opacity;
    renderer().prepareQuad(facts.texture, source, {{}, shown.size()}, tint, facts.blend, quad);
}

// Forgets what drawing made of the parts that moved since it was made: from the frame right before, those whose
// layers changed; from further back, or for a list made anew, all.
void CzamCharacter::noteMovedParts() {
    if (m_looksAtFrame == m_kept.index) return;
    const int before = std::exchange(m_looksAtFrame, m_kept.index);
    const _FRAMEDATA* frame = m_textures ? m_textures->getFrameDataByIndex(m_kept.index) : nullptr;
    if (!frame || before == KeptFrame::kNone || before + 1 != m_kept.index) {
        for (DrawnPart& drawn : m_drawn) drawn.isPlaced = drawn.isPrepared = false;
        return;
    }
    const std::span<const std::uint8_t> layerChanges = m_textures->changesOf(*frame);
    for (DrawnPart& drawn : m_drawn) {
        if (drawn.source == DrawnPart::kEarlierHead || layerChanges[static_cast<std::size_t>(drawn.source)] != 0)
            drawn.isPlaced = drawn.isPrepared = false;
    }
}

void CzamCharacter::sortParts() {
    m_anyPartWithChildren = false;
    for (std::size_t index = 0; index < m_drawn.size(); ++index) {
        if (index + kReadAhead < m_drawn.size()) m_drawn[index + kReadAhead].sprite->readAhead();
        DrawnPart& drawn = m_drawn[index];
        drawn.kind = DrawnPart::kindOf(*drawn.sprite);
        m_anyPartWithChildren |= drawn.kind == DrawnPart::Kind::WithChildren;
        drawn.isPlaced = drawn.isPrepared = drawn.factsKnown = false;
    }
    m_partsSorted = true;
}

const std::vector<CbaseSprite*>& CzamCharacter::drawList() const {
    bringPartsToFrame();
    m_drawList.clear();
    for (const DrawnPart& drawn : m_drawn) m_drawList.push_back(drawn.sprite);
    return m_drawList;
}

void CzamCharacter::setTanning(bool tanned) {
    for (CbaseSprite& sprite : m_bodyParts) sprite.setColor(tanned ? kTannedSkin : kWhite);
}

bool CzamCharacter::showsAReadyPart() const {
    if (!std::ranges::any_of(m_drawn, [](const DrawnPart& drawn) { return drawn.sprite->isReady(); })) return false;
    m_seenReady = m_drawn.front().sprite->isReady();
    return true;
}

// Asked on every tick of every character, which mostly finds it as it was.
void CzamCharacter::checkVisible() {
    const bool visible = m_isShowable && CIsometricMap::sharedMap()->isCharacterInVisibleArea(m_coord);
    if (visible != m_nodeVisible) setVisible(visible);
}

void CzamCharacter::removeSpriteFromLayer(Node* layer) {
    if (layer && getParent() == layer) removeFromParent();
}

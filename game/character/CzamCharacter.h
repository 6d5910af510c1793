// The picture of a person or an animal: a stack of part sprites, which follow the animation frame in sight whenever
// something looks at them.
// With an owner it also drives the owner's behaviour; without one it is a figure for a panel.
#pragma once

#include <array>
#include <vector>

#include "engine/Renderer.h"
#include "game/character/animation/AnimationNumbers.h"
#include "game/character/animation/AnimationRecords.h"
#include "game/character/animation/CbaseSprite.h"
#include "game/character/animation/CtextureManager.h"
#include "game/core/GameIsoSprite.h"
#include "game/data/RecordTypes.h"

class CStateBalloon;
class CtextureManager;
class GCharacter;

class CzamCharacter : public GameIsoSprite {
public:
    using Clothes = std::array<int, part::kCount>;  // an item id for each slot, 0 for none

    static constexpr float kTick = 0.033f;
    static constexpr int kPlain = 1;  // as a direction
    static constexpr int kMirrored = -1;
    static constexpr int kEndless = -1;    // as a loop count
    static constexpr int kPetContent = 5;  // the content number of a figure without a human body

    CzamCharacter();
    CzamCharacter(GCharacter* owner, bool asynchronous);
    ~CzamCharacter() override;

    // A dressed, idling figure for a panel. Its feet are 25 points right of its position, times its scale.
    static CzamCharacter* figure(int sex, const ClothIds& clothes, int animation = anim::kIdle);

    void prepareForRendering(int sex);
    void startRendering();                       // a map character starts to tick
    void readyToRender(int sex, int animation);  // a figure is prepared and starts to move
    virtual void kill();

    // A negative number plays the animation mirrored. The running animation is not restarted.
    void setAnimationById(int number);
    void setAnimation(int number, int direction = kPlain);
    // `m_isAnimationEnd` is set after loops + 1 passes; the animation itself goes on.
    void setAnimation(int number, int direction, int loops);
    void setAnimationAndLoopCount(int number, int loops) { setAnimation(number, kPlain, loops); }
    int getAnimationID() const { return m_animationNumber; }
    void goOneFrame(int step = 1);
    virtual void updateFrame(float, int step) { goOneFrame(step); }
    virtual void callBackAnimation() { m_isAnimationEnd = true; }

    void setClothesWithSubParts(int slot, int item);
    void delClothesWithSubParts(int slot);
    void setSetClothes(int face, int glasses, int hair, int hat, int top, int bottom, int shoes);
    void setSetClothes(const ClothIds& items);  // in the order of the tables
    void setPetClothes(int item, bool withHair);
    void holdPet(int item);
    void releasePet();
    void setClothes(const Clothes& items);  // notes the items without loading their pictures
    void clothesAllOff() {
        m_clothes = {};
        noteDressing();
    }
    const Clothes& getClothesInfo() const { return m_clothes; }
    int getSex() const { return m_sex; }

    void setTanning(bool tanned);
    void setFlipCharacter(float factor) { m_mirrored = factor == kMirrored; }
    void setScaleObject(float scale) { setScale(scale); }
    void setCoord(float x, float y) { setPosition({x, y}); }
    Point getCoord() const { return m_coord; }  // the position, as a balloon over the character reads it
    void setPosition(Point position) override {
        GameIsoSprite::setPosition(position);
        m_coord = position;
        wakeBalloons();
    }
    void setContentNumber(int number) {
        m_contentNumber = number;
        noteDressing();  // a pet shows none of a person's body
    }
    GCharacter* getOwner() const { return m_owner; }
    void checkVisible();
    // A character out of sight does not place its frames; shown again, it places the one that it has come to.
    void setVisible(bool visible) override;
    // Visible, and with a part whose picture has arrived: a figure still loading shows nothing.
    // Asked on every frame by the balloon over the character, and mostly answered from what the last ask found.
    bool isDrawn() const {
        if (!m_nodeVisible || !m_drawingEnabled || m_partsMissing) return false;
        return m_seenReady || showsAReadyPart();
    }
    void removeSpriteFromLayer(Node* layer);
    // A balloon over the figure that has nothing to do while the figure stands where it stands and draws as it draws
    // sleeps on it rather than look at it on every frame (see CStateBalloon). The figure wakes all those asleep on it
    // as it moves, hides, changes what it draws or goes: the first of them, each naming the next.
    CStateBalloon* sleepingBalloons() const { return m_sleepingBalloons; }
    void setSleepingBalloons(CStateBalloon* first) {
        m_sleepingBalloons = first;
        m_anySleepingBalloon = first != nullptr;
    }

    const std::vector<CbaseSprite*>& drawList() const;  // bottom first, as last placed
    // Told by one of its parts before the part's looks change: what the part shows must change from where the frame
    // shown puts it.
    void partLooksChange();

    void update(float dt) override;
    void draw() override;

    bool m_isAnimationEnd = true;
    bool m_isShowable = true;  // cleared while a clerk carries this baby or pet

private:
    static constexpr int kMaxCarried = 22;
    static constexpr int kNoLayer = -1;
    static constexpr int kNoFrame = -1;

    // A part of the draw list as the character last made it ready for the renderer, and what drawing it made of it.
    struct DrawnPart;
    // What a frame that places a part needs to know of it: whether it has its picture, and how it is drawn.
    enum class PartState : std::uint8_t { Unknown, NotReady, Hidden, Quad, WithChildren };
    struct PartFacts;
    struct DrawnLooks;
    // Notes anew which parts draw, forgetting what they drew: after a part's looks changed. A frame placed notes
    // its parts as it places them.
    [[gnu::noinline]] void sortParts();

    bool showsAReadyPart() const;                        // the rest of isDrawn, which notes what it found
    [[gnu::noinline]] void drawParts(Renderer& target);  // the rest of a drawing that something sees or visits
    void wakeBalloons() {
        if (m_anySleepingBalloon) wakeSleepingBalloons();
    }
    [[gnu::noinline]] void wakeSleepingBalloons();
    void updateAniFrame(float);
    void linkBaseParts(int sex);
    void linkItemParts(int slot, int item);
    bool loadPresentPicture(CbaseSprite& sprite);
    void linkWithPair(int slot, int item);
    void finishDownloadResItemPart();
    void removeLiftPart();
    // The placings of the frame being built, the index among all layers of its first, and its facing.
    struct FramePlacings {
        std::span<const LayerPlacing> layers;
        int firstLayer = 0;
        bool mirrored = false;
    };
    // A frame passed by out of sight, with what placing it depends on that later frames change.
    struct PassedFrame {
        static constexpr int kNone = -1;
        int index = kNone;
        bool mirrored = false;
        int referenceLayer = kNoLayer;  // as it was before the frame
    };
    bool passFrameBy(int frameIndex, const FrameOutline& outline);
    void placePassedFrame();
    // The frame last built or gone on to, and what its draw list depends on besides the kinds of the frame's layers.
    struct KeptFrame {
        static constexpr int kNone = -1;
        int index = kNone;
        bool mirrored = false;
        bool hadReference = false;  // a head had been met before the frame built
        // Nothing carried and no picture on its way as the frame was built, and since then neither the looks of a
        // part nor the clothes or the kind of figure (and with them the body parts shown) have changed: the list can
        // follow the frame.
        bool holds = false;
    };
    bool keepsParts(int frameIndex, const FrameOutline& outline) const;
    // Neither going on to a kept frame nor making the list of a frame anew places a part: the parts are placed by the
    // frame shown when something looks at them.
    void keepParts(int frameIndex, const FrameOutline& outline, bool mirrored);
    void bringPartsToFrame() const;
    void makeFrameAni(const _FRAMEDATA& frame, int frameIndex, bool mirrored);
    void makeLayer(const FramePlacings& frame, std::size_t index);
    // `reference` is the index among all layers of the head's layer last met before the layer placed.
    const LayerPlacing* headPlacing(const FramePlacings& frame, int reference, LayerPlacing& earlier) const;
    // The place in m_partStates of a body part, a worn part and a carried thing.
    static constexpr int bodyPart(int kind) { return kind; }
    static constexpr int wornPart(int slot) { return part::kCount + slot; }
    static constexpr int carriedPart(int index) { return 2 * part::kCount + index; }
    PartState stateOf(const CbaseSprite& sprite, int at);
    void makeBasePartLayer(const LayerPlacing& layer, int source);
    void makeLiftPart(const LayerPlacing& layer, int source);
    // The body parts that the frame being built shows, one bit a part kind: the same for all of its layers. Worked
    // out again only after a change of the clothes or of the kind of figure.
    std::uint64_t shownBodyParts() const;
    bool showsBodyPart(int kind) const { return (m_shownBodyParts >> kind & 1) != 0; }
    // `source` is the index in the frame of the layer placing the part, as the draw list notes it.
    void placeWorn(int slot, int source);
    void placeItem(CbaseSprite& sprite, int at, int source);
    void place(CbaseSprite& sprite, PartState state, int source, bool isItem);
    // Writes what of the layer's placing is named (layerchange) into the part, which holds the rest already.
    void applyPlacing(CbaseSprite& sprite, const LayerPlacing& layer, bool isItem, std::uint8_t changes) const;
    // The offset, in pixels, that the layer gives a worn or carried part showing that picture.
    Point offsetOfItem(const _TEXTUREINFO& info, const LayerPlacing& layer) const;
    // What drawing a part makes of it from its layer, without reading the part.
    Transform placedBy(const LayerPlacing& layer, const DrawnPart& drawn, const PartFacts& facts,
                       const Transform& outer) const;
    void prepareBy(const LayerPlacing& layer, const DrawnPart& drawn, const PartFacts& facts, PreparedQuad& quad) const;
    void noteMovedParts();
    bool wears(int slot) const { return m_clothes[slot] > 0; }
    // The clothes worn, or the kind of figure wearing them, change.
    void noteDressing() {
        ++m_dressings;
        m_kept.holds = false;
    }

    // What every frame reads of a character comes first, on the line after those of the sprite: all that a balloon,
    // a drawing that shows nothing and the tick of a figure in sight that goes on to a kept frame read and write,
    // none of them reading the node's own lines but for its first. A crowd's frame so reads one of each character's
    // hundreds of lines. Its looks are told of changes rather than compared with counts, which would not fit.
    bool m_drawingEnabled : 1 = false;
    bool m_partsMissing : 1 = false;
    bool m_anyPartWithChildren : 1 = false;  // which a drawing visits though nobody sees it
    // Whether isDrawn found the first part of the draw list ready since the list was last made and the looks of a
    // part last changed: a part keeps its picture until its looks change, and a balloon that asks on every frame
    // reads no more of the figure than these few fields beside its owner.
    mutable bool m_seenReady : 1 = false;
    bool m_nodeVisible : 1 = true;  // as the node's own
    bool m_mirrored : 1 = false;    // the animation plays mirrored
    bool m_partsSorted : 1 = true;  // the looks of no part of the draw list changed since it was last sorted
    // Some balloon sleeps on it: told here, on the line that a step writes, rather than by the list of them below.
    bool m_anySleepingBalloon : 1 = false;
    KeptFrame m_kept;
    int m_nextFrame = kNoFrame;  // among all frames; none without an animation
    CtextureManager* m_textures = nullptr;
    GCharacter* m_owner = nullptr;
    Point m_coord;                    // the node's position
    int m_lastFrame = kNoFrame;       // of the animation
    int m_referenceLayer = kNoLayer;  // the index of the head's layer last placed, which a frame may place later
    int m_referenceBeforeKept = kNoLayer;

    alignas(kCacheLine) const _ANIMATION_DATA* m_animation = nullptr;
    int m_loopCount = kEndless;
    std::uint64_t m_lookChanges = 0;        // of the parts of this character alone, as CbaseSprite::lookChanges counts
    std::uint64_t m_keptAtLookChanges = 0;  // the m_lookChanges as the frame kept was built
    std::uint64_t m_dressings = 0;          // changes of the clothes worn, or of the kind of figure wearing them
    CStateBalloon* m_sleepingBalloons = nullptr;

    // Only the tick of a figure out of sight, or one that builds its frame or ends a pass, reads these.
    PassedFrame m_passed;  // none while the character is visible
    mutable std::uint64_t m_shownAtDressings = ~std::uint64_t{0};
    mutable std::uint64_t m_shownOfDressing = 0;  // shownBodyParts while m_shownAtDressings is m_dressings
    // The body parts found settled (CbaseSprite::isSettled), one bit a part kind; it holds while the looks of none
    // of the character's parts change.
    std::uint64_t m_settledAtLookChanges = 0;
    std::uint64_t m_settledBodyParts = 0;

    // Held in the character itself, one after another: each frame places dozens of them, and a crowd's frame
    // thousands, which read far fewer scattered lines of memory so.
    std::array<CbaseSprite, part::kCount> m_bodyParts;
    std::array<CbaseSprite, part::kCount> m_clothesParts;
    std::array<CbaseSprite, kMaxCarried> m_carried;
    int m_carriedHeld = 0;  // the first places of m_carried, which may hold a picture
    // What each part was found to be as a frame placed it, all of them unknown again as the looks of one of them
    // change: a frame built anew reads none of the parts that it places, which lie on lines of their own.
    std::uint64_t m_partStatesAt = 0;  // the m_lookChanges that they hold for
    std::array<PartState, 2 * part::kCount + kMaxCarried> m_partStates{};
    // Only a frame built anew, or drawn for a watcher or in pixels, reads these.
    std::uint64_t m_shownBodyParts = 0;
    // The frame whose placings the parts hold: the one kept, one before it, or none while the list is as its frame
    // made it, before anything has looked at it. The head's layer met before the frame kept places a hat or glasses
    // that its frame places before its own head.
    mutable int m_partsAtFrame = KeptFrame::kNone;
    int m_looksAtFrame = KeptFrame::kNone;  // the frame that what drawing made of the parts holds for
    int m_carriedCount = 0;
    bool m_metUnsettled = false;                   // in the frame being built
    bool m_headMetInFrame = false;                 // likewise
    mutable std::vector<CbaseSprite*> m_drawList;  // made from the parts drawn when asked for
    // What the draw list drew, and under which setting; it holds until a frame is placed or a part's looks change.
    // Each frame placed writes the first, and only a frame drawn for a watcher or in pixels reads the second.
    mutable std::vector<DrawnPart> m_drawn;
    std::vector<DrawnLooks> m_drawnLooks;
    Renderer::Setting m_drawnUnder;

    int m_animationNumber = anim::kNone;
    bool isMirrored() const { return m_mirrored; }
    bool m_asynchronous = false;
    int m_contentNumber = -1;
    int m_sex = 0;
    Clothes m_clothes{};
};

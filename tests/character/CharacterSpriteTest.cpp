#include <gtest/gtest.h>

#include <cstring>

#include "engine/Renderer.h"
#include "game/character/CzamCharacter.h"
#include "game/character/animation/CanimationId.h"
#include "game/character/animation/CbaseSprite.h"
#include "game/character/animation/CtextureManager.h"
#include "game/data/looks/CharacItemsManager.h"
#include "game/data/staff/NpcManager.h"
#include "game/data/staff/TaskManager.h"
#include "game/data/world/OutNpcDataManager.h"
#include "game/data/world/PetDataManager.h"
#include "tests/character/CharacterContent.h"
#include "tests/support/BakedTables.h"

namespace {

constexpr ClothIds kOutfit{1, 0, 0, 1, 2, 0, 1, 1, 1, 1};
constexpr ClothIds kOtherOutfit{2, 1, 1, 2, 1, 1, 2, 2, 2, 2};
// Limbs, and what is laid over them: a coat's fur on the limbs' own slots, sleeves and trouser legs over it.
constexpr int kArm = 4, kOtherArm = 19, kLeg = 7, kOtherLeg = 21;
constexpr int kSleeve = 5, kOtherSleeve = 20, kTrouserLeg = 8;
constexpr int kBackHair = 11;
constexpr int kCat = 101;

class CharacterSprite : public testing::Test {
protected:
    void SetUp() override { installCharacterContent(); }

    static const _ANIMATION_DATA& record(int number) {
        return *CtextureManager::sharedCtextureManager()->getAnimationDataById(CanimationId().getId(number, 0));
    }
    static int bodyOf(int sex) { return sex == 0 ? part::kBodyOfSex0 : part::kBodyOfOtherSex; }
    static int length(int number) { return record(number).lastFrame - record(number).firstFrame + 1; }

    // The position in the draw list of the part of that kind and type, or -1.
    static int depthOf(const CzamCharacter& figure, int kind, int type) {
        const auto found = std::ranges::find_if(figure.drawList(), [=](const CbaseSprite* sprite) {
            return sprite->getTextureInfo()->kind == kind && sprite->getTextureInfo()->type == type;
        });
        return found == figure.drawList().end() ? -1 : static_cast<int>(found - figure.drawList().begin());
    }
};

TEST_F(CharacterSprite, TheEndIsSignalledAfterTheAskedPassesAndOnlyOnce) {
    for (int loops : {0, 2}) {
        CzamCharacter* figure = CzamCharacter::figure(0, kOutfit);
        figure->setAnimation(anim::kWalk, CzamCharacter::kPlain, loops);
        figure->m_isAnimationEnd = false;
        int shown = 1;
        for (; !figure->m_isAnimationEnd && shown < 1000; ++shown) {
            figure->setAnimation(anim::kWalk);  // must not restart it
            figure->goOneFrame();
        }
        EXPECT_EQ(shown, (loops + 1) * length(anim::kWalk));

        figure->m_isAnimationEnd = false;
        for (int frame = 0; frame < shown; ++frame) figure->goOneFrame();
        EXPECT_FALSE(figure->m_isAnimationEnd);
    }
}

TEST_F(CharacterSprite, ANumberWithoutARecordStopsItUntilTheNextAnimation) {
    CzamCharacter* figure = CzamCharacter::figure(0, kOutfit, anim::kWalk);
    figure->setAnimation(std::numeric_limits<int>::min() + 1, CzamCharacter::kPlain, 0);
    figure->m_isAnimationEnd = false;
    for (int frame = 0; frame < 200; ++frame) figure->goOneFrame();
    EXPECT_FALSE(figure->m_isAnimationEnd);
    EXPECT_EQ(figure->getAnimationID(), anim::kWalk);

    figure->setAnimation(anim::kWalk);
    for (int frame = 0; frame < length(anim::kWalk); ++frame) figure->goOneFrame();
    EXPECT_TRUE(figure->m_isAnimationEnd);
}

TEST_F(CharacterSprite, MirroringTurnsEveryPartAboutTheMiddleOfTheBox) {
    const CzamCharacter* plain = CzamCharacter::figure(0, kOutfit, anim::kStretch);
    const CzamCharacter* mirrored = CzamCharacter::figure(0, kOutfit, -anim::kStretch);
    ASSERT_EQ(plain->drawList().size(), mirrored->drawList().size());
    ASSERT_FALSE(plain->drawList().empty());
    for (std::size_t index = 0; index < plain->drawList().size(); ++index) {
        const CbaseSprite &left = *plain->drawList()[index], &right = *mirrored->drawList()[index];
        EXPECT_NEAR(left.getPosition().x + right.getPosition().x, 50, 0.001);
        EXPECT_EQ(left.getRotation(), -right.getRotation());
        EXPECT_NE(left.isFlipX(), right.isFlipX());
    }
}

// The first motion whose frames carry an object, worked out from the records.
int carryingMotion() {
    const CtextureManager& textures = *CtextureManager::sharedCtextureManager();
    for (int number = 0; number < anim::kNumbers; ++number) {
        const _ANIMATION_DATA* motion = textures.getAnimationDataById(CanimationId().getId(number, 0));
        for (int frame = motion ? motion->firstFrame : 0; motion && frame <= motion->lastFrame; ++frame) {
            for (const _ANIDATA_LAYER& layer : textures.layersOf(*textures.getFrameDataByIndex(frame)))
                if (layer.kind >= part::kCount) return number;
        }
    }
    return anim::kNone;
}

// How a layer of a frame places a part, worked out whole from its record.
struct Placement {
    Point position;
    float rotation, scaleX, scaleY;
    bool flipX;
    Point offset;
    bool operator==(const Placement&) const = default;
};

Placement placementBy(const _ANIDATA_LAYER& layer, const _TEXTUREINFO& info, bool mirrored, int sex) {
    const CtextureManager& textures = *CtextureManager::sharedCtextureManager();
    const float facing = mirrored ? -1.f : 1.f;
    const float x = mirrored ? part::kBoxWidth - layer.x : layer.x;
    const _OFFSET* offset = info.firstOffset >= 0 && info.kind < part::kCount
                                ? textures.getOffsetDataByIndex(info.firstOffset + layer.stripFrame - 1)
                                : nullptr;
    const _OFFSET::Shift shift = !offset ? _OFFSET::Shift{} : sex == 0 ? offset->sex0 : offset->otherSex;
    return {Point{x, part::kBoxHeight - layer.y} / kContentScale,
            layer.rotation * facing,
            layer.scaleX,
            layer.scaleY,
            layer.flip * facing == -1,
            {shift.x * layer.flip * facing, shift.y}};
}

// Every drawn part stands just where one of the frame's layers puts it.
void expectPlacedByTheRecords(const CzamCharacter& figure, int frameIndex, bool mirrored, int sex) {
    const CtextureManager& textures = *CtextureManager::sharedCtextureManager();
    const std::span<const _ANIDATA_LAYER> layers = textures.layersOf(*textures.getFrameDataByIndex(frameIndex));
    ASSERT_FALSE(figure.drawList().empty());
    for (const CbaseSprite* sprite : figure.drawList()) {
        const Placement placed{sprite->getPosition(), sprite->getRotation(), sprite->getScaleX(),
                               sprite->getScaleY(),   sprite->isFlipX(),     sprite->getOffset()};
        const bool byALayer = std::ranges::any_of(layers, [&](const _ANIDATA_LAYER& layer) {
            return layer.kind >= 0 && placementBy(layer, *sprite->getTextureInfo(), mirrored, sex) == placed;
        });
        EXPECT_TRUE(byALayer) << "frame " << frameIndex << ": part " << sprite->getTextureInfo()->kind << " at "
                              << placed.position.x << ", " << placed.position.y << " turned " << placed.rotation;
    }
}

struct Turn {
    const char* what;
    void (*apply)(CzamCharacter&, int carrying);
    int motion;  // the motion playing afterwards, negative when mirrored, or kNone when it goes on
};

// A figure that lives through changes of clothes, motion, facing, tan and carried things places every part of every
// frame where a figure's layer records put it.
TEST_F(CharacterSprite, EveryFramePlacesEachPartWhereItsLayerSaysThroughManyChanges) {
    const int carrying = carryingMotion();
    ASSERT_NE(carrying, anim::kNone);
    const Turn kTurns[] = {
        {"walking", [](CzamCharacter&, int) {}, anim::kWalk},
        {"turned", [](CzamCharacter& f, int) { f.setAnimation(anim::kWalk, CzamCharacter::kMirrored); }, -anim::kWalk},
        {"redressed", [](CzamCharacter& f, int) { f.setSetClothes(kOtherOutfit); }, anim::kNone},
        {"tanned", [](CzamCharacter& f, int) { f.setTanning(true); }, anim::kNone},
        {"carrying", [](CzamCharacter& f, int number) { f.setAnimation(number); }, carrying},
        {"carrying mirrored", [](CzamCharacter& f, int number) { f.setAnimation(number, CzamCharacter::kMirrored); },
         -carrying},
        {"stretching", [](CzamCharacter& f, int) { f.setAnimation(anim::kStretch); }, anim::kStretch},
        {"undressed", [](CzamCharacter& f, int) { f.delClothesWithSubParts(part::kHat); }, anim::kNone},
        {"stretching mirrored", [](CzamCharacter& f, int) { f.setAnimation(anim::kStretch, CzamCharacter::kMirrored); },
         -anim::kStretch},
    };
    for (const int sex : {0, 1}) {
        CzamCharacter* figure = CzamCharacter::figure(sex, kOutfit, anim::kWalk);
        int motion = anim::kWalk, shown = 0;  // the motion and the frame of it last placed
        for (const Turn& turn : kTurns) {
            SCOPED_TRACE(testing::Message() << "sex " << sex << ", " << turn.what);
            turn.apply(*figure, carrying);
            if (turn.motion != anim::kNone && turn.motion != motion) {
                motion = turn.motion;
                shown = 0;
            } else {
                shown = (shown + 1) % length(std::abs(motion));
                figure->goOneFrame();
            }
            for (int step = 0; step < 2 * length(std::abs(motion)); ++step) {
                expectPlacedByTheRecords(*figure, record(std::abs(motion)).firstFrame + shown, motion < 0, sex);
                shown = (shown + 1) % length(std::abs(motion));
                figure->goOneFrame();
            }
        }
    }
}

// A figure puts down what it carried as its next motion starts, and the pictures of those things go with them.
TEST_F(CharacterSprite, WhatAFigureCarriedGoesWithItsPicturesAtTheNextMotion) {
    const int carrying = carryingMotion();
    ASSERT_NE(carrying, anim::kNone);
    const Ref<CzamCharacter> figure = CzamCharacter::figure(0, kOutfit, carrying);
    std::vector<Weak<Texture>> carried;
    for (int step = 0; step < 2 * length(carrying); ++step) {
        for (const CbaseSprite* sprite : figure->drawList())
            if (sprite->getTextureInfo()->kind >= part::kCount && sprite->getTexture())
                carried.emplace_back(sprite->getTexture());
        figure->goOneFrame();
    }
    ASSERT_FALSE(carried.empty());
    drainAutoreleasePool();
    figure->setAnimation(anim::kWalk);
    for (const Weak<Texture>& picture : carried) EXPECT_FALSE(picture);
}

// The layer files, before any character reads them, with `edit` applied to the layers of each frame of a motion
// (given with the frame's place in the motion).
template <class Edit>
void editFramesOf(int number, Edit edit) {
    const auto records = [](const char* name) { return *files().read(PATH_ANDROID_RESOURCE() + name); };
    const std::string animations = records(zamfile::kAnimations), frames = records(zamfile::kFrames);
    std::string bytes = *files().read(zamfile::kLayers);
    _ANIMATION_DATA motion;
    std::memcpy(&motion, animations.data() + CanimationId().getId(number, 0) * sizeof motion, sizeof motion);
    for (int at = motion.firstFrame; at <= motion.lastFrame; ++at) {
        _FRAMEDATA frame;
        std::memcpy(&frame, frames.data() + at * sizeof frame, sizeof frame);
        std::vector<_ANIDATA_LAYER> layers(static_cast<std::size_t>(frame.lastLayer - frame.firstLayer + 1));
        char* first = bytes.data() + frame.firstLayer * sizeof(_ANIDATA_LAYER);
        std::memcpy(layers.data(), first, layers.size() * sizeof(_ANIDATA_LAYER));
        edit(layers, at - motion.firstFrame);
        std::memcpy(first, layers.data(), layers.size() * sizeof(_ANIDATA_LAYER));
    }
    // A relative name is looked for in data/ before the package.
    writeFile(PATH_ANDROID_RESOURCE() + "data/" + zamfile::kLayers, bytes);
}

// The head layer taken out of the first frame of a motion.
void dropHeadOfFirstFrame(int number) {
    editFramesOf(number, [](std::vector<_ANIDATA_LAYER>& layers, int frame) {
        for (_ANIDATA_LAYER& layer : layers)
            if (frame == 0 && layer.kind == part::kHead) layer.kind = -1;
    });
}

// The head layer drawn last in every frame of a motion: the hat and the glasses, placed with the hair and the face
// before it, follow the head of the frame before.
void putHeadOnTop(int number) {
    editFramesOf(number, [](std::vector<_ANIDATA_LAYER>& layers, int) {
        std::ranges::stable_partition(layers, [](const _ANIDATA_LAYER& layer) { return layer.kind != part::kHead; });
    });
}

// A frame without a head of its own puts the hat and the glasses where the head last met puts them, in the facing
// of the frame shown now, though that head was met facing the other way.
TEST_F(CharacterSprite, AFrameWithoutAHeadPlacesTheHatByTheLastHeadTurnedToItsOwnFacing) {
    dropHeadOfFirstFrame(anim::kWalk);
    CzamCharacter* figure = CzamCharacter::figure(0, kOutfit, -anim::kStretch);
    const CtextureManager& textures = *CtextureManager::sharedCtextureManager();
    const _FRAMEDATA& stretched = *textures.getFrameDataByIndex(record(anim::kStretch).firstFrame);
    const auto heads = std::ranges::find(textures.layersOf(stretched), part::kHead, &_ANIDATA_LAYER::kind);
    ASSERT_NE(heads, textures.layersOf(stretched).end());
    ASSERT_EQ(std::ranges::count(textures.layersOf(*textures.getFrameDataByIndex(record(anim::kWalk).firstFrame)),
                                 part::kHead, &_ANIDATA_LAYER::kind),
              0);

    figure->setAnimation(anim::kWalk);
    for (const int slot : {part::kHat, part::kGlasses}) {
        const auto worn = std::ranges::find_if(figure->drawList(), [=](const CbaseSprite* sprite) {
            return sprite->getTextureInfo()->kind == slot && sprite->getTextureInfo()->type > 0;
        });
        ASSERT_NE(worn, figure->drawList().end()) << slot;
        const CbaseSprite& sprite = **worn;
        const Placement placed{sprite.getPosition(), sprite.getRotation(), sprite.getScaleX(),
                               sprite.getScaleY(),   sprite.isFlipX(),     sprite.getOffset()};
        EXPECT_EQ(placed, placementBy(*heads, *sprite.getTextureInfo(), false, 0)) << slot;
    }
}

// What a part shows, and where.
struct Looks {
    const _TEXTUREINFO* info;
    Placement placement;
    Rect frame;
    int opacity;
    bool operator==(const Looks&) const = default;
};

std::vector<Looks> looksOf(const CzamCharacter& figure) {
    std::vector<Looks> looks;
    for (const CbaseSprite* sprite : figure.drawList()) {
        if (!sprite->isReady() || !sprite->isVisible()) continue;
        looks.push_back({sprite->getTextureInfo(),
                         {sprite->getPosition(), sprite->getRotation(), sprite->getScaleX(), sprite->getScaleY(),
                          sprite->isFlipX(), sprite->getOffset()},
                         sprite->getTextureRect(),
                         sprite->getOpacity()});
    }
    return looks;
}

// A part that changes its looks and back makes its figure build the next frame whole, from all of its layers.
void placeWhole(CzamCharacter& figure) {
    CbaseSprite& part = *figure.drawList().front();
    part.setVisible(!part.isVisible());
    part.setVisible(!part.isVisible());
}

// What a figure may be given to do between two spells of frames.
struct Change {
    const char* what;
    void (*apply)(CzamCharacter&, int carrying);
};
const Change kChanges[] = {
    {"nothing", [](CzamCharacter&, int) {}},
    {"resting", [](CzamCharacter& f, int) { f.setAnimation(anim::kIdle); }},
    {"turned", [](CzamCharacter& f, int) { f.setAnimation(anim::kWalk, CzamCharacter::kMirrored); }},
    {"stretching", [](CzamCharacter& f, int) { f.setAnimation(anim::kStretch); }},
    {"walking", [](CzamCharacter& f, int) { f.setAnimation(anim::kWalk); }},
    {"redressed", [](CzamCharacter& f, int) { f.setSetClothes(kOtherOutfit); }},
    {"hat off and on",
     [](CzamCharacter& f, int) {
         constexpr int kHat = 1;
         if (f.getClothesInfo()[part::kHat] > 0) return f.delClothesWithSubParts(part::kHat);
         f.setClothesWithSubParts(part::kHat, kHat);
     }},
    {"carrying", [](CzamCharacter& f, int number) { f.setAnimation(number); }},
    {"tanned", [](CzamCharacter& f, int) { f.setTanning(true); }},
    {"resting mirrored", [](CzamCharacter& f, int) { f.setAnimation(anim::kIdle, CzamCharacter::kMirrored); }},
    {"hat noted off",
     [](CzamCharacter& f, int) {
         CzamCharacter::Clothes clothes = f.getClothesInfo();
         clothes[part::kHat] = 0;
         f.setClothes(clothes);
     }},
    {"hatless", [](CzamCharacter& f, int) { f.delClothesWithSubParts(part::kHat); }},
    {"skipping a frame", [](CzamCharacter& f, int) { f.goOneFrame(2); }},
    {"relinked", [](CzamCharacter& f, int) { f.prepareForRendering(0); }},
    {"undressed", [](CzamCharacter& f, int) { f.clothesAllOff(); }},
    {"made a pet", [](CzamCharacter& f, int) { f.setContentNumber(CzamCharacter::kPetContent); }},
    {"a person again", [](CzamCharacter& f, int) { f.setContentNumber(-1); }},
    {"walking mirrored", [](CzamCharacter& f, int) { f.setAnimation(anim::kWalk, CzamCharacter::kMirrored); }},
};

// A figure standing at kFeet in a picture of it, drawn in pixels.
constexpr Size kPicture{120, 120};
constexpr Point kFeet{60, 20};
auto paint(CzamCharacter& figure) {
    return renderer().paintImage(kPicture, kWhite, [&] { figure.visit(); }).rgba;
}

// A figure going on to the next frame moves only the parts whose layers moved, and one out of sight places no frame
// at all. Through spells of any length and whatever they are given to do, both draw just what a figure built whole
// at every frame draws, the hidden one once shown again; a frame without a head of its own still puts the hat where
// the head last met puts it, passed by or not. A figure that nobody looks at leaves its parts where they stand until
// something does: `changed` is looked at only once given something to do, `painted` only when drawn in pixels, and
// both show what the figure built whole shows, though a head drawn over the hair moves the hat from frame to frame.
// Drawn in pixels, `painted` draws each part from its layer, where the figure built whole is drawn from its parts.
TEST_F(CharacterSprite, FiguresThatKeepTheirPartsOrHideDrawWhatOneBuiltWholeDraws) {
    dropHeadOfFirstFrame(anim::kWalk);
    putHeadOnTop(anim::kIdle);
    const int carrying = carryingMotion();
    ASSERT_NE(carrying, anim::kNone);
    const Ref<CzamCharacter> whole = CzamCharacter::figure(0, kOutfit, anim::kWalk);
    const Ref<CzamCharacter> kept = CzamCharacter::figure(0, kOutfit, anim::kWalk);
    const Ref<CzamCharacter> hidden = CzamCharacter::figure(0, kOutfit, anim::kWalk);
    const Ref<CzamCharacter> changed = CzamCharacter::figure(0, kOutfit, anim::kWalk);
    const Ref<CzamCharacter> painted = CzamCharacter::figure(0, kOutfit, anim::kWalk);
    const std::initializer_list<CzamCharacter*> figures{whole.get(), kept.get(), hidden.get(), changed.get(),
                                                        painted.get()};
    const auto goOn = [&] {
        placeWhole(*whole);
        for (CzamCharacter* figure : figures) figure->goOneFrame();
    };
    // Standing still, so that what drawing made of a part that did not move holds from one drawing to the next.
    for (CzamCharacter* figure : figures) figure->setPosition(kFeet);
    const int walk = length(anim::kWalk);
    for (const Change& change : kChanges) {
        for (int spell = 1; spell <= 2 * walk + 1; ++spell) {
            SCOPED_TRACE(testing::Message() << change.what << ", hidden for " << spell << " frames");
            hidden->setVisible(false);
            for (CzamCharacter* figure : figures) change.apply(*figure, carrying);
            ASSERT_EQ(looksOf(*changed), looksOf(*whole));
            for (int frame = 0; frame < spell; ++frame) {
                goOn();
                ASSERT_EQ(looksOf(*kept), looksOf(*whole)) << "frame " << frame;
            }
            // Between frames: drawn in the facing that the last frame had.
            for (CzamCharacter* figure : figures)
                figure->setFlipCharacter(spell % 4 == 1 ? CzamCharacter::kMirrored : CzamCharacter::kPlain);
            hidden->setVisible(true);
            ASSERT_EQ(looksOf(*hidden), looksOf(*whole));
            goOn();
            ASSERT_EQ(looksOf(*hidden), looksOf(*whole));
            ASSERT_EQ(looksOf(*kept), looksOf(*whole));
            // A part's looks changed since its frame: it is drawn from the parts as they were placed.
            placeWhole(*whole);
            ASSERT_EQ(paint(*painted), paint(*whole));
        }
    }
}

// A figure keeps its parts from one frame to any other of the same layers, as its motion comes round again or it
// starts another: left unlooked at for whole rounds of a motion whose hat follows the head of the frame before, it
// comes back to the frame that its parts were last placed for, and what it draws then, as parts and in pixels, is
// what a figure built whole at every frame draws, though the head before that frame is no longer the one that it was.
TEST_F(CharacterSprite, AFigureBackAtTheFrameItWasLastLookedAtDrawsWhatOneBuiltWholeDraws) {
    putHeadOnTop(anim::kIdle);
    const Ref<CzamCharacter> whole = CzamCharacter::figure(0, kOutfit, anim::kWalk);
    const Ref<CzamCharacter> kept = CzamCharacter::figure(0, kOutfit, anim::kWalk);
    for (CzamCharacter* figure : {whole.get(), kept.get()}) {
        figure->setPosition(kFeet);
        figure->goOneFrame();
        figure->setAnimation(anim::kIdle);
    }
    ASSERT_EQ(looksOf(*kept), looksOf(*whole));
    ASSERT_EQ(paint(*kept), paint(*whole));
    for (int round = 1; round <= 2; ++round) {
        for (int frame = 0; frame < length(anim::kIdle); ++frame) {
            // Noted as dressed anew, which changes no part's looks: its next frame is made anew.
            whole->setClothes(whole->getClothesInfo());
            for (CzamCharacter* figure : {whole.get(), kept.get()}) figure->goOneFrame();
        }
        ASSERT_EQ(looksOf(*kept), looksOf(*whole)) << "round " << round;
        ASSERT_EQ(paint(*kept), paint(*whole)) << "round " << round;
    }
}

// A figure drawn at every frame keeps what it made of the parts that did not move since: going on through its
// motions, standing still and facing either way, with a hat that a head drawn over the hair moves, it draws what a
// figure whose list is made anew at every frame draws.
TEST_F(CharacterSprite, AFigureDrawnAtEveryFrameDrawsWhatOneMadeAnewDoes) {
    putHeadOnTop(anim::kIdle);
    const Ref<CzamCharacter> drawn = CzamCharacter::figure(0, kOutfit, anim::kWalk);
    const Ref<CzamCharacter> anew = CzamCharacter::figure(0, kOutfit, anim::kWalk);
    for (CzamCharacter* figure : {drawn.get(), anew.get()}) figure->setPosition(kFeet);
    for (const int number : {anim::kIdle, anim::kWalk, -anim::kWalk, anim::kStretch, -anim::kIdle}) {
        for (CzamCharacter* figure : {drawn.get(), anew.get()}) figure->setAnimationById(number);
        for (int frame = 0; frame < 2 * length(std::abs(number)); ++frame) {
            // Noted as dressed anew, which changes no part's looks: its next frame is made anew.
            anew->setClothes(anew->getClothesInfo());
            for (CzamCharacter* figure : {drawn.get(), anew.get()}) figure->goOneFrame();
            ASSERT_EQ(paint(*drawn), paint(*anew)) << "motion " << number << ", frame " << frame;
        }
    }
}

// The first part of the figure's last frame that shows a picture of that kind.
CbaseSprite& partOfKind(const CzamCharacter& figure, int kind) {
    const auto found = std::ranges::find_if(figure.drawList(), [=](const CbaseSprite* sprite) {
        return sprite->getTextureInfo() && sprite->getTextureInfo()->kind == kind;
    });
    if (found == figure.drawList().end()) throw std::runtime_error("no part of that kind drawn");
    return **found;
}

// What a figure found of its parts as it placed them holds only until one of them changes its looks: a part hidden
// and shown again, or one that loses its picture and is given it again, between the frames of its motions, is drawn
// or left out just as by a figure that looks at every part at every frame.
TEST_F(CharacterSprite, APartThatHidesOrLosesItsPictureIsDrawnAsByAFigureThatLooksAtEveryPart) {
    constexpr int kFramesBetweenChanges = 3;
    using Change = void (*)(CzamCharacter&);
    const Change kChanges[] = {
        [](CzamCharacter& f) { partOfKind(f, part::kHead).setVisible(false); },
        [](CzamCharacter& f) { partOfKind(f, part::kHead).setVisible(true); },
        [](CzamCharacter& f) { f.drawList().front()->changeClotheAndRemoveResource(); },
        [](CzamCharacter& f) { f.prepareForRendering(0); },
        [](CzamCharacter& f) { partOfKind(f, part::kHair).changeClotheAndRemoveResource(); },
        [](CzamCharacter& f) { f.setSetClothes(kOutfit); },
    };
    const Ref<CzamCharacter> anew = CzamCharacter::figure(0, kOutfit, anim::kWalk);
    const Ref<CzamCharacter> kept = CzamCharacter::figure(0, kOutfit, anim::kWalk);
    for (CzamCharacter* figure : {anew.get(), kept.get()}) figure->setPosition(kFeet);
    int frame = 0;
    for (const int number : {anim::kWalk, anim::kIdle, -anim::kWalk, anim::kStretch}) {
        for (CzamCharacter* figure : {anew.get(), kept.get()}) figure->setAnimationById(number);
        for (const int end = frame + 2 * length(std::abs(number)); frame < end; ++frame) {
            SCOPED_TRACE(testing::Message() << "motion " << number << ", frame " << frame);
            if (frame % kFramesBetweenChanges == 0) {
                const Change change =
                    kChanges[static_cast<std::size_t>(frame / kFramesBetweenChanges) % std::size(kChanges)];
                for (CzamCharacter* figure : {anew.get(), kept.get()}) change(*figure);
            }
            placeWhole(*anew);
            for (CzamCharacter* figure : {anew.get(), kept.get()}) figure->goOneFrame();
            ASSERT_EQ(looksOf(*kept), looksOf(*anew));
            ASSERT_EQ(paint(*kept), paint(*anew));
        }
    }
}

TEST_F(CharacterSprite, AnItemBringsItsPairAndItsSubParts) {
    CzamCharacter* figure = CzamCharacter::figure(1, kOutfit);
    const CzamCharacter::Clothes& worn = figure->getClothesInfo();
    EXPECT_EQ(worn[kBackHair], 1);
    EXPECT_EQ(worn[kSleeve], 1);
    EXPECT_EQ(worn[kOtherSleeve], 1);
    EXPECT_EQ(depthOf(*figure, part::kFace, part::kBodyOfOtherSex), -1) << "a worn face replaces the body's";
    EXPECT_EQ(depthOf(*figure, part::kGlasses, 1), depthOf(*figure, part::kFace, 1) + 1);
    EXPECT_EQ(depthOf(*figure, part::kHat, 2), depthOf(*figure, part::kHair, 1) + 1);

    figure->setClothesWithSubParts(part::kTop, 999);
    EXPECT_EQ(worn[part::kTop], 1);
    figure->delClothesWithSubParts(kSleeve);
    EXPECT_EQ(worn[kSleeve] + worn[kOtherSleeve], 0);
}

TEST_F(CharacterSprite, APetInTheArmsHidesTheBabyAndAPetHasNoHumanBody) {
    constexpr int kHoldBaby = 260, kBabyHead = 33;
    CzamCharacter* clerk = CzamCharacter::figure(0, kOutfit, kHoldBaby);
    EXPECT_GE(depthOf(*clerk, kBabyHead, part::kBodyOfSex0), 0);
    clerk->holdPet(kCat);
    clerk->goOneFrame();
    EXPECT_EQ(depthOf(*clerk, kBabyHead, part::kBodyOfSex0), -1);

    CzamCharacter* pet = CzamCharacter::figure(0, {});
    pet->setContentNumber(CzamCharacter::kPetContent);
    pet->goOneFrame();
    EXPECT_EQ(pet->drawList().size(), 1u);
    EXPECT_EQ(depthOf(*pet, part::kShadow, part::kBodyOfSex0), 0);
}

TEST_F(CharacterSprite, TheTablesAskOnlyForClothesAndMotionsThatExist) {
    sandbox::loadTables();
    const auto expectDressed = [](int id, const ClothIds& clothes) {
        const CzamCharacter* figure = CzamCharacter::figure(0, clothes);
        for (int index = 0; index < std::ssize(clothes); ++index) {
            if (clothes[index] == 0) continue;
            EXPECT_EQ(figure->getClothesInfo()[ZamUtility::getClientPartsByPlistParts(index)], clothes[index]) << id;
        }
    };
    for (const NpcData* npc : NpcManager::getInstance()->getList()) expectDressed(npc->npc_id, npc->cloth);
    for (const OutNpcData* npc : OutNpcDataManager::getInstance()->getList())
        expectDressed(npc->npc_id, npc->npc_cloth);
    for (const PetData* pet : PetDataManager::getInstance()->getList()) {
        const auto* picture =
            CtextureManager::sharedCtextureManager()->getTextureInfoByKindType(part::kPet, pet->Pet_Feather);
        EXPECT_TRUE(pet->baby || picture) << pet->Pet_Id;
    }
    for (const TaskData* task : TaskManager::getInstance()->getList()) {
        for (int number : {task->ani.front(), task->help, task->helpfail, task->helpsuccess}) {
            EXPECT_NE(record(number).firstFrame, record(anim::kIdle).firstFrame) << task->task_num << ": " << number;
        }
    }
}

// The clerks are cats, and the dress shop sells them faces and hairstyles: whatever a clerk is given stays one cat,
// its head, the fur behind it and its tail of one coat, never a person's face or hair on a cat's body.
TEST_F(CharacterSprite, EveryFaceAndHairTheDressShopSellsLeavesAClerkOneCat) {
    sandbox::loadTables();
    constexpr int kFirstCoat = 101;
    const NpcData* clerk = NpcManager::getInstance()->getList().front();
    int tried = 0;
    for (const CharacItemsData* item : CharacItemsManager::getInstance()->getSortList()) {
        const int slot = ZamUtility::convertNumWithInput(item->Kind);
        if (!item->Block || (slot != part::kFace && slot != part::kHair)) continue;
        CzamCharacter* figure = CzamCharacter::figure(clerk->sex, clerk->cloth);
        figure->setClothesWithSubParts(slot, item->Type);
        const CzamCharacter::Clothes& worn = figure->getClothesInfo();
        EXPECT_EQ(worn[slot], item->Type) << item->ItemName << " is not drawn";
        EXPECT_GE(worn[part::kFace], kFirstCoat) << item->ItemName << " gives the clerk a person's face";
        EXPECT_EQ(worn[part::kOrnament], worn[part::kFace]) << item->ItemName;
        EXPECT_EQ(worn[kBackHair], worn[part::kFace]) << item->ItemName << " takes the tail of another";
        ++tried;
    }
    EXPECT_GT(tried, 0);
}

// A clerk's arms and legs are the fur of its coat wherever its clothes leave them bare, and its sleeves and trouser
// legs lie over the fur; a person's stay bare skin.
TEST_F(CharacterSprite, AClerksLimbsAreItsCoatsFurUnderItsSleeves) {
    sandbox::loadTables();
    constexpr std::array kLimbs{kArm, kOtherArm, kLeg, kOtherLeg};
    for (const NpcData* clerk : NpcManager::getInstance()->getList()) {
        const CzamCharacter* figure = CzamCharacter::figure(clerk->sex, clerk->cloth);
        const CzamCharacter::Clothes& worn = figure->getClothesInfo();
        const int coat = worn[part::kFace];
        for (int limb : kLimbs) EXPECT_EQ(worn[limb], coat) << clerk->npc_nm << " " << limb;

        const std::vector<CbaseSprite*>& drawn = figure->drawList();
        const auto typeAt = [&](std::size_t at) { return at < drawn.size() ? drawn[at]->getTextureInfo()->type : 0; };
        int furred = 0, over = 0;
        for (std::size_t at = 0; at < drawn.size(); ++at) {
            const _TEXTUREINFO& info = *drawn[at]->getTextureInfo();
            if (info.type == bodyOf(clerk->sex) && std::ranges::count(kLimbs, info.kind) > 0) {
                EXPECT_EQ(typeAt(at + 1), coat) << clerk->npc_nm << "'s skin shows on limb " << info.kind;
                ++furred;
            }
            if (info.kind == kSleeve || info.kind == kTrouserLeg) {
                EXPECT_EQ(typeAt(at - 1), coat) << clerk->npc_nm << "'s " << info.kind << " lies under the fur";
                ++over;
            }
        }
        EXPECT_EQ(furred, std::ssize(kLimbs)) << clerk->npc_nm;
        const int pairsWorn = (worn[kSleeve] > 0) + (worn[kTrouserLeg] > 0);
        EXPECT_EQ(over, 2 * pairsWorn) << clerk->npc_nm << "'s sleeves or trouser legs are not drawn";
    }
    for (const OutNpcData* person : OutNpcDataManager::getInstance()->getList()) {
        const CzamCharacter::Clothes& worn =
            CzamCharacter::figure(person->npc_sex, person->npc_cloth)->getClothesInfo();
        for (int limb : kLimbs) EXPECT_EQ(worn[limb], 0) << person->npc_id;
    }
}

// Whether a figure shows is kept from one ask to the next until its parts' looks change: through many frames of
// figures that walk, turn, change clothes, lose their pictures and hide, it answers as the whole draw list says.
TEST_F(CharacterSprite, AFigureIsDrawnExactlyWhileItShowsAPartWithItsPicture) {
    constexpr int kFigures = 6, kFrames = 240, kFramesBetweenChanges = 23;
    using Change = void (*)(CzamCharacter&);
    const Change kChanges[] = {
        [](CzamCharacter& f) { f.setAnimation(anim::kStretch, CzamCharacter::kMirrored); },
        [](CzamCharacter& f) { f.drawList().front()->changeClotheAndRemoveResource(); },
        [](CzamCharacter& f) { f.setSetClothes(kOtherOutfit); },
        [](CzamCharacter& f) { f.setVisible(!f.isVisible()); },
        [](CzamCharacter& f) {
            for (CbaseSprite* part : f.drawList()) part->changeClotheAndRemoveResource();
        },
        [](CzamCharacter& f) { f.delClothesWithSubParts(part::kHat); },
        [](CzamCharacter& f) { f.setSetClothes(kOutfit); },
        [](CzamCharacter& f) { f.setAnimation(anim::kWalk); },
    };
    const auto wholly = [](const CzamCharacter& figure) {
        return figure.isVisible() && std::ranges::any_of(figure.drawList(), &CbaseSprite::isReady);
    };
    std::vector<CzamCharacter*> crowd;
    for (int i = 0; i < kFigures; ++i) crowd.push_back(CzamCharacter::figure(i % 2, i % 3 ? kOutfit : kOtherOutfit));
    int drawn = 0, notDrawn = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int i = 0; i < kFigures; ++i) {
            CzamCharacter& figure = *crowd[static_cast<std::size_t>(i)];
            SCOPED_TRACE(testing::Message() << "figure " << i << ", frame " << frame);
            ASSERT_EQ(figure.isDrawn(), wholly(figure));
            if ((frame + 7 * i) % kFramesBetweenChanges == 0 && !figure.drawList().empty()) {
                kChanges[static_cast<std::size_t>(frame / kFramesBetweenChanges + i) % std::size(kChanges)](figure);
                ASSERT_EQ(figure.isDrawn(), wholly(figure)) << "changed";
            }
            figure.goOneFrame();
            ASSERT_EQ(figure.isDrawn(), wholly(figure)) << "placed";
            ++(wholly(figure) ? drawn : notDrawn);
        }
    }
    EXPECT_GT(drawn, 0);
    EXPECT_GT(notDrawn, 0);
}

}  // namespace

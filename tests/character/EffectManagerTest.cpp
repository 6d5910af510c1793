#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Settings.h"
#include "game/character/effect/Effect.h"
#include "game/character/effect/EffectManager.h"
#include "game/core/Layers.h"
#include "game/core/ZamSoundManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/scene/GameScene.h"
#include "tests/support/BakedTables.h"
#include "tests/support/Sandbox.h"

namespace {

// The game layer over its map layer, with sound on a silent device, so that each effect played is counted.
class Effects : public testing::Test {
protected:
    Effects() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        opened = engine::audio().open();
        settings().setBool(kOptionSoundEffect, true);
        sandbox::loadTables();
        sandbox::installPatched({"/Sound"});
        engine::Scene* scene = sandbox::showScene();
        scene->addChild(makeRef<Layer>(), 0, tag::kMapLayer);
        scene->addChild(game, 0, tag::kGameLayer);
        game->initVariable();
        EXPECT_TRUE(opened);
        effects = EffectManager::sharedMng();
    }

    // Sound effects that the action played.
    template <class Action>
    static int soundsOf(Action action) {
        ZamSoundManager& sounds = *ZamSoundManager::sharedData();
        sounds.PlaySoundEffecIdx(Sound::Tap, true);
        const int before = ZamGameData::sharedData()->m_lastSoundEffectId;
        action();
        sounds.PlaySoundEffecIdx(Sound::Tap, true);
        return ZamGameData::sharedData()->m_lastSoundEffectId - before - 1;
    }

    bool opened = false;
    Ref<GameScene> game = makeRef<GameScene>();
    EffectManager* effects = nullptr;
};

// The stored switch of the effects holds from the moment it is set, however often effects played before.
TEST_F(Effects, SoundsFollowTheSwitchOfTheEffectsAsItChanges) {
    ZamSoundManager& sounds = *ZamSoundManager::sharedData();
    int& last = ZamGameData::sharedData()->m_lastSoundEffectId;
    for (const bool on : {true, false, false, true, false, true}) {
        settings().setBool(kOptionSoundEffect, on);
        for (int play = 0; play < 3; ++play) {
            last = -1;
            sounds.PlaySoundEffecIdx(play == 1 ? Sound::Door : Sound::Tap, true);
            EXPECT_EQ(last > 0, on) << "play " << play;
        }
    }
}

// Each effect plays its own file, the one before it kept or not.
TEST_F(Effects, EachSoundPlaysItsOwnFile) {
    ZamSoundManager& sounds = *ZamSoundManager::sharedData();
    int& last = ZamGameData::sharedData()->m_lastSoundEffectId;
    const SoundData* door = SoundManager::getInstance()->getItemByID(static_cast<int>(Sound::Door));
    ASSERT_NE(door, nullptr);
    std::filesystem::remove(files().filesDirectory() + door->effect);
    for (const Sound sound : {Sound::Tap, Sound::Door, Sound::Tap, Sound::Door}) {
        last = -1;
        sounds.PlaySoundEffecIdx(sound, true);
        EXPECT_EQ(last > 0, sound == Sound::Tap) << static_cast<int>(sound);
    }
}

// A quiz present falls silently among the other presents whatever its type, so that one tap claims them all; a type
// that the game has no picture for falls as a heart, but not with the heart's sound nor among the other drops.
TEST_F(Effects, EveryQuizPresentFallsSilentlyAmongThePresents) {
    const struct {
        int type;
        EffectKind looks;
    } cases[] = {{15, EffectKind::FirstQuiz}, {17, EffectKind{18}},    {19, EffectKind::LastQuiz},
                 {3, EffectKind::Heart},      {20, EffectKind::Heart}, {-1, EffectKind::Heart}};
    for (const auto& [type, looks] : cases) {
        EffectAction* present = nullptr;
        EXPECT_EQ(soundsOf([&] { present = effects->addEffectActionQuiz(game, 40, {300, 300}, {}, type); }), 0) << type;
        ASSERT_NE(present, nullptr) << type;
        EXPECT_EQ(present->kind(), looks) << type;
        EXPECT_EQ(effects->quizDrops().back(), present) << type;
    }
    EXPECT_EQ(effects->quizDrops().size(), std::size(cases));

    EffectAction* heart = nullptr;
    EXPECT_EQ(soundsOf([&] { heart = effects->addEffectActionHeart(game, 3, {300, 300}, {}); }), 1);
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(effects->quizDrops().size(), std::size(cases));
}

// Two rewards collected side by side let their values rise one above the other, not one through the other; the first
// keeps its place, and one that starts elsewhere keeps its own; so does one that would start on a HUD's button.
TEST_F(Effects, AValueStartsARowAboveOneThatRisesWhereItWouldStart) {
    constexpr Point kHeart{200, 100};
    constexpr Point kGold{250, 100};  // the value beside it reaches past the icon
    constexpr Point kFarAway{500, 300};
    // The icon is the first picture that the value adds.
    const auto iconOfNext = [this](auto add) {
        std::vector<const Node*> before;
        for (const Ref<Node>& child : game->getChildren()) before.push_back(child.get());
        add();
        for (const Ref<Node>& child : game->getChildren()) {
            if (std::ranges::find(before, child.get()) == before.end()) return child->getPosition();
        }
        ADD_FAILURE() << "no picture added";
        return Point{};
    };
    EXPECT_EQ(iconOfNext([&] { effects->addEffectHeart(game, 1, kHeart); }), kHeart);
    const Point gold = iconOfNext([&] { effects->addEffectGold(game, 70, kGold); });
    EXPECT_EQ(gold.x, kGold.x);
    EXPECT_GT(gold.y, kGold.y);
    EXPECT_EQ(iconOfNext([&] { effects->addEffectCash(game, 5, kFarAway); }), kFarAway);

    // A HUD's button where a value would start holds it up as a value rising there does; one beside it does not.
    constexpr Point kOnTheButton{100, 30};
    constexpr Rect kButton{80, 5, 48, 52};
    EffectManager::startClearOf(std::vector<Rect>{kButton});
    const Point overTheButton = iconOfNext([&] { effects->addEffectExp(game, 3, kOnTheButton); });
    EXPECT_EQ(overTheButton.x, kOnTheButton.x);
    EXPECT_GT(overTheButton.y, kButton.top());
    EXPECT_EQ(iconOfNext([&] { effects->addEffectExp(game, 3, {300, 30}); }), Point(300, 30));
    EffectManager::startClearOf({});
}

// A value rising, a drop waiting and an icon flying under a window show only while no window covers any of them, so
// that none is seen cut at a window's edge; each comes back whole when the window closes.
TEST_F(Effects, AnEffectShowsOnlyWhileNoWindowCoversAnyOfIt) {
    Node* map = game->getLayerMap();
    ASSERT_NE(map, nullptr);
    const struct {
        const char* what;
        Node* layer;
        std::function<void()> add;
        std::size_t parts;
    } effectsShown[] = {
        {"a rising value", game.get(),
         [&] {
             effects->addEffectExp(game, 5, {200, 100});
         },
         3},  // icon, sign, digit
        {"a drop", map,
         [&] {
             effects->addEffectActionMtrl(game, 2, {200, 100}, {});
         },
         1},
        {"a flying icon", game.get(),
         [&] {
             effects->addEffectActionMoveCash(2, {200, 100});
         },
         1},
    };
    for (const auto& [effect, layer, add, parts] : effectsShown) {
        SCOPED_TRACE(effect);
        std::vector<const Node*> before;
        for (const Ref<Node>& child : layer->getChildren()) before.push_back(child.get());
        add();
        std::vector<const Node*> drawn;
        for (const Ref<Node>& child : layer->getChildren()) {
            if (std::ranges::find(before, child.get()) == before.end()) drawn.push_back(child.get());
        }
        ASSERT_EQ(drawn.size(), parts);
        const auto shows = [&] { return std::ranges::all_of(drawn, &Node::isVisible); };
        const auto hides = [&] { return std::ranges::none_of(drawn, &Node::isVisible); };
        const Rect kIcon = layer->nodeToWorld().apply(drawn.front()->boundingBox());
        const struct {
            const char* what;
            std::vector<Rect> windows;
            bool shown;
        } cases[] = {
            {"no window", {}, true},
            {"a window beside it", {{kIcon.x - 300, kIcon.y, 250, 200}}, true},
            {"a window whose bottom edge cuts its icon", {{0, kIcon.y + kIcon.height / 2, 640, 200}}, false},
            {"one window of two over it", {{500, 300, 100, 50}, {kIcon.x + 4, 0, 60, kIcon.y + 4}}, false},
            {"a window touching its edge only", {{0, kIcon.top(), 640, 100}}, true},
            {"the window closed again", {}, true},
        };
        for (const auto& [what, windows, shown] : cases) {
            SCOPED_TRACE(what);
            EffectManager::showClearOf(windows);
            EXPECT_TRUE(shown ? shows() : hides());
        }
    }
}

// A gold key kept unseen during a visit stays unseen with no window open, and shows again when it is let be seen.
TEST_F(Effects, AKeyKeptUnseenStaysSoWithNoWindowOpen) {
    EffectAction* key = effects->addEffectActionGoldKey(game, 1, {200, 100}, {}, false);
    ASSERT_NE(key, nullptr);
    effects->setGoldKeyVisible(false);
    EffectManager::showClearOf({});
    EXPECT_FALSE(key->sprite()->isVisible());
    effects->setGoldKeyVisible(true);
    EffectManager::showClearOf({});
    EXPECT_TRUE(key->sprite()->isVisible());
}

TEST(FloatingValues, StartWholeRowsUpUntilClearOfWhatRises) {
    constexpr Rect kValue{100, 100, 80, 30};
    const struct {
        const char* what;
        std::vector<Rect> risen;
        float lift;
    } cases[] = {
        {"nothing rises", {}, 0},
        {"one beside it", {{180, 100, 80, 30}}, 0},
        {"one that touches its margin", {{178.5f, 100, 80, 30}}, 0},
        {"one that it would cover in part", {{150, 100, 80, 30}}, 30},
        {"the row above taken too", {{100, 100, 80, 30}, {120, 130, 80, 30}}, 60},
        {"one a row above only", {{100, 130, 80, 30}}, 0},
        {"no row within reach clear", {{100, 100, 80, 130}}, 0},
    };
    for (const auto& [what, risen, lift] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(Effect::liftClearOf(kValue, risen), lift);
    }
}

// Each floating value lays out its icon, sign and digits from the point it rises at, in its own set of glyphs.
TEST(FloatingValues, PutSignAndDigitsInTheirOwnGlyphs) {
    struct Case {
        const char* what;
        void (Effect::*init)(Node*, int, Point);
        int amount;
        const char* sign;
        Point signAt;
        std::vector<std::pair<const char*, float>> digits;  // picture and left edge
    };
    constexpr Point kAt{100, 200};
    const Case cases[] = {
        {"gold",
         &Effect::InitEffectGold,
         1234,
         "Image_Drop/num_plus",
         {130, 200},
         {{"Image_Drop/num_1", 130}, {"Image_Drop/num_2", 150}, {"Image_Drop/num_3", 170}, {"Image_Drop/num_4", 190}}},
        {"popularity lost",
         &Effect::InitEffectPop,
         -3,
         "Image_Drop/num_minus",
         {130, 200},
         {{"Image_Drop/num_3", 130}}},
        {"cat-event points",
         &Effect::InitEffectEventPoint,
         12,
         "Image_Common/text_cash_plus",
         {92, 180},
         {{"Image_Common/text_cash_1", 96}, {"Image_Common/text_cash_2", 108}}},
        {"one cat-event point",
         &Effect::InitEffectEventPoint,
         5,
         "Image_Common/text_cash_plus",
         {96, 180},
         {{"Image_Common/text_cash_5", 100}}},
    };
    const auto picture = [](const Node& node) {
        const Texture* texture = static_cast<const Sprite&>(node).getTexture();
        return texture ? texture->name() : std::string();
    };
    for (const Case& test : cases) {
        const Ref<Layer> layer = makeRef<Layer>();
        const Ref<Effect> value = makeRef<Effect>();
        (value.get()->*test.init)(layer, test.amount, kAt);
        const auto& sprites = layer->getChildren();
        ASSERT_EQ(sprites.size(), 2 + test.digits.size()) << test.what;
        EXPECT_EQ(sprites[0]->getPosition(), kAt) << test.what;
        EXPECT_THAT(picture(*sprites[1]), testing::HasSubstr(test.sign)) << test.what;
        EXPECT_EQ(sprites[1]->getPosition(), test.signAt) << test.what;
        for (std::size_t digit = 0; digit < test.digits.size(); ++digit) {
            const auto& [glyph, left] = test.digits[digit];
            EXPECT_THAT(picture(*sprites[2 + digit]), testing::HasSubstr(glyph)) << test.what << " " << digit;
            EXPECT_EQ(sprites[2 + digit]->getPosition().x, left) << test.what << " " << digit;
        }
    }

    const Ref<Layer> layer = makeRef<Layer>();
    const Ref<Effect> star = makeRef<Effect>();
    star->InitEffectEventMtrl(layer, 7, kAt, StarGrade::Gold);
    ASSERT_EQ(layer->getChildren().size(), 3u);
    EXPECT_THAT(picture(*layer->getChildren()[1]), testing::HasSubstr("Image_Drop/num_plus"));
    EXPECT_THAT(picture(*layer->getChildren()[2]), testing::HasSubstr("Image_Drop/num_7"));
}

}  // namespace

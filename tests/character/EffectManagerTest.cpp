#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Settings.h"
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

}  // namespace

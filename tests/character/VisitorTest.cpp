/*
 * Puts passers-by through a single AI step each and checks what that step leaves in shared state.
 * The fixture shows a scene with a map layer and the game layer; a test then adds visitors through
 * the game, sets their AI state by hand and calls ProcessAI once. Results are read from what
 * outlives a visitor, the waiting motion in NpcAI and the unbooked rewards in EffectManager, so a
 * test has to set or release these before the step it checks.
 */
#include <gtest/gtest.h>

#include "game/character/GCharacterManager.h"
#include "game/character/behaviour/NpcAI.h"
#include "game/character/effect/EffectManager.h"
#include "game/core/Layers.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/player/ZamRuleData.h"
#include "game/data/world/OutNpcDataManager.h"
#include "game/scene/GameScene.h"
#include "tests/character/CharacterContent.h"
#include "tests/support/BakedTables.h"
#include "tests/support/Sandbox.h"

namespace {

// The game layer over its map layer, with the sample passers-by.
class Visitors : public testing::Test {
protected:
    Visitors() {
        sandbox::loadTables();
        installCharacterContent();
        engine::Scene* scene = sandbox::showScene();
        scene->addChild(makeRef<Layer>(), 0, tag::kMapLayer);
        scene->addChild(game, 0, tag::kGameLayer);
        game->initVariable();
    }

    GCharacter& addPasserby(const OutNpcData& record) {
        GCharacter* visitor = game->getM_charManager()->getM_character(
            game->addPlayer(PeopleType::Passerby, 0, 54, record.npc_sex, 0, 0));
        EXPECT_NE(visitor, nullptr);
        visitor->setM_passerbyId(record.npc_id);
        visitor->setM_passerbyType(passerby::kWalking);
        return *visitor;
    }

    // Initialised before the constructor's body, so the game object exists before the tables are
    // loaded; initVariable waits until they are and both layers are in the scene.
    Ref<GameScene> game = makeRef<GameScene>();
};

// A passer-by that leaves the map hands its standing motion on to whoever idles next, as one that stops does.
TEST_F(Visitors, ALeavingPasserbyHandsOnItsStandingMotion) {
    // The record is drawn at random, so its motion is first checked to differ from 3425; were they
    // equal, the final comparison would hold with nothing handed on.
    const OutNpcData* record = OutNpcDataManager::getInstance()->getRandomMoveOutNcp();
    ASSERT_NE(record, nullptr);
    constexpr int kSomeoneElsesMotion = 3425;
    ASSERT_NE(record->npc_aninum, kSomeoneElsesMotion);

    GCharacter& visitor = addPasserby(*record);
    NpcAI::m_Wait_Ani_id = kSomeoneElsesMotion;
    visitor.setM_AIState(AIStep::VisitorLeave);
    visitor.getBehaviour()->ProcessAI(visitor);
    EXPECT_EQ(NpcAI::m_Wait_Ani_id, record->npc_aninum);

    // The index is read while the visitor still exists, since characterDelete empties its slot and
    // the reference must not be used after that.
    const int index = visitor.getM_chaIndex();
    game->characterDelete();
    EXPECT_EQ(game->getM_charManager()->getM_character(index), nullptr);
}

// The rates of gold, experience and material split a roll of 0 to 99; whatever the rates leave over pays gold.
// The material bonus counts only while the angel wings run.
TEST_F(Visitors, AHelpedPasserbyPaysByTheRewardRates) {
    using enum EffectKind;
    constexpr std::int64_t kNow = 900'000'000, kNoWings = 0, kWingsEnded = kNow - 1, kWingsRun = kNow + 3600;
    // With rates 30, 0, 0, 70 and no wings, thirty rolls in a hundred are gold's own and the other
    // seventy fall to a bonus that does not count, so gold is paid whatever the roll.
    const struct {
        std::array<int, 4> rates;
        std::int64_t wingsEnd;
        std::vector<EffectKind> paid;
    } cases[] = {{{0, 0, 0, 0}, kNoWings, {Gold}},
                 {{100, 0, 0, 0}, kNoWings, {Gold}},
                 {{0, 100, 0, 0}, kNoWings, {Exp}},
                 {{0, 0, 100, 0}, kNoWings, {FurnitureMaterial, CatMaterial}},
                 {{30, 0, 0, 70}, kNoWings, {Gold}},
                 {{0, 0, 0, 100}, kWingsEnded, {Gold}},
                 {{0, 0, 0, 100}, kWingsRun, {FurnitureMaterial, CatMaterial}}};
    ZamRuleData& rules = *ZamRuleData::sharedData();
    rules.out_npc_reward_exp = 5;
    const OutNpcData* record = OutNpcDataManager::getInstance()->getRandomMoveOutNcp();
    ASSERT_NE(record, nullptr);
    ZamGameData& player = *ZamGameData::sharedData();
    player.m_serverTotalSec = kNow;
    for (const auto& [rates, wingsEnd, paid] : cases) {
        rules.out_npc_reward_rate = rates;
        player.setM_remainWing(wingsEnd);
        for (int visitor = 0; visitor < 10; ++visitor) {
            // Drops the rewards of the visitor before, which would otherwise still count as
            // unbooked and pass for this one's.
            EffectManager::releaseSharedMng();
            GCharacter& helped = addPasserby(*record);
            helped.setM_AIState(AIStep::PasserbyHelped);
            helped.getBehaviour()->ProcessAI(helped);
            const auto isPaid = [](EffectKind kind) { return EffectManager::unbooked(kind) > 0; };
            EXPECT_TRUE(std::ranges::any_of(paid, isPaid))
                << rates[0] << " " << rates[1] << " " << rates[2] << " " << wingsEnd;
            for (EffectKind other : {Gold, Exp, FurnitureMaterial, CatMaterial}) {
                if (std::ranges::count(paid, other) == 0) EXPECT_FALSE(isPaid(other)) << static_cast<int>(other);
            }
        }
    }
}

}  // namespace

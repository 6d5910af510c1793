/*
 * Answers questions about the shown place and the current game mode by reading the shared game
 * data and the game scene afresh on each call, so no state is kept here.
 */
#include "game/map/MapContext.h"

#include "game/core/ZamUtility.h"
#include "game/data/player/ZamGameData.h"
#include "game/scene/GameScene.h"

namespace mapcontext {
namespace {

// Takes the getter as a member pointer so that the missing-scene check, which yields false, is
// written once.
bool sceneSays(bool (GameScene::*flag)() const) {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    return scene && (scene->*flag)();
}

}  // namespace

Place shownPlace() { return ZamGameData::sharedData()->m_place; }

int recentOpenRoom() { return ZamGameData::sharedData()->getM_recentOpenRoom(); }

bool isVisiting() { return sceneSays(&GameScene::isVisiting); }

bool isDecorating() {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    return scene && scene->getGameState() == GameState::Decorating;
}

bool isInteriorMode() { return sceneSays(&GameScene::getM_isInteriorMode); }

bool isRelocateMode() { return sceneSays(&GameScene::getM_isRelocateMode); }

}  // namespace mapcontext

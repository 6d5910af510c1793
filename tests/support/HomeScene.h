// The sample home drawn in a game scene with its HUD, as the game shows it.
#pragma once

#include "game/core/Layers.h"
#include "game/scene/GameScene.h"
#include "tests/character/CharacterContent.h"
#include "tests/support/MapFixture.h"

namespace sandbox {

inline void showHomeScene(GameScene& game) {
    loadTables();
    installPatched({"/Tile", "/Furniture"});
    installCharacterContent();
    engine::Scene* scene = showScene();
    scene->addChild(makeRef<Layer>(), 0, tag::kMapLayer);
    scene->addChild(&game, 0, tag::kGameLayer);
    ZamGameData::sharedData()->setM_recentOpenRoom(8);
    game.init();
    game.initVariable();
    loadSampleHome(*CIsometricMap::sharedMap());
}

}  // namespace sandbox

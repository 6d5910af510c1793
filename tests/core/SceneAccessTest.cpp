#include <gtest/gtest.h>

#include "game/core/Layers.h"
#include "game/core/ZamUtility.h"
#include "game/scene/GameScene.h"
#include "tests/support/Sandbox.h"

// The game layer is found again after each change of the scene's children: a layer of another kind under its tag, the
// first of two children with the tag, one that left, and a new game layer in the place of one that died.
TEST(SceneAccess, TheGameLayerIsTheRunningScenesChildWithItsTagWhateverCameAndWent) {
    Scene* scene = sandbox::showScene();
    Ref<GameScene> first = makeRef<GameScene>();
    const Ref<Layer> plain = makeRef<Layer>();
    enum Expect { None, First, Second };
    Ref<GameScene> second;
    const struct {
        const char* what;
        void (*change)(Scene&, Ref<GameScene>&, Ref<GameScene>&, const Ref<Layer>&);
        Expect found;
    } kSteps[] = {
        {"nothing under the tag", [](Scene&, Ref<GameScene>&, Ref<GameScene>&, const Ref<Layer>&) {}, None},
        {"a game layer",
         [](Scene& s, Ref<GameScene>& a, Ref<GameScene>&, const Ref<Layer>&) { s.addChild(a, 0, tag::kGameLayer); },
         First},
        {"a plain layer before it under the same tag",
         [](Scene& s, Ref<GameScene>&, Ref<GameScene>&, const Ref<Layer>& p) { s.addChild(p, -1, tag::kGameLayer); },
         None},
        {"the plain layer gone",
         [](Scene&, Ref<GameScene>&, Ref<GameScene>&, const Ref<Layer>& p) { p->removeFromParent(); }, First},
        {"the game layer gone",
         [](Scene&, Ref<GameScene>& a, Ref<GameScene>&, const Ref<Layer>&) { a->removeFromParent(); }, None},
        {"the plain layer alone",
         [](Scene& s, Ref<GameScene>&, Ref<GameScene>&, const Ref<Layer>& p) { s.addChild(p, 0, tag::kGameLayer); },
         None},
        {"the first dead and a new one in the plain layer's place",
         [](Scene& s, Ref<GameScene>& a, Ref<GameScene>& b, const Ref<Layer>& p) {
             a.reset();
             p->removeFromParent();
             b = makeRef<GameScene>();
             s.addChild(b, 0, tag::kGameLayer);
         },
         Second},
    };
    for (const auto& step : kSteps) {
        step.change(*scene, first, second, plain);
        GameScene* const expected = step.found == First ? first.get() : step.found == Second ? second.get() : nullptr;
        EXPECT_EQ(ZamUtility::getGameScenePtr(), expected) << step.what;
    }
}

#include <gtest/gtest.h>

#include <random>

#include "game/app/title/MenuScene.h"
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

// What the lookups answer stands only while the same scene runs with the same children: over many changes of the
// running scene's children, of their tags and of the running scene itself, each lookup, asked one after another, gives
// what a plain look at the running scene's children gives.
TEST(SceneAccess, EveryLookupFollowsEveryChangeOfTheScenesChildren) {
    std::mt19937 chance(5);
    const auto below = [&](std::size_t end) { return static_cast<std::size_t>(chance() % end); };
    constexpr int kTags[] = {tag::kGameLayer, tag::kTitleLayer, 7};
    const auto makeChild = [&]() -> Node* {
        switch (below(3)) {
            case 0: return make<GameScene>();
            case 1: return make<Layer>();
            default: return make<Node>();
        }
    };
    Scene* scene = sandbox::showScene();
    for (int change = 0; change < 400; ++change) {
        const auto& children = scene->getChildren();
        switch (below(5)) {
            case 0:
            case 1: scene->addChild(makeChild(), static_cast<int>(below(3)) - 1, kTags[below(3)]); break;
            case 2:
                if (!children.empty()) scene->removeChild(children[below(children.size())]);
                break;
            case 3:
                if (!children.empty()) children[below(children.size())]->setTag(kTags[below(3)]);
                break;
            case 4:
                if (!children.empty()) scene->reorderChild(children[below(children.size())], -1);
                break;
            default: break;
        }
        if (change % 50 == 49) scene = sandbox::showScene();
        const auto plainly = [&](int tag) { return director().getRunningScene()->childByTag(tag); };
        for (int ask = 0; ask < 2; ++ask) {
            EXPECT_EQ(ZamUtility::getGameScenePtr(), dynamic_cast<GameScene*>(plainly(tag::kGameLayer)))
                << "change " << change;
            EXPECT_EQ(ZamUtility::getGameLayer(), plainly(tag::kGameLayer)) << "change " << change;
            EXPECT_EQ(ZamUtility::getMenuScene(), dynamic_cast<MenuScene*>(plainly(tag::kTitleLayer)))
                << "change " << change;
        }
    }
}

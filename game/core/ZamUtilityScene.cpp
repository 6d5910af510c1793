#include "game/app/title/MenuScene.h"
#include "game/core/ZamUtility.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"

namespace {

// What a lookup of the running scene's child with a tag found, when it is a T.
template <class T>
struct Found {
    Weak<const Node> scene;
    std::uint32_t childListChanges = 0;
    int tag = kNoTag;
    T* child = nullptr;
};
template <class T>
Found<T> found;

template <class T>
[[gnu::noinline]] T* findSceneChild(const Scene& scene, int tag) {
    found<T> = {&scene, scene.childListChanges(), tag, scene.childByTag<T>(tag)};
    return found<T>.child;
}

// The running scene's child with the tag, when it is a T. Every character asks for the game layer several times a
// frame, and the scene's children change only as screens open and close: what was found stands while the same scene
// runs with the same children.
template <class T>
T* sceneChild(int tag) {
    const Scene* scene = director().getRunningScene();
    if (!scene) return nullptr;
    const Found<T>& last = found<T>;
    if (last.tag == tag && last.childListChanges == scene->childListChanges() && last.scene.get() == scene)
        return last.child;
    return findSceneChild<T>(*scene, tag);
}

}  // namespace

GameScene* ZamUtility::getGameScenePtr() { return sceneChild<GameScene>(tag::kGameLayer); }

Node* ZamUtility::getGameLayer() { return sceneChild<Node>(tag::kGameLayer); }

MenuScene* ZamUtility::getMenuScene() { return sceneChild<MenuScene>(tag::kTitleLayer); }

bool ZamUtility::IsGamePlaying() {
    const GameScene* scene = getGameScenePtr();
    return scene && scene->getGameState() != GameState::Leaving;
}

GAME_POPUP_STATE ZamUtility::getGamePopupState() {
    const GameScene* scene = getGameScenePtr();
    return scene ? scene->getGamePopupState() : GAME_POPUP_STATE::None;
}

GAME_POPUP_STATE ZamUtility::getGameOldPopupState() {
    const GameScene* scene = getGameScenePtr();
    return scene ? scene->getGameOldPopupState() : GAME_POPUP_STATE::None;
}

void ZamUtility::setGamePopupState(GAME_POPUP_STATE state, bool updateHud, bool changeHud) {
    if (GameScene* scene = getGameScenePtr()) scene->setGamePopupState(state, updateHud, changeHud);
}

bool ZamUtility::isNetworkLocked() {
    const GameScene* scene = getGameScenePtr();
    return scene && scene->isNetworkLocked();
}

bool ZamUtility::isLoadingScreenShown() {
    const GameScene* scene = getGameScenePtr();
    return scene && scene->getGameUI() && scene->getGameUI()->isLoadingShown();
}

void ZamUtility::addTargetedDelegateSafely(TouchDelegate* delegate, int priority, bool swallows) {
    if (delegate) touchDispatcher().addTargetedDelegate(delegate, priority, swallows);
}

Size ZamUtility::getScreenSize() { return director().getWinSize(); }

Point ZamUtility::getPointCenterOfWindow() { return getScreenSize().center(); }

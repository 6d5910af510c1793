#include "game/app/title/MenuScene.h"
#include "game/core/ZamUtility.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"

namespace {

// The running scene's child with the tag, when it is a T. Every character asks for the game layer several times a
// frame, and a child stays of one kind for as long as it lives: its kind is checked once, when another child is found.
template <class T>
T* sceneChild(int tag) {
    const Scene* scene = director().getRunningScene();
    Node* child = scene ? scene->childByTag(tag) : nullptr;
    if (!child) return nullptr;
    static Weak<Node> checked;
    static T* asKind = nullptr;
    if (child != checked.get()) {
        checked = child;
        asKind = dynamic_cast<T*>(child);
    }
    return asKind;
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

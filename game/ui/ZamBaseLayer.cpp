#include "game/ui/ZamBaseLayer.h"

#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"

namespace {

/// The screens that the main menu's button leads to.
bool isMainMenuPanel(GAME_POPUP_STATE state) {
    using enum GAME_POPUP_STATE;
    return (state >= ClothesShop && state <= StyleGuide) ||
           isOneOf(state, {CollectItem, NewCharacter, DecoShopCategory, CatAlbum, CashShop, AngelWings,
                           SpecialFurniture, Training});
}

}  // namespace

void showScreen(Node* screen, GAME_POPUP_STATE state, int z, Entrance entrance) {
    switch (entrance) {
        case Entrance::None: break;
        case Entrance::PopIn: ZamUtility::setPopupAnimation(screen); break;
        case Entrance::FromRight: ZamUtility::MoveUiAnimation(screen, SlideIn::FromRight); break;
        case Entrance::FromLeft: ZamUtility::MoveUiAnimation(screen, SlideIn::FromLeft); break;
        case Entrance::FromBottom: ZamUtility::MoveUiAnimation(screen, SlideIn::FromBottom); break;
    }
    if (Node* gameLayer = ZamUtility::getGameLayer()) gameLayer->addChild(screen, z, tagOf(state));
}

GameSceneUI* gameHud() {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    return scene ? scene->getGameUI() : nullptr;
}

GAME_POPUP_STATE stateBelow(GAME_POPUP_STATE own) {
    const GAME_POPUP_STATE current = ZamUtility::getGamePopupState();
    return current == own ? ZamUtility::getGameOldPopupState() : current;
}

void restoreMainMenuTouches() {
    if (gameHud()) gameHud()->addMainMenuTouchDelegate();
}

ZamBaseLayer::~ZamBaseLayer() { ZamUtility::removeDownloadCallBack(this); }

bool ZamBaseLayer::init() {
    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->setCurrentPanel(this);
    return true;
}

void ZamBaseLayer::BackToGamePlay() {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene) return;
    scene->setCurrentPanel(nullptr);
    if (gameHud() && isMainMenuPanel(scene->getGamePopupState())) gameHud()->setMenuPressed(false);
}

void ZamBaseLayer::onEnter() {
    if (m_touches) takePanelTouches(*m_touches);
    Layer::onEnter();
}

void ZamBaseLayer::takePanelTouches(PanelTouches mode) {
    m_touches = mode;
    if (getParent()) ZamUtility::addTargetedDelegateSafely(this, touch_priority::kPanel, true);
}

void ZamBaseLayer::leaveScreen() {
    make<Array<>>()->add(this);  // whoever closed the screen may go on using it
    removeFromParent();
}

void ZamBaseLayer::closeTo(GAME_POPUP_STATE state) {
    leaveScreen();
    ZamUtility::setGamePopupState(state);
}

void ZamBaseLayer::closeToPlay() {
    ZamBaseLayer::BackToGamePlay();
    restoreMainMenuTouches();
    closeTo(GAME_POPUP_STATE::Play);
}

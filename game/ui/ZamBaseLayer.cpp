#include "game/ui/ZamBaseLayer.h"

#include <algorithm>

#include "game/core/NodeKind.h"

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

// A picture of one colour only: a sprite without a texture, which draws its colour, or one whose picture is a flat
// fill (as its file says, or sampled at its corners and its middle).
bool isFlatPicture(const Sprite& sprite, int& alpha) {
    const Texture* texture = sprite.getTexture();
    alpha = kOpaque;
    if (!texture) return true;
    if (const std::optional<Color> colour = texture->onlyColour()) {
        alpha = colour->a;
        return true;
    }
    if (!texture->mayBeOneColour()) return false;
    const Image& picture = texture->image();
    const Rect frame = sprite.getTextureRect();
    const auto at = [&](float x, float y) {
        return picture.pixel(static_cast<int>(std::min(x * kContentScale, static_cast<float>(picture.width - 1))),
                             static_cast<int>(std::min(y * kContentScale, static_cast<float>(picture.height - 1))));
    };
    const Color first = at(frame.x, frame.y);
    for (const Color other : {at(frame.right(), frame.y), at(frame.x, frame.top()), at(frame.right(), frame.top()),
                              at(frame.center().x, frame.center().y)}) {
        if (other != first) return false;
    }
    alpha = first.a;
    return true;
}

}  // namespace

// Whether a picture is flat is asked last: it needs the picture's pixels, and a packed picture that nothing has drawn
// yet would be unpacked for it.
bool isShade(const Node& node) {
    if (!node.isVisible() || node.getOpacity() == 0) return false;
    const Rect box = node.worldBox();
    if (!box.contains({}) || !box.contains({kWindowSize.width, kWindowSize.height})) return false;
    int alpha = kOpaque;
    const auto* sprite = asKind<Sprite>(node);
    if (!isKind<ColorLayer>(node) && !(sprite && isFlatPicture(*sprite, alpha))) return false;
    return alpha != 0 && alpha * node.getOpacity() < kOpaque * kOpaque;
}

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

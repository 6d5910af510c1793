/*
 * Puts a collection's button and two looping effects on the game scene and opens that collection
 * when the button is tapped. The three parts are children of the scene, not of this object, so
 * hiding and discarding them has to be done here by hand. Polling starts once all three exist and
 * acts on the button's selected state; closing stops it before the parts go.
 */
#include "game/screens/shop/UICollectIcon.h"

#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"

namespace {

constexpr const char* kPictures = "CH_UI_Resources/Image_Main_icon/";
constexpr const char* kDownloads = "/Icon_Resources/Image_Collection";
constexpr int kEffectColumns = 7;
constexpr int kEffectRows = 2;
constexpr float kEffectSeconds = 0.2f;
constexpr Point kEffectOffset{-36, -36};

}  // namespace

UICollectIcon::UICollectIcon(int collectionId, Point position) : m_id(collectionId), m_position(position) {
    takePanelTouches();
    LoadIconCompleted();
}

Sprite* UICollectIcon::addEffect(const char* file) {
    // The sheet is cut into 7 by 2 frames. Without frames or a scene the result is null, and
    // LoadIconCompleted can try again.
    const auto frames =
        SpriteFrame::grid(ZamUtility::initTexture(std::string(kPictures) + file), kEffectColumns, kEffectRows);
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (frames.empty() || !scene) return nullptr;
    auto* effect = make<Sprite>(frames.front().get());
    effect->setAnchorPoint(kAnchorBottomLeft);
    // The effect is held by its lower-left corner, so it is moved back from the icon's centre: an
    // icon at (200, 150) puts the corner at (164, 114).
    effect->setPosition(m_position + kEffectOffset);
    effect->runAction(act::forever(act::animate(frames, kEffectSeconds)));
    scene->addChild(effect, zorder::kPanel);
    return effect;
}

// Each part once; the collection's own picture replaces the general one when it is there, or once it arrives.
void UICollectIcon::LoadIconCompleted() {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene) return;
    // All parts share one z-order, so the order of adding decides what covers what: first effect,
    // button, second effect on top.
    if (!m_firstEffect) m_firstEffect = addEffect("collection_ani_1-hd.png");
    if (!m_icon) {
        m_icon = cUIButtonAction::createButton(std::string(kPictures) + "collecting_icon_1-hd.png");
        ZamUtility::setCenterAnchorPoint(m_icon);
        m_icon->setPosition(m_position);
        scene->addChild(m_icon, zorder::kPanel);
    }
    if (!m_secondEffect) m_secondEffect = addEffect("collection_ani_2-hd.png");
    // With a part missing there is no polling, so the icon does not react; a later call adds only
    // what is still absent.
    if (!m_firstEffect || !m_icon || !m_secondEffect) return;
    m_iconX = m_icon->getPosition().x;
    m_firstEffectX = m_firstEffect->getPosition().x;
    m_secondEffectX = m_secondEffect->getPosition().x;
    startPolling();
    loadOwnPicture();
}

void UICollectIcon::loadOwnPicture() {
    const std::string file = format("collecting_icon_%d-hd.png", m_id);
    // The file name is captured by value because this may run long after the function has
    // returned. By then the button may have been discarded, hence the test of m_icon.
    const auto apply = [this, file] {
        ZamUtility::removeDownloadCallBack(this);
        if (Texture* own = ZamUtility::initTexture(file, kDownloads); own && m_icon) m_icon->setTexture(own);
    };
    if (ZamUtility::isExistResourceFile(kDownloads, file, true, this, apply)) apply();
}

void UICollectIcon::setView(bool visible) {
    for (Node* part : std::initializer_list<Node*>{m_icon, m_firstEffect, m_secondEffect}) setShown(part, visible);
}

void UICollectIcon::loopCheckTouched(float) {
    GameSceneUI* hud = gameHud();
    if (!hud || hud->isFriendListShown() || ZamUtility::getGamePopupState() != GAME_POPUP_STATE::Play) {
        // A press is dropped while something else is in front, so that it does not open the
        // collection once play resumes.
        unselectButtons({m_icon});
        return;
    }
    if (!m_icon || !m_icon->isSelected()) return;
    // With the submenu open, the tap only closes it and gives the main menu its touches back;
    // opening the collection takes another tap.
    if (hud->isSubMenuOpen()) {
        hud->hideSubUI();
        hud->addMainMenuTouchDelegate();
        return;
    }
    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->onStartCollect(m_id);
}

void UICollectIcon::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    stopPolling();
    discard(m_icon);
    // The loop goes over the addresses of the members, so that discard works on the members
    // themselves and not on copies.
    for (Sprite** effect : {&m_firstEffect, &m_secondEffect}) {
        if (*effect) (*effect)->stopAllActions();
        discard(*effect);
    }
}

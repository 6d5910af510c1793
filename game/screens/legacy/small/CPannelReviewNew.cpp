/*
 * Holds the game in the review state while the popup is up and puts things back when it goes. The
 * constructor hides the quest menus, loads the layout, lays the shade and starts polling the two
 * buttons. Both buttons end in BackToGamePlay, which restores the earlier state, while the
 * destructor clears the shade and brings the quest menu back.
 */
#include "game/screens/legacy/small/CPannelReviewNew.h"

#include "game/data/quest/QuestBook.h"
#include "game/scene/GameScene.h"

namespace {

constexpr Color kShade{0, 0, 0, 128};

}  // namespace

// The earlier state is read in the initialiser list, before the body sets Review; read afterwards,
// closing would return to Review itself.
CPannelReviewNew::CPannelReviewNew() : m_stateBefore(ZamUtility::getGamePopupState()) {
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::Review);
    QuestBook::getInstance()->HideMenuQuest();
    QuestBook::getInstance()->HideMenuQuestDial();
    takePanelTouches();
    load("UI_Resources/Xml/popup_review.xml");
    Create_BG_Shadow();
    setPositionCenter();
    startPolling();
}

CPannelReviewNew::~CPannelReviewNew() {
    removeAllChildren();
    // The shade hangs on the game layer, so removeAllChildren does not reach it.
    if (Node* shade = m_shade.get()) {
        shade->setVisible(false);
        shade->removeFromParent();
    }
    // Not when the whole game is being taken down.
    if (ZamUtility::getGameScenePtr()) QuestBook::getInstance()->ShowMenuQuest(true);
}

void CPannelReviewNew::createControl(UIResource* resource) {
    if (resource->id == "btn_yes") m_yes = addButton(*resource, &CPannelReviewNew::onBtnYes);
    if (resource->id == "btn_no") m_no = addButton(*resource, &CPannelReviewNew::onBtnNo);
    if (resource->id == "balloon") m_balloon = addSprite(*resource);
}

void CPannelReviewNew::Create_BG_Shadow() {
    Node* gameLayer = ZamUtility::getGameLayer();
    if (!gameLayer) return;
    auto* shade = make<ColorLayer>(kShade);
    shade->setPosition({});
    gameLayer->addChild(shade, zorder::kBackdrop);
    m_shade = shade;
}

void CPannelReviewNew::onBtnYes() {
    ZamUtility::openStoreURL();
    BackToGamePlay();
}

void CPannelReviewNew::BackToGamePlay() {
    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->setGamePopupState(m_stateBefore, true, true);
    leaveScreen();
}

#include "game/screens/social/CPannelOrderCompleteR.h"

#include "game/core/ZamUtility.h"
#include "game/net/ZamSendData.h"
#include "game/scene/GameScene.h"
#include "game/screens/social/SocialWidgets.h"

using namespace orders;

namespace {
constexpr int kTutorialZ = 415;
}

void CPannelOrderCompleteR::open() {
    GameScene* scene = ZamUtility::getGameScenePtr();
    CPannelOrderCompleteR* panel = scene ? scene->orderPanels().toSend.get() : nullptr;
    if (!panel || panel->getParent()) return;
    coverHud();
    scene->setGamePopupState(GAME_POPUP_STATE::OrderSending);
    scene->addChild(panel, zorder::kPanel, tagOf(GAME_POPUP_STATE::OrderSending));
    panel->setOrderList(playerRecord().getM_orderListR());
    panel->showOrderComplete();
}

void CPannelOrderCompleteR::actOnAll() {
    ZamSendData::callConfirmCompleteReceive();
    std::vector<std::string> orderers;
    for (const PlistRow& order : listed()) {
        const std::string& orderer = ZamUtility::valueForKey("OrderUser", order);
        if (!orderer.empty()) orderers.push_back(orderer);
    }
    if (m_scene) m_scene->createRandomViralPoint(orderers, ViralKind::OrderReceived);
}

void CPannelOrderCompleteR::showTutorialBox(Point position, bool locked) {
    removeTutorialBox();
    if (Node* gameLayer = ZamUtility::getGameLayer())
        m_tutorialBox = addOrderImage(gameLayer, Folder::Tutorial, locked ? "box_lock4" : "box4", position,
                                      kAnchorCenter, kTutorialZ);
}

void CPannelOrderCompleteR::removeTutorialBox() {
    if (Sprite* box = m_tutorialBox.get()) box->removeFromParent();
    m_tutorialBox = nullptr;
}

#include "game/screens/social/CPannelOrderCompleteO.h"

#include "game/core/ZamUtility.h"
#include "game/net/ZamSendData.h"
#include "game/scene/GameScene.h"
#include "game/screens/social/SocialWidgets.h"

void CPannelOrderCompleteO::open() {
    GameScene* scene = ZamUtility::getGameScenePtr();
    CPannelOrderCompleteO* panel = scene ? scene->orderPanels().arrived.get() : nullptr;
    if (!panel || panel->getParent()) return;
    orders::coverHud();
    scene->setGamePopupState(GAME_POPUP_STATE::OrderArrival);
    scene->addChild(panel, zorder::kPanel, tagOf(GAME_POPUP_STATE::OrderArrival));
    panel->setOrderList(playerRecord().getM_orderListO());
    panel->showOrderReach();
}

void CPannelOrderCompleteO::actOnAll() {
    for (const PlistRow& order : listed()) {
        if (m_scene)
            m_scene->addItemToHangerWithLicenseNum(ZamUtility::valueForKeyInt("LicenseNum", order),
                                                   ZamUtility::valueForKeyInt("EA", order));
    }
    ZamSendData::callConfirmCompleteOrder();
}

/*
 * Builds what the popups about a collection set have in common from a layout script, and closes
 * them. The constructor has to load the layout before initCutScene runs, because the portrait
 * hangs on a sprite that createControl makes.
 */
#include "game/screens/shop/CollectionPopup.h"

#include "game/data/staff/NpcManager.h"
#include "game/scene/GameScene.h"
#include "game/screens/shop/ShopWidgets.h"

constexpr Point kPortraitPosition{154.5f, 181.5f};
constexpr float kPortraitScale = 0.5f;

CollectionPopup::CollectionPopup(const char* script) {
    takePanelTouches();
    loadCentered(script);
}

void CollectionPopup::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "confirmBtn") m_confirm = addButton(*resource, &CollectionPopup::onBtnConfirm);
    if (id == "rewardBtn") m_reward = addButton(*resource, &CollectionPopup::onBtnConfirm);
    if (id == "sp_cutscene") m_cutScene = addSprite(*resource);
    if (id == "sp_title") m_titleFrame = addSprite(*resource);
    if (id == "sp_text") m_textFrame = addSprite(*resource);
}

bool CollectionPopup::initCutScene(int npcId) {
    m_clerk = NpcManager::getInstance()->getItemByNpcID(npcId);
    // The popup is already closed to the game at this point and m_clerk is null, so a caller that
    // gets false must stop there.
    if (!m_clerk) {
        closeTo(GAME_POPUP_STATE::Play);
        return false;
    }
    auto* portrait = make<Sprite>(clerkPortrait(m_clerk->introduce_img));
    portrait->setScale(kPortraitScale);
    portrait->setPosition(kPortraitPosition);
    // A layout without sp_cutscene shows no portrait, yet the result is still true.
    if (m_cutScene) m_cutScene->addChild(portrait);
    return true;
}

void CollectionPopup::closeFor(GAME_POPUP_STATE state) {
    closeTo(state);
    if (GameScene* scene = ZamUtility::getGameScenePtr()) scene->allUserCreate();
}

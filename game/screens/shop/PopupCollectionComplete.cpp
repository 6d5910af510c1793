/*
 * Announces the set that the manager holds as completed and, on confirm, leads to the collection
 * screen of the clerk it rewards. initData has to follow the opening, since it sets up the clerk
 * that onBtnConfirm reads.
 */
#include "game/screens/shop/PopupCollectionComplete.h"

#include "game/data/items/CollectionSetManager.h"
#include "game/data/staff/NpcData.h"
#include "game/scene/GameScene.h"

void PopupCollectionComplete::showIfWaiting() {
    CollectionSetManager& sets = *CollectionSetManager::getInstance();
    const CollectionSetData* set = sets.getRewardSetID() != 0 ? sets.getItemByID(sets.getRewardSetID()) : nullptr;
    // Cleared even when no set was found for the id, so that a completion is announced at most
    // once.
    sets.setRewardSetID(0);
    if (!set) return;
    openScreen<PopupCollectionComplete>(GAME_POPUP_STATE::SystemMessage, zorder::kPopup, Entrance::PopIn)
        ->initData(set->rewardNpc);
}

void PopupCollectionComplete::initData(int npcId) {
    if (initCutScene(npcId) && m_textFrame)
        addLabel(m_textFrame, "恭喜你!\n得到了新的服裝!", {9, kWhite}, m_textFrame->getContentSize().center());
}

void PopupCollectionComplete::onBtnConfirm() {
    closeFor(GAME_POPUP_STATE::Play);
    if (GameScene* scene = ZamUtility::getGameScenePtr())
        scene->onStartCollectionSet(m_clerk->npc_id, static_cast<int>(eConditionType::Furniture), true);
}

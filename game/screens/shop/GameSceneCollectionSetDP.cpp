/*
 * Draws one condition of a collection set, either a piece of furniture or a clerk, and leads to
 * where it can be had. The constructor looks the condition up first, and createControl then takes
 * from the layout just the controls that suit its kind and state. The buttons act through the
 * collection screen, which they look up at the moment of the tap.
 */
#include "game/screens/shop/GameSceneCollectionSetDP.h"

#include "game/data/furniture/FurnituresManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/staff/NpcManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/UIMain.h"
#include "game/screens/shop/GameSceneCollectionSet.h"
#include "game/screens/shop/ShopWidgets.h"

constexpr TextStyle kNameText{6, {121, 69, 18}};
constexpr Point kFigurePosition{10, 3};

// May give null, so both handlers test it before use.
static GameSceneCollectionSet* screen() {
    return ZamUtility::findScreen<GameSceneCollectionSet>(GAME_POPUP_STATE::CollectionSet);
}

// The slot indexes the set's arrays unchecked; it must be from 0 to kCollectionConditions - 1. A
// rewarded set counts every condition as done, whatever its own flag says.
GameSceneCollectionSetDP::GameSceneCollectionSetDP(const CollectionSetData* set, int slot)
    : m_done(set->rewarded || set->done[slot]) {
    if (set->conditionType == eConditionType::Furniture)
        m_piece = FurnituresManager::getInstance()->getItemByID(set->conditions[slot]);
    else
        m_clerk = NpcManager::getInstance()->getItemByNpcID(set->conditions[slot]);
    load("UI_Resources/Xml/shop_collection_list.xml");
    startPolling();
}

void GameSceneCollectionSetDP::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    // The layout holds a frame for each grade and one is used: a clerk of grade 3 takes
    // sp_grade_3. Furniture has no clerk and so falls back to sp_grade_0.
    if (resource->indexIn("sp_grade_%d") == fieldOr(m_clerk, &NpcData::grade, 0)) {
        Sprite* frame = addSprite(*resource);
        if (frame && m_piece) addFurnitureIcon(frame, m_piece->ImgNum, frame->getContentSize().center());
        // A clerk's figure appears only once the condition is met; until then sp_shadow stands in.
        // A furniture icon shows in either case.
        if (m_clerk && m_done) addClerkFigure(frame, m_clerk->npc_id, kFigurePosition);
    }
    if (id == "sp_name") {
        const std::string name = m_piece ? m_piece->kind_name : fieldOr(m_clerk, &NpcData::npc_nm, "");
        if (Sprite* plate = addSprite(*resource)) addLabel(plate, name, kNameText, plate->getContentSize().center());
    }
    // A condition that is met needs neither silhouette nor buttons.
    if (m_done) return;
    if (m_clerk && id == "sp_shadow") addSprite(*resource);
    if (m_clerk && id == "btn_open") m_open = addButton(*resource, &GameSceneCollectionSetDP::onBtnOpen);
    if (m_piece) createBuyButton(*resource);
}

// One of two buttons is built. For a piece of level 7, a player at level 6 gets btn_lv with the
// text Lv07以上可購買, and at level 7 gets btn_buy without text.
void GameSceneCollectionSetDP::createBuyButton(const UIResource& resource) {
    const bool unlocked = ZamGameData::sharedData()->getM_level() >= m_piece->Level;
    if (resource.id != (unlocked ? "btn_buy" : "btn_lv")) return;
    m_buy = addButton(resource, unlocked ? "" : format("Lv%02d以上可購買", m_piece->Level), {9, kWhite},
                      &GameSceneCollectionSetDP::onBtnBuy);
}

void GameSceneCollectionSetDP::onBtnOpen() {
    // The switch discards this cell, so nothing may be done with its members after the call.
    if (screen()) screen()->changeTabByOpenBtn(m_clerk->npc_id);
}

void GameSceneCollectionSetDP::onBtnBuy() {
    GameScene* scene = ZamUtility::getGameScenePtr();
    // Tested before anything closes, so that a failed lookup leaves the player on the collection
    // screen.
    if (!screen() || !shopMainMenu()) return;
    screen()->BackToGamePlay();
    CollectionSetManager::getInstance()->setIsFurQuick(true);
    const int kind = static_cast<int>(m_piece->Kind);
    // Expansions and other furniture open their shop on this very piece, while the pet shop opens
    // without a selection.
    if (isExpandFur(m_piece->Kind))
        scene->onStartLifeShop(kind, m_piece->ObjectNum);
    else if (isPetFur(m_piece->Kind))
        scene->onStartPetShop(0, kNoSelection);
    else
        shopMainMenu()->ProcessBtnShopDeco(eDCSP_STATE::Shop, kind, m_piece->ObjectNum, true);
}

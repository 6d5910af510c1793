/*
 * Builds the cards of the life goods and the shop that lists them. `itemsOfTab` supplies the
 * pieces of a tab, and `admits` decides whether a piece may be taken where the player is, with a
 * message when the place or the zone forbids it.
 */
#include "game/furniture/shop/UILifeShop.h"

#include "game/data/furniture/FurnituresManager.h"
#include "game/data/world/RoomDataManager.h"
#include "game/furniture/shop/FurnitureCard.h"
#include "game/ui/PopupClever.h"

void UILifeShopDP::loadSprite() {
    constexpr Point kIconPosition{64, 142.5};
    if (!beginLoading()) return;
    build(kScript);
    addEarnings();
    addFurnitureIcon(this, m_item.ImgNum, kIconPosition);
}

UILifeShop::UILifeShop(int, int objectNumber)
    : SupplyShop(GAME_POPUP_STATE::LifeShop, {"tab_home", "tab_office"}, objectNumber) {
    // A player anywhere but at home starts on the office tab.
    const tLifeShop tab = ZamGameData::sharedData()->m_place == Place::Home ? tLifeShop::Home : tLifeShop::Office;
    build("UI_Resources/Xml/shop_life.xml", static_cast<int>(tab));
}

std::vector<const FurnitureData*> UILifeShop::itemsOfTab(int tab) const {
    return FurnituresManager::getInstance()->getListByLifeItems(tab);
}

bool UILifeShop::admits(const FurnitureData& item) const {
    if (furniture_card::isLocked(item)) return false;
    const ZamGameData* player = ZamGameData::sharedData();
    // A piece that belongs to `Place::Any` passes here in both places.
    if (const Place belongs = lifeGoodsPlace(item); belongs != Place::Any && belongs != player->m_place) {
        PopupClever::showMessage(belongs == Place::Home ? "在家裡才能配置。" : "在公司才能配置。");
        return false;
    }
    // Looks at the first zone of the piece alone, so the list must not be empty.
    if (!RoomDataManager::getInstance()->getIsZoneOpened(player->getM_recentOpenRoom(), item.zone.front())) {
        PopupClever::showMessage("開通空間後，可以配置物品。", zorder::kPrompt);
        return false;
    }
    return true;
}

/*
 * Loads the dress items and picks those on offer, which depends on the running scene as well as on
 * the table. An item is identified by its Type together with either its Kind or the sprite part
 * that the Kind converts to.
 */
#include "game/data/looks/CharacItemsManager.h"

#include "game/core/ZamUtility.h"
#include "game/data/Columns.h"
#include "game/scene/GameScene.h"

const Columns<CharacItemsData> kColumns{
    {"ItemName", &CharacItemsData::ItemName},
    {"Kind", &CharacItemsData::Kind},
    {"Level", &CharacItemsData::Level},
    {"price", &CharacItemsData::price},
    {"cash", &CharacItemsData::cash},
    {"SEX", &CharacItemsData::SEX},
    {"SubType", &CharacItemsData::SubType},
    {"Type", &CharacItemsData::Type},
    {"Popularity_Point", &CharacItemsData::Popularity_Point},
    {"Block", &CharacItemsData::Block},
    {"isDefault", &CharacItemsData::isDefault},
};

CharacItemsManager::CharacItemsManager() : Catalogue(readRecords(Table::CharacItems, kColumns)) {}

const CharacItemsData* CharacItemsManager::getItemByID(int part, int type) const {
    return findIf([&](const CharacItemsData& item) {
        // The part is compared with the converted Kind, so passing a Kind here can find the wrong
        // item or none.
        return item.Type == type && ZamUtility::convertNumWithInput(item.Kind) == part;
    });
}

CharacItemsManager::List CharacItemsManager::getListByKind(eCDS_KIND kind, eGENDER_TYPE gender) const {
    // Asking for any kind skips the gender and offer filters too.
    if (kind == kAnyValue) return getSortList();
    const GameScene* scene = ZamUtility::getGameScenePtr();
    // Without a game scene the player counts as not new and gets the shop's list.
    const bool newPlayer = scene && scene->isNewPlayer();
    const List offered = listIf([&](const CharacItemsData& item) {
        return item.Kind == kind && item.SEX == gender && (newPlayer ? item.isDefault : item.Block);
    });
    // A new player's items are not sorted by level.
    return newPlayer ? offered : lowestFirst(offered, &CharacItemsData::Level);
}

int CharacItemsManager::getPopularTotalPoint(eCDS_KIND kind, int type) const {
    const auto isItem = [&](const CharacItemsData& item) { return item.Kind == kind && item.Type == type; };
    // If several rows share the kind and type, the last one gives the points; no match gives 0.
    return fieldOr(findLastIf(isItem), &CharacItemsData::Popularity_Point, 0);
}

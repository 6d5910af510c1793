/*
 * Turns furniture actions into positional requests that start with the user id and go out through
 * the inherited send. Saving decoration mode takes the most work: rowOf turns a change record into
 * a short row, rowsOf gathers the rows, and callMyShopDP puts them in a dictionary with the
 * layouts and tile prices.
 */
#include "game/net/requests/ZamSendDataItem.h"

#include "game/data/player/ZamGameData.h"
#include "game/furniture/deco/DecoChanges.h"

namespace {

RequestList rowOf(const ItemTrade& trade) { return listOf(trade.objNum, trade.deal, trade.currency, trade.count); }

// Key and tile stand where a plain trade has its count, so a row concerns a single piece.
RequestList rowOf(const FuncItemTrade& trade) {
    return listOf(trade.objNum, trade.deal, trade.currency, trade.key, trade.tile.x, trade.tile.y);
}

RequestList rowOf(const StorageChange& change) { return listOf(change.key, change.kind, change.tile.x, change.tile.y); }

// No value, and so no key in the dictionary, for an empty list.
template <class Record>
RequestValue rowsOf(const std::vector<Record>& records) {
    RequestList rows;
    for (const Record& record : records) rows.emplace_back(rowOf(record));
    return rows.empty() ? RequestValue{} : RequestValue(std::move(rows));
}

}  // namespace

void ZamSendDataItem::callMyShopItem(ItemListPurpose purpose) {
    send(Endpoint::Item, "myitem", listOf(userId(), purpose));
}

void ZamSendDataItem::callMyFuncItem() {
    send(Endpoint::Item, "myfitem", listOf(userId()));
    ZamGameData::sharedData()->setM_FitemCode(1);
}

void ZamSendDataItem::callMyGachaItem() { send(Endpoint::MagicBox, "mymbox", listOf(userId())); }

void ZamSendDataItem::callMyShopDP(const DecoChanges& changes, bool exitDeco) {
    if (isVisitingFriend()) return;
    const RequestDictionary dictionary{
        {"tradeitem", rowsOf(changes.items)},   {"tradefitem", rowsOf(changes.funcItems)},
        {"movefitem", rowsOf(changes.storage)}, {"fmap", changes.furnitureLayout},
        {"tmap", changes.tileLayout},           {"tile_gold", changes.tileGold},
        {"tile_cash", changes.tileCash},        {"tile_heart", 0}};
    // The place is read here, so the save belongs to the place the player is in when this is
    // called, not when the changes were made.
    send(Endpoint::Item, "itemdp", listOf(userId(), ZamGameData::sharedData()->m_place, dictionary),
         exitDeco ? kExitDecoEcho : kStayInDecoEcho);
}

void ZamSendDataItem::callFurUpgrade(int key) {
    // The key goes out twice: once for the server to act on, once as the echo by which the reply
    // can find the piece.
    send(Endpoint::Item, "fitemlevelup", listOf(userId(), key), listOf(key));
}

void ZamSendDataItem::callSpecialFur(int set) { send(Endpoint::Item, "setreward", listOf(userId(), set), listOf(set)); }

void ZamSendDataItem::callMySpecialFur() { send(Endpoint::Item, "mysetreward", listOf(userId())); }

void ZamSendDataItem::callInstallCfrm(int key, bool paid) {
    send(Endpoint::Item, "installcfrm", listOf(userId(), key, paid), listOf(key));
}

void ZamSendDataItem::callResetCabinet(int key) { send(Endpoint::Item, "resetcabinet", listOf(userId(), key)); }

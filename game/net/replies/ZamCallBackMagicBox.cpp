/*
 * Keeps the player's gold keys in step with the server and books the opening of a mystery box. The
 * key handlers copy counts and times from the reply into the player record. The purchase handler
 * takes the prize from the reply's data but the currency, price and box from the echo of the
 * request, so the charge is worked out here. An answer without data is treated like a refusal.
 */
#include "game/net/replies/ZamCallBackMagicBox.h"

#include "game/data/furniture/FurnitureInven.h"
#include "game/data/items/CatMtrlInven.h"
#include "game/data/items/MtrlInven.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/shop/BoxListDataManager.h"
#include "game/net/replies/ReplyActions.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/shop/GameSceneMysteryBoxItem.h"
#include "game/screens/shop/PopupGetGoldKey.h"

namespace {

// The numbers come from the echo and run on from 1, so Gold is 4; reordering the names would
// charge the wrong currency.
enum class Currency { GoldKeys = 1, GemsOnSale, Gems, Gold };

// The second argument is an amount for gold and experience and an id for the rest: 500 with Gold
// adds 500 gold, with Material one piece of material 500. An unlisted kind stores nothing.
void store(MysteryPrize prize, int idOrAmount) {
    switch (prize) {
        // One more piece: setting the amount to one would lose those already held.
        case MysteryPrize::Furniture: FurnitureInven::getInstance()->addAmount(0, idOrAmount, 0); break;
        case MysteryPrize::Material: MtrlInven::getInstance()->add(idOrAmount, 1); break;
        case MysteryPrize::CatMaterial: CatMtrlInven::getInstance()->add(idOrAmount, 1); break;
        case MysteryPrize::Gold: playerRecord().addGold(idOrAmount, true); break;
        case MysteryPrize::Exp:
            playerRecord().addEXP(idOrAmount, true);
            redraw(&GameSceneUI::LabelTTFWithExp);
            break;
        default: break;
    }
}

void pay(Currency currency, int price) {
    switch (currency) {
        // Widened to 64 bits before the minus sign, so that negating cannot overflow.
        case Currency::GoldKeys: playerRecord().addGoldKey(-std::int64_t{price}); break;
        case Currency::GemsOnSale:
        case Currency::Gems: playerRecord().reduceCash(price); break;
        case Currency::Gold:
            playerRecord().reduceGold(price);
            // Among the currencies, gold alone moves a quest value here.
            QuestBook::getInstance()->Change_Quest_Value(QUEST_KIND::SpendGold, price);
            break;
    }
}

// The first three values of "getgoldkey" and "setgoldkey".
void storeGoldKeys(const ReplyValue& data) {
    enum Field { Granted, Total, NextGrant };
    const std::int64_t nextGrant = data[NextGrant].toLong();
    ZamGameData& record = playerRecord();
    record.m_magicBoxValue = data[Granted].toInt();
    record.m_goldKey = data[Total].toLong();
    record.m_goldKeyTime = nextGrant;
}

}  // namespace

void ZamCallBackMagicBox::callBackGetMagicBox(const Reply& reply) {
    // Index of the fourth value, which follows the three that storeGoldKeys reads.
    constexpr int kDropCount = 3;
    if (!reply.succeeded() || reply.data().empty()) return;
    const int dropCount = reply.data()[kDropCount].toInt();
    storeGoldKeys(reply.data());
    playerRecord().m_goldKeyDropCount = dropCount;
    // Has to follow storeGoldKeys, which sets the value tested here.
    playerRecord().m_bMagicBoxReady = playerRecord().m_magicBoxValue > 0;
}

void ZamCallBackMagicBox::callBackSetMagicBox(const Reply& reply) {
    if (!reply.succeeded() || reply.data().empty()) return;
    storeGoldKeys(reply.data());
    openPopup<PopupGetGoldKey>(GAME_POPUP_STATE::GoldKey, Entrance::None);
}

void ZamCallBackMagicBox::callBackSetMagicBoxByIntruder(const Reply& reply) {
    // This reply starts with the total, so storeGoldKeys cannot read it; the granted count and the
    // time of the next grant stay unchanged.
    enum Field { Total, DropCount };
    if (!reply.succeeded() || reply.data().empty()) return;
    playerRecord().m_goldKeyDropCount = reply.data()[DropCount].toInt();
    playerRecord().m_goldKey = reply.data()[Total].toLong();
}

void ZamCallBackMagicBox::callBackBuyMagicBox(const Reply& reply) {
    enum Field { Kind, IdOrAmount };
    enum Echo { PriceKind, Price, Box };
    auto* panel = ZamUtility::findScreen<GameSceneMysteryBoxItem>(GAME_POPUP_STATE::MysteryBoxContents);
    if (!reply.succeeded() || reply.data().empty()) {
        // Every refusal, not only the box's own, ends the panel's wait for the prize.
        if (panel) panel->onOpenErr();
        return;
    }
    const auto prize = static_cast<MysteryPrize>(reply.data()[Kind].toInt());
    const int idOrAmount = reply.data()[IdOrAmount].toInt();
    const auto currency = static_cast<Currency>(reply.echo()[PriceKind].toInt());
    const int price = reply.echo()[Price].toInt();
    const BoxListData* box = BoxListDataManager::getInstance()->getItemByBoxNum(reply.echo()[Box].toInt());

    store(prize, idOrAmount);
    pay(currency, price);
    if (panel) {
        // For a set the panel gets the box's own id: box 7 with prize 120 passes 7, an ordinary
        // box passes 120. An unknown box is null and counts as ordinary.
        const bool isSet = box && box->boxType == boxTypeOf(tMysteryShop::Set);
        GameSceneMysteryBoxItem::updateGachaData();
        panel->resetKeyCash();
        panel->setCallBackValues(isSet ? box->boxId : idOrAmount, prize);
    }
    // Stands outside the test for the panel, so the balances are redrawn even if it has been
    // closed.
    redrawGoldAndGems();
}

/*
 * Stores the materials held and books purchases of furniture and cat materials. The list handlers
 * set amounts, while purchases and base materials add one piece for each id received. A purchase
 * reads the ids from the echo of the request and the cost from the data, raises the stock, informs
 * the screens and last of all may offer an upgrade.
 */
#include "game/net/replies/ZamCallBackMtrl.h"

#include "game/data/furniture/FurnitureInven.h"
#include "game/data/items/CatMtrlInven.h"
#include "game/data/items/MtrlInven.h"
#include "game/data/staff/NpcInven.h"
#include "game/furniture/shop/PopupFurnUpgrade.h"
#include "game/furniture/shop/PopupUpgradeNpcFur.h"
#include "game/furniture/shop/UIDecoShop.h"
#include "game/net/replies/ReplyActions.h"
#include "game/screens/shop/UIMtrl.h"
#include "game/screens/staff/UIEmployees.h"
#include "game/screens/staff/UILicense.h"

namespace {

// Expects the gold and gems spent, not the new balances: 300, 5 takes off 300 gold and 5 gems.
// With any number of values but two, nothing is charged.
void payFor(const ReplyValue& spent) {
    enum Field { Gold, Gems, Count };
    if (spent.size() != Count) return;
    const int gems = spent[Gems].toInt();
    playerRecord().reduceGold(spent[Gold].toInt());
    playerRecord().reduceCash(gems);
}

}  // namespace

void ZamCallBackMtrl::callBackMtrlList(const Reply& reply) {
    if (!reply.succeeded()) return;
    for (const auto& [material, amount] : pairsOf(reply.data())) MtrlInven::getInstance()->set(material, amount);
}

void ZamCallBackMtrl::callBackCatMtrlList(const Reply& reply) {
    if (!reply.succeeded()) return;
    for (const auto& [material, amount] : pairsOf(reply.data())) CatMtrlInven::getInstance()->set(material, amount);
}

void ZamCallBackMtrl::callBackBaseMtrl(const Reply& reply) {
    if (!reply.succeeded()) return;
    // An id that comes twice adds two pieces.
    for (const int material : firstValues(reply.data())) MtrlInven::getInstance()->add(material, 1);
}

// The answer is accepted and changes nothing.
void ZamCallBackMtrl::callBackTodayMtrl(const Reply&) {}

void ZamCallBackMtrl::callBackMtrlBuy(const Reply& reply) {
    auto* materialShop = ZamUtility::findScreen<UIMtrl>(GAME_POPUP_STATE::MaterialShop);
    auto* licences = activeScreen<UILicense>(GAME_POPUP_STATE::License);
    if (!reply.succeeded()) {
        if (materialShop) materialShop->failMsg_BuyMtrl();
        if (licences) licences->failMsg_BuyMtrl();
        return;
    }
    const std::vector<int> materials = firstValues(reply.echo());
    payFor(reply.data());
    for (const int material : materials) MtrlInven::getInstance()->add(material, 1);

    if (materialShop) materialShop->recvMsg_BuyMtrl();
    if (licences) licences->recvMsg_BuyMtrl();
    // Follows the change of stock, so that cells which look at it find the new pieces.
    if (auto* shop = activeScreen<UIDecoShop>(GAME_POPUP_STATE::DecoShop)) shop->refreshCellsNeeding(materials);
    if (auto* window = ZamUtility::findScreen<PopupFurnUpgrade>(GAME_POPUP_STATE::FurnitureSet))
        window->recvMsg_BuyMtrl();
    // The test for an empty list protects back(), which needs an element. The offer is made only
    // in the Play state and looks at the last id alone: after buying 4 and 9, at 9.
    if (materials.empty() || ZamUtility::getGamePopupState() != GAME_POPUP_STATE::Play) return;
    PopupUpgradeNpcFur::offer(
        FurnitureInven::getInstance()->ableToUpgrade(materials.back(), LIST_FURN_KIND::Functional, true));
}

void ZamCallBackMtrl::callBackCatMtrlBuy(const Reply& reply) {
    auto* staff = activeScreen<UIEmployees>(GAME_POPUP_STATE::Employees);
    if (staff) staff->setControlEnable(true);  // a refused purchase must not leave the screen locked
    if (!reply.succeeded()) return;
    // Here the echo is itself the list of ids, whereas callBackMtrlBuy takes the first value of
    // each entry.
    const std::vector<int> materials = integersOf(reply.echo());
    payFor(reply.data());
    for (const int material : materials) CatMtrlInven::getInstance()->add(material, 1);

    if (staff) {
        staff->resetAccumUI();
        staff->recvMsg_BuyCatMtrl();
    }
    if (materials.empty() || ZamUtility::getGamePopupState() != GAME_POPUP_STATE::Play) return;
    PopupUpgradeNpcFur::offerClerk(NpcInven::getInstance()->ableToUpgrade(materials.back()));
}

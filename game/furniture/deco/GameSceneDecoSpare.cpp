// Operations of decoration mode that no button reaches at present: another look for the shop button, purchase
// totals, a sale that refunds part of the price, and the question's own touch handling.
#include "game/data/furniture/FurnituresManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/deco/GameSceneDeco.h"
#include "game/furniture/deco/GameSceneDecoProcess.h"
#include "game/map/CIsometricMap.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/ui/PopupClever.h"
#include "game/ui/PopupTwoButton.h"

#include <algorithm>

namespace {

// Stands for no filter on the kind in totalOf, so that pieces of all kinds are added up.
constexpr int kEveryKind = -1;
constexpr int kRefundDivisor = 10;
// The entry of a tile-layout row that gives its kind; 0 is a door.
constexpr std::size_t kRowKind = 3;
constexpr const char* kDoorKind = "0";

// The sum over the structure items of one currency, priced by the catalogue.
int totalOf(const std::vector<ItemTrade>& trades, int kind, ItemCurrencyKind currency, int FurnitureData::*price,
            bool leaveOutSales) {
    int total = 0;
    for (const ItemTrade& trade : trades) {
        // Only structure items paid in the asked currency count. With leaveOutSales, items the
        // player sold are passed over as well.
        if (trade.currency != currency || (leaveOutSales && trade.deal == ItemDealKind::Sell)) continue;
        const FurnitureData* item = FurnituresManager::getInstance()->getItemByID(trade.objNum);
        // An item that the catalogue does not know adds nothing, whatever its count. The kind is
        // compared only when a certain one is asked for.
        if (!item || (kind != kEveryKind && static_cast<int>(item->Kind) != kind)) continue;
        // The member pointer picks the price column that goes with the currency. A trade of 3
        // pieces at 500 adds 1500.
        total += item->*price * trade.count;
    }
    return total;
}

}  // namespace

void onSelectBackToDecoList(Object*) {}
void onSelectExitDecoMode(Object*) {}

// Looks 0 and 1 share one picture; look 2 has the other. An unknown look, a missing button or a
// picture that fails to load leaves the button as it was.
void GameSceneDeco::changeDecoBtnImage(int look) {
    constexpr const char* kLooks[] = {"btn_redesign_f_list", "btn_redesign_f_list", "btn_redesign_shop1"};
    if (!m_btnRelocateShop || look < 0 || look >= std::ssize(kLooks)) return;
    Texture* picture = ZamUtility::initTexture(kLooks[look], "UI_Resources/Image_ShopDeco/");
    if (!picture) return;
    m_btnRelocateShop->setTexture(picture);
    // The rectangle is taken from the new picture, so one of another size is neither cropped nor
    // shown with the old bounds.
    m_btnRelocateShop->setTextureRect({{}, picture->getContentSize()});
}

// True when the tile is the one under the selected piece or under the piece linked to it. With
// nothing selected no tile matches.
bool GameSceneDeco::isCanFurnitureSetOccupied(TilePos tile, int) const {
    const Furniture* piece = selected();
    if (!piece) return false;
    const Furniture* linked = piece->getLinkedFurniture();
    return piece->getTilePos() == tile || (linked && linked->getTilePos() == tile);
}

int GameSceneDeco::getAllPurchaseGold(int kind) const {
    // Gold is the one currency whose total leaves sales out.
    return totalOf(m_purchaseItemList, kind, ItemCurrencyKind::Gold, &FurnitureData::Price, true);
}

int GameSceneDeco::getAllPurchaseCash(int kind) const {
    const int total = totalOf(m_purchaseItemList, kind, ItemCurrencyKind::Gems, &FurnitureData::Price_cash, false);
    ZamGameData::sharedData()->addCash(total);
    return total;
}

int GameSceneDeco::getAllPurchaseHeart(int kind) const {
    const int total = totalOf(m_purchaseItemList, kind, ItemCurrencyKind::Hearts, &FurnitureData::Price_heart, false);
    ZamGameData::sharedData()->m_socialHeart += total;
    return total;
}

void GameSceneDeco::removeItemAtFurnitureFuncFromDBList(int key) {
    CFurnitureMng::sharedMng()->removeFromFuncListByDbKey(key);
}

bool GameSceneDeco::isDoorExist(const std::vector<std::vector<std::string>>& rows) {
    // The length is tested before the entry is read, so a row of three entries or fewer counts as
    // no door. A row such as "7", "2", "1", "0" is one, and the search stops there. The kind is
    // compared as text, so "00" would not match.
    return std::ranges::any_of(rows,
                               [](const auto& row) { return row.size() > kRowKind && row[kRowKind] == kDoorKind; });
}

std::vector<TilePos> GameSceneDeco::getSaveXY() const {
    logLine("GameSceneDeco::getSaveXY() start");
    logLine("GameSceneDeco::getSaveXY() end");
    return {};
}

bool GameSceneDeco::isMannequinTargeted(unsigned number) const {
    return number == 0 || !std::ranges::count(m_map->m_mannequinTargets, std::to_string(number));
}

// ---- The sale with a refund

void GameSceneDecoProcess::processItemSale() {
    // The tile, the direction and the refund all come from the selected piece, so without one
    // there is nothing to sell.
    Furniture* piece = m_deco->selected();
    if (!piece) return;
    m_map->setNewFurniture(piece->getTilePos(), m_map->getM_selectedFurnitureID(), piece->getDirection(),
                           Placement::Loose);
    // Integer division rounds the gold down: a price of 255 gives back 25, and one below 10 gives
    // nothing.
    const int gold = m_deco->getGoldSelectedFurniture() / kRefundDivisor;
    // Cash is rounded up instead, by adding 9 before dividing: 21 gives (21 + 9) / 10 = 3, and
    // even 1 gives 1. Zero stays zero, as 9 / 10 is 0.
    const int cash = (m_deco->getCashSelectedFurniture() + kRefundDivisor - 1) / kRefundDivisor;
    GameScene* scene = ZamUtility::getGameScenePtr();
    // The display is optional: without a scene or its interface the player is still credited, and
    // only the labels are not refreshed.
    GameSceneUI* hud = scene ? scene->getGameUI() : nullptr;
    if (gold != 0) {
        ZamGameData::sharedData()->addGold(gold, true);
        if (hud) hud->LabelTTFWithGold();
    }
    if (cash != 0) {
        ZamGameData::sharedData()->addCash(cash);
        if (hud) hud->LabelTTFWithCash();
    }
    // Comes after the refund because the steps above work on the selection that this call resets.
    m_deco->resetSelectedFurnitureComplete();
}

// ---- The question asked with a two-button popup

void GameSceneDecoPopup::setTwoButtonPopup(PopupTwoButton* popup) { m_twoButtonPopup = popup; }

void GameSceneDecoPopup::closeQuestion() {
    // Only a popup that is still attached to a parent is asked to close. The member is cleared in
    // either case, so a second call finds nothing to do.
    if (PopupClever* popup = m_popup; popup && popup->getParent()) popup->closePopup();
    m_popup = nullptr;
}

// Passes the touch to the two-button popup and returns its answer as a number. A touch that hits
// neither button gives None and leaves the question open; having no such popup counts the same.
int GameSceneDecoPopup::touchEndedPopupWithLocation(Point point) {
    using Answer = PopupTwoButton::Answer;
    const Answer answer = m_twoButtonPopup ? m_twoButtonPopup->touchEndedWithLocation(point) : Answer::None;
    if (answer == Answer::None) return static_cast<int>(Answer::None);
    // The answer is already in a local variable, so closing the popup and leaving the screen
    // cannot change what is returned.
    closeQuestion();
    BackToGamePlay();
    return static_cast<int>(answer);
}

// Takes the same path as touchEndedPopupWithLocation but reduces the answer to yes or no. Any
// answer closes the question; only Ok returns true, so false stands both for a refusal and for a
// touch that gave no answer.
bool GameSceneDecoPopup::touchEndedButtonWithLocation(Point point) {
    using Answer = PopupTwoButton::Answer;
    const Answer answer = m_twoButtonPopup ? m_twoButtonPopup->touchEndedWithLocation(point) : Answer::None;
    if (answer == Answer::None) return false;
    closeQuestion();
    BackToGamePlay();
    return answer == Answer::Ok;
}

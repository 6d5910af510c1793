/*
 * Runs the clothes shop, the player's wardrobe and the outfit choice for a new player on one
 * screen. The catalogue and the owned clothes are filtered into a list per kind, and the list for
 * the current tab and kind fills the scroll with cells. Selecting a cell dresses the preview and
 * records the item in m_worn and its cost in m_chosen. A purchase asks first, then checks the
 * balances, and finally updates local data and sends one batch request. Changing the clerk or the
 * tab discards what was tried on.
 */
#include "game/screens/legacy/clothes/GameSceneCharac.h"

#include "game/character/CzamCharacter.h"
#include "game/core/cZamPlistManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/staff/NpcManager.h"
#include "game/net/ZamSendData.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/legacy/HandBuilt.h"
#include "game/screens/legacy/PlacedClerks.h"
#include "game/screens/legacy/clothes/PopupCustomizing.h"
#include "game/ui/PopupTwoButton.h"
#include "game/ui/cUICustomScroll.h"

#include <algorithm>

using State = GAME_POPUP_STATE;

namespace {

// Indexed by the catalogue's kind, not by the number that serverKind returns.
constexpr int kAnimationOfKind[ClothesRecord::kKinds] = {58, 57, 61, 63, 62, 60, 59};
constexpr float kAnimationSeconds = 1;
constexpr Point kPreviewPosition{358, 88};

constexpr int kRows = 2;
constexpr float kRowY[kRows] = {130, 14};
constexpr float kListMargin = 6;
constexpr int kCellsBuiltAtOnce = 10;

GameScene& scene() { return *ZamUtility::getGameScenePtr(); }
ZamGameData& player() { return *ZamGameData::sharedData(); }

/// Also the slot of the character that the kind dresses.
int serverKind(int kind) { return GameScene::convertNum(kind, kNoId); }

// The captures are by value, so the returned predicate stays valid after this function has
// returned.
auto isItem(int kind, int type) {
    return [=](const ClothesRecord& record) { return record.Kind == kind && record.Type == type; };
}

}  // namespace

GameSceneCharac::GameSceneCharac() {
    setPosition(hand_built::kOrigin);
    hand_built::addShade(this);
    for (const PlistRow& row : cZamPlistManager::GetInstance()->rows(Table::CharacItemsKept)) {
        m_catalogue.push_back(ClothesRecord::fromRow(row));
    }

    // Set before any list or preview is built, because clerkAt, sortItem and onSelectDPBox all
    // branch on it.
    m_creating = scene().isNewPlayer();
    if (m_creating) {
        GenerateSpritesCreatePopup();
    } else {
        showUI();
        showAssistant(m_clerkIndex);
    }
    startPolling();
    logLine("charac init");
}

void GameSceneCharac::onEnter() {
    init();
    // Ahead of the buttons of its questions, which it answers itself.
    ZamUtility::addTargetedDelegateSafely(this, touch_priority::kSharedPopup - 1, true);
    ZamBaseLayer::onEnter();
}

void GameSceneCharac::showUI() {
    logLine("showUI");
    initUI();
    sortItem();
}

void GameSceneCharac::setControlEnable(bool enabled) {
    // Polling calls this on each pass, and the list may not exist then.
    if (m_list) m_list->setEnable(enabled);
}

void GameSceneCharac::loopCheckTouched(float) {
    constexpr State kOwn = State::ClothesShop;
    // A top-up prompt that was declined does not say so.
    setControlEnable(ZamUtility::getGamePopupState() == kOwn && !m_creationPopup);
    // The groups are polled in order, and the first one that reports a hit ends the pass, so one
    // pass does not handle buttons from two groups.
    if (pollButtonsIn(kOwn, m_creationAnswers) || pollButtonsIn(kOwn, {m_save})) return;
    if (pollButtonsIn(kOwn, m_tabs) || pollButtonsIn(kOwn, m_buttons)) return;
    pollButtonsIn(kOwn, m_categories);
}

void GameSceneCharac::onBtnX() {
    if (GameSceneUI* hud = gameHud()) {
        hud->LabelTTFWithGold();
        hud->LabelTTFWithCash();
        hud->NoticeBubble();
    }
    // The flag is cleared as it is read, and popularity is recomputed only when something was
    // bought during this visit.
    if (std::exchange(m_bought, false)) scene().UpdatePopularPoint();
    closeToPlay();
}

// ---- Lists

void GameSceneCharac::sortItem() {
    // The lists depend on the sex of the clerk shown, which is why changing the clerk calls this
    // again.
    const int sex = GetCurCharacSex();
    const auto suits = [sex](const ClothesRecord& item) {
        return item.Kind >= 0 && item.Kind < kKinds && (item.SEX == sex || item.SEX == kEitherGender);
    };
    m_shopLists = {};
    m_myLists = {};
    for (const ClothesRecord& item : m_catalogue) {
        // Blocked items are not offered, and a new player sees only the default ones.
        if (suits(item) && !item.Block && (item.isDefault || !m_creating)) m_shopLists[item.Kind].push_back(item);
    }
    // New items are appended to m_owned, so walking it backwards lists the latest first.
    for (auto item = m_owned.rbegin(); item != m_owned.rend(); ++item) {
        // An item without a gold price counts as 1 and is kept; one with a gold price of 0 is left
        // out.
        if (suits(*item) && item->Price.value_or(1) > 0) m_myLists[item->Kind].push_back(*item);
    }
    resetDPList();
}

void GameSceneCharac::resetDPList() {
    if (!m_list) return;
    const Records& items = (m_tab == ClothesTab::Shop ? m_shopLists : m_myLists)[m_kind];
    // The scroll is sized for the new number of items before the cells are added.
    m_list->resizeScroll(std::ssize(items));
    for (int i = 0; i < std::ssize(items); ++i) {
        auto* cell = make<cCharacDP>();
        cell->setDBInfo(items[i], m_tab);
        // Cells fill a column from top to bottom before the next one starts. Item 5 lands in
        // column 2, row 1, so its x is 6 plus two cell sides and its y is 14.
        cell->initDPBox(i, {kListMargin + i / kRows * cCharacDP::kSide, kRowY[i % kRows]});
        cell->setCommand(this, &GameSceneCharac::onSelectDPBox);
        m_list->addItem(cell);
    }
    showDPitemList();
}

void GameSceneCharac::showDPitemList() {
    // Sprites are loaded only for a window of cells. With two rows and a current index of 3, that
    // is cells 6 to 15; positions past the end of the list give null and are skipped.
    const int first = m_list->getCurrentIndex() * kRows;
    for (int i = first; i < first + kCellsBuiltAtOnce; ++i) {
        if (cUIScrollitem* cell = m_list->getItemIdx(i)) cell->loadSprite();
    }
}

void GameSceneCharac::onBtnCategoryTab(Node* button) {
    // A tap on the open category is ignored, which spares a rebuild of its cells.
    if (button->getTag() == m_category) return;
    showCategoryTab(button->getTag());
    resetDPList();
}

// Both ways the preview and the chosen clothes start afresh, so that what was tried on from the player's own clothes
// never goes into a purchase.
void GameSceneCharac::switchTab(ClothesTab tab) {
    if (tab == m_tab) return;
    initTab(tab);
    showCategoryTab(0);
    ResetCharacterClothInfo();
    // The lists are rebuilt last, since resetDPList picks them by the current tab and kind.
    sortItem();
    setPopularIcon(tab == ClothesTab::Shop);
}

// ---- The player's own clothes

void GameSceneCharac::addMyItemWithKind(int kind, int type) {
    // Another copy of an owned item only raises its count. A first copy is taken from the
    // catalogue with the count it has there, and an item the catalogue does not know is dropped.
    if (const auto owned = std::ranges::find_if(m_owned, isItem(kind, type)); owned != m_owned.end()) {
        ++owned->EA;
    } else if (const auto listed = std::ranges::find_if(m_catalogue, isItem(kind, type)); listed != m_catalogue.end()) {
        m_owned.push_back(*listed);
    }
}

void GameSceneCharac::delMyItemWithKind(int kind, int type) {
    const auto owned = std::ranges::find_if(m_owned, isItem(kind, type));
    // The entry goes with its last copy; an item that is not owned is left alone.
    if (owned != m_owned.end() && --owned->EA == 0) m_owned.erase(owned);
}

void GameSceneCharac::addMyItemsWithList(const PlistTable& items) {
    // The incoming list replaces the wardrobe, so earlier counts must not be added to it.
    m_owned.clear();
    for (const PlistRow& item : items) {
        // A quantity of 3 adds the item three times: the first call inserts it and the next two
        // raise its count. Zero or less adds nothing.
        for (int left = ZamUtility::valueForKeyInt("Qty", item); left > 0; --left) {
            addMyItemWithKind(ZamUtility::valueForKeyInt("Kind", item), ZamUtility::valueForKeyInt("Type", item));
        }
    }
    sortItem();
}

bool GameSceneCharac::IsMyItem(int kind, int type) const { return std::ranges::any_of(m_owned, isItem(kind, type)); }

// ---- Clerks and trying on

const InvenNpcInfo* GameSceneCharac::clerkAt(int index) const { return m_creating ? nullptr : placedClerk(index); }

int GameSceneCharac::GetCurCharacSex() const {
    const InvenNpcInfo* clerk = clerkAt(m_clerkIndex);
    // Without a clerk, as during creation, the player's own choice of sex decides.
    return clerk ? clerk->data->sex : m_sex;
}

void GameSceneCharac::showAssistant(int index) {
    logLine("showAssistant");
    m_clerkIndex = index;
    initLabelName(index);

    const InvenNpcInfo* clerk = clerkAt(index);
    // The figure is rebuilt from the clerk's stored clothes, which removes all that was tried on.
    // Costs and m_worn are not touched here; callers that need them cleared do it themselves.
    discard(m_preview);
    m_preview = CzamCharacter::figure(GetCurCharacSex(), clerk ? clerk->data->cloth : defaultLook(m_sex));
    m_preview->setPosition(kPreviewPosition);
    m_preview->setScale(kContentScale);
    addChild(m_preview);
}

void GameSceneCharac::stepClerk(int step) {
    const int count = std::ssize(placedClerks());
    if (count == 0) return;
    // Adding the count keeps the sum from going negative. With 3 clerks, stepping back from 0
    // gives (0 - 1 + 3) % 3 = 2. This holds for steps down to minus the count.
    m_clerkIndex = (m_clerkIndex + step + count) % count;
    ResetCharacterClothInfo();
    sortItem();
}

void GameSceneCharac::unmarkCells() {
    for (cCharacDP* cell : m_list->getItems<cCharacDP>()) cell->removeBuySprite();
}

void GameSceneCharac::onSelectDPBox(cCharacDP* cell) {
    const ClothesRecord& item = cell->getRecord();
    const bool forSale = m_tab == ClothesTab::Shop && !m_creating;
    // An item above the player's level is refused before the marks, costs or preview change. The
    // check does not apply to owned clothes or to creation.
    if (forSale && player().getM_level() < item.Level) return;
    unmarkCells();
    cell->initBuySprite();

    // Different kinds can dress the same slot. Their costs are cleared together, or the total
    // would still include an item that this one replaces.
    for (int kind = 0; kind < kKinds; ++kind) {
        if (serverKind(kind) == serverKind(item.Kind)) m_chosen[kind] = {};
    }
    // A gold price takes precedence: an item with a price of 500 and a cash value of 5 costs 500
    // gold and no gems. Owned and creation items keep the zero cost set above.
    if (forSale)
        m_chosen[item.Kind] = {item.Price.value_or(0), item.Price ? 0 : item.Cash.value_or(0), item.Popularity_Point};
    showTotals();

    AddOriginalCloth(cell->getItemKind(), cell->getItemType());
    changeClothesWithClothKind(serverKind(item.Kind), item.Type);
    ApplyChangedClothes();
}

void GameSceneCharac::AddOriginalCloth(int kind, int type) {
    const auto listed = std::ranges::find_if(m_catalogue, isItem(kind, type));
    if (listed == m_catalogue.end()) return;
    // Removing whatever occupies the slot first keeps m_worn to one item for each slot, so a batch
    // does not buy two items for the same one.
    std::erase_if(m_worn, [&](const ClothesRecord& worn) { return serverKind(worn.Kind) == serverKind(kind); });
    m_worn.push_back(*listed);
}

void GameSceneCharac::changeClothesWithClothKind(unsigned part, unsigned type) {
    m_preview->setClothesWithSubParts(part, type);
}

void GameSceneCharac::setAnimationWithIndex(int kind) {
    m_preview->setAnimationById(kAnimationOfKind[kind]);
    // The kind's animation plays for a second, after which ResetAnimation returns the figure to
    // idle.
    schedule(&GameSceneCharac::ResetAnimation, kAnimationSeconds);
}

void GameSceneCharac::ResetAnimation() {
    m_preview->setAnimationById(anim::kIdle);
    // The schedule would repeat, so the callback cancels itself after its first run.
    unschedule(&GameSceneCharac::ResetAnimation);
}

// ---- Totals and purchases

GameSceneCharac::Cost GameSceneCharac::total() const {
    // Summed afresh from m_chosen on each call, so there is no stored total to keep in step.
    Cost sum;
    for (const Cost& cost : m_chosen)
        sum = {sum.gold + cost.gold, sum.gems + cost.gems, sum.popularity + cost.popularity};
    return sum;
}

void GameSceneCharac::resetPrice() {
    resetSelectedGoldCash();
    showTotals();
}

void GameSceneCharac::ResetCharacterClothInfo() {
    showAssistant(m_clerkIndex);
    resetPrice();
    // Cleared with the preview and the costs, so that a later purchase does not include clothes no
    // longer shown.
    m_worn.clear();
}

void GameSceneCharac::onBtnPrevious() {
    if (total().gold > 0 || total().gems > 0) showAssistant(m_clerkIndex);
    resetPrice();
    unmarkCells();
    m_worn.clear();
}

PopupTwoButton* GameSceneCharac::getM_chargePop() { return m_chargePopup = make<PopupTwoButton>(); }

PopupTwoButton* GameSceneCharac::prompt(ConfirmPopup kind) {
    ZamUtility::setGamePopupState(State::Confirm);
    PopupTwoButton* popup = getM_chargePop();
    popup->initWithButtonText(kind);
    showScreen(popup, State::Confirm, zorder::kPrompt);
    // The list is disabled at once, without waiting for the next polling pass to notice the state.
    setControlEnable(false);
    return popup;
}

void GameSceneCharac::askToBuy(const ClothesRecord& item) {
    // Gems are asked for only when the selection has no gold cost. With 0 gold and 5 gems the
    // question shows 5 gems; in all other cases it shows the gold amount.
    const bool forGems = getM_selectGold() < 1 && getM_selectCash() > 0;
    m_question = forGems ? ConfirmPopup::BuyWithPointsForGems : ConfirmPopup::BuyWithPointsForGold;
    prompt(*m_question)
        ->initItemBuyWithID(kNoId, IntToStr(forGems ? getM_selectCash() : getM_selectGold()),
                            IntToStr(item.Popularity_Point));
}

void GameSceneCharac::onBtnAllBuy() {
    const Cost sum = total();
    m_question = ConfirmPopup::BuyAll;
    prompt(*m_question)->initItemAllBuyWithPrice(IntToStr(sum.gold), IntToStr(sum.gems), IntToStr(sum.popularity));
}

bool GameSceneCharac::ccTouchBegan(const Touch&) {
    // m_question is set only for the buying questions. Prompts to top up leave it empty, so their
    // touches are not claimed here.
    return m_question && m_chargePopup && ZamUtility::getGamePopupState() == State::Confirm;
}

void GameSceneCharac::ccTouchEnded(const Touch& touch) {
    using Answer = PopupTwoButton::Answer;
    const Answer answer = m_chargePopup ? m_chargePopup->touchEndedWithLocation(touch.location) : Answer::None;
    // A touch that hits neither answer leaves the question open.
    if (answer == Answer::None) return;
    // The question is ended, its popup discarded and the shop state restored before the answer is
    // acted on, because the next step may open a top-up prompt of its own.
    const bool buysAll = std::exchange(m_question, std::nullopt) == ConfirmPopup::BuyAll;
    discard(m_chargePopup);
    ZamUtility::setGamePopupState(State::ClothesShop);
    if (answer == Answer::Ok) buysAll ? initAllBuyChargePopup() : initBuyChargePopup();
}

void GameSceneCharac::initAllBuyChargePopup() {
    // Both balances must cover the whole sum; being short of either one opens the prompt and buys
    // nothing.
    if (player().getM_gold() < total().gold || player().getM_cash() < total().gems) {
        prompt(ConfirmPopup::ChargeGoldOrGems);
    } else {
        // A copy is passed because buy erases entries from m_worn as it goes, which would
        // invalidate a loop over m_worn itself.
        buy(Records(m_worn));
    }
}

void GameSceneCharac::initBuyChargePopup() {
    if (player().getM_gold() < getM_selectGold()) {
        prompt(ConfirmPopup::ChargeGold);
    } else if (player().getM_cash() < getM_selectCash()) {
        // Only the worn item of the current kind is bought; clothes tried on in other kinds stay
        // selected with their costs.
        prompt(ConfirmPopup::ChargeGems);
    } else if (const auto worn = std::ranges::find(m_worn, m_kind, &ClothesRecord::Kind); worn != m_worn.end()) {
        buy({*worn});
    }
}

void GameSceneCharac::buy(const Records& items) {
    if (items.empty()) return;
    RequestList purchases;
    for (const ClothesRecord& item : items) {
        // The cost is taken out of m_chosen as it is charged, so the totals shown afterwards cover
        // only what is still unbought.
        const Cost cost = std::exchange(m_chosen[item.Kind], {});
        player().reduceGold(cost.gold);
        player().reduceCash(cost.gems);
        // The request carries the slot number from serverKind, while the local records keep the
        // catalogue's kind. MoneyType is 1 for an item with a gold price and 2 for one without.
        purchases.push_back(RequestDictionary{{"Kind", IntToStr(serverKind(item.Kind))},
                                              {"Type", IntToStr(item.Type)},
                                              {"MoneyType", item.Price ? "1" : "2"}});
        addMyItemWithKind(item.Kind, item.Type);
        std::erase_if(m_worn, isItem(item.Kind, item.Type));
    }
    // The balances and the wardrobe have already been updated by now, without waiting for the
    // reply that ResultBuyClothes handles.
    ZamSendData::callBatchClothesSet(purchases);
    m_bought = true;
    unmarkCells();
    showTotals();
    initLabelGold();
    initLabelCash();
}

void GameSceneCharac::ResultBuyClothes(bool success) {
    // Success keeps the preview as dressed and clears only costs and selections. Failure also
    // rebuilds the figure in the clerk's stored clothes.
    if (success) {
        initLabelGold();
        initLabelCash();
        resetPrice();
        m_worn.clear();
    } else {
        ResetCharacterClothInfo();
    }
    // Rebuilt in both cases, so that the wardrobe list reflects the current contents of m_owned.
    sortItem();
}

/*
 * Fills a sideways list with cells of the kind set by m_type and turns taps on them into server
 * requests. On the Own screen loopCheckTouched polls the upgrade buttons, and upgrade sends a
 * level-up or opens the purchase popup; in the album a cell's command reaches onSelectDP, which
 * asks before hiring. m_isTouchEnable goes false while a level-up or material purchase is on its
 * way, and setControlEnable(true) or a fresh setDPList raises it again. The album filter keeps its
 * state in its button captions, so these are swapped before the list is rebuilt.
 */
#include "game/screens/staff/UIEmployees.h"

#include <algorithm>

#include "game/character/icon/CIconCollecting.h"
#include "game/data/items/CatMtrlInven.h"
#include "game/data/player/ZamGameData.h"
#include "game/data/quest/QuestBook.h"
#include "game/data/staff/NpcInven.h"
#include "game/data/staff/NpcManager.h"
#include "game/data/staff/WorkInven.h"
#include "game/net/requests/ZamSendDataClerk.h"
#include "game/net/requests/ZamSendDataMtrl.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneTopAccumUI.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/Shorthands.h"
#include "game/scene/UIAuxHelp.h"
#include "game/screens/shop/PopupBuyMtrl.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/screens/staff/UIEmployeesAlbumDP.h"
#include "game/screens/staff/UIEmployeesOwnDP.h"
#include "game/ui/PopupClever.h"
#include "game/ui/cUICustomScroll.h"

using namespace shorthand;

namespace {
constexpr Rect kListArea{15, 0, 610, 275};
constexpr int kCellsInView = 4;
constexpr Point kFirstCell{2, 14};
// A cell is 121 wide, so this leaves a gap of 2.5 between neighbours; a change to either value
// must take the other into account.
constexpr float kCellStep = 123.5f;
constexpr int kCellsBuiltAtOnce = 10;
constexpr Point kHelpShift{-6, -3};

// In the order of eNPC_LIST_KIND.
constexpr const char* kFilterTexts[] = {"全部", "擁有", "未擁有"};
constexpr TextStyle kFilterText{13, {148, 83, 71}};
constexpr Point kFilterTextPosition{8.5, 11};
constexpr TextStyle kChoiceText{13, {44, 59, 77}};
constexpr Point kChoiceTextPosition{6.5, 5.5};
constexpr int kChoiceZOrder = 500;

constexpr int kLegacyHireCloseArrow = 2;

bool tutorialPointsAtClose() {
    return quests().isEqualTutorialArrowStep(tutorial::kHomeTaskQuest, tutorial::arrow::kHomeTask);
}
}  // namespace

UIEmployees::UIEmployees(UIEmployees_TYPE type) : m_type(type) {
    ZamGameData::sharedData()->tryServerAccumSync();
    playEffect(Sound::Tap);
    // A failed load returns before startPolling, because loopCheckTouched uses m_pScroll without a
    // null check and the list does not exist yet.
    if (!load("UI_Resources/Xml/shop_character.xml")) return;
    m_pScroll = cUICustomScroll::addTo(this, kListArea, kCellsInView);
    m_pScroll->setScrollable(!inTutorial());
    // Comes after load, since the album's filter button supplies the list kind, and after
    // m_pScroll is set, since the cells go into it.
    setDPList();
    m_pTopAccumUI = make<GameSceneTopAccumUI>(false, false);
    addChild(m_pTopAccumUI);
    takePanelTouches();
    startPolling();
}

void UIEmployees::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    const bool isAlbum = m_type == UIEmployees_TYPE::Album;
    if (id == "bg_sub") addSprite(*resource);
    if (id == (isAlbum ? "main_title2" : "main_title")) addTitle(*resource);
    if (id == "btn_close") {
        m_pBtnClose = addButton(*resource, &UIEmployees::onBtnX);
        m_pBtnClose->setMinTouchSize(kCloseTouchSize);
    }
    if (isAlbum) createFilterControl(*resource);
}

void UIEmployees::addTitle(const UIResource& resource) {
    const Sprite* title = addSprite(resource);
    if (m_type == UIEmployees_TYPE::Album) return;
    auto* help = make<UIAuxHelpBtn>(title);
    help->setPosition(help->getPosition() + kHelpShift);
    addChild(help);
}

void UIEmployees::createFilterControl(const UIResource& resource) {
    if (resource.id == "btn_npc_filter") {
        m_pBtnFilter = addButton(resource, kFilterTexts[0], kFilterText, &UIEmployees::toggleFilter);
        m_pBtnFilter->setLabelPosition(kFilterTextPosition, kAnchorBottomLeft);
    } else if (resource.id == "btn_npc_filter_arrow_down") {
        m_pFilterArrowDown = addSprite(resource);
    } else if (resource.id == "btn_npc_filter_arrow_up") {
        m_pFilterArrowUp = addSprite(resource);
        // The button holds kFilterTexts[0], so choice 0 takes text 1 and choice 1 takes text 2.
        // The test on the index also keeps the write to m_filterChoices within its two entries.
        setShown(m_pFilterArrowUp, false);
    } else if (const int index = resource.indexIn("btn_npc_filter_list_%d"); index == 0 || index == 1) {
        cUIButton* choice = addPlainButton(resource, kFilterTexts[index + 1], kChoiceText, &UIEmployees::chooseFilter);
        choice->setLabelPosition(kChoiceTextPosition, kAnchorBottomLeft);
        choice->setVisible(false);
        // Raised so that the open choices are drawn over siblings with a lower order.
        reorderChild(choice, kChoiceZOrder);
        m_filterChoices[index] = choice;
    }
}

// The caption on the filter button is the only record of the chosen kind: its place in
// kFilterTexts is the enum value, so 未擁有 at place 2 gives the kind with value 2. Without a button,
// or with a caption that is not in the array, the result is Catalogue. Texts and enum must
// therefore keep the same order.
eNPC_LIST_KIND UIEmployees::getNpcListKind() const {
    const auto text =
        m_pBtnFilter ? std::ranges::find(kFilterTexts, m_pBtnFilter->getLabel()->getString()) : std::end(kFilterTexts);
    return text == std::end(kFilterTexts) ? eNPC_LIST_KIND::Catalogue
                                          : static_cast<eNPC_LIST_KIND>(text - kFilterTexts);
}

void UIEmployees::toggleFilter() {
    m_filterOpen = !m_filterOpen;
    for (cUIButton* choice : m_filterChoices) setShown(choice, m_filterOpen);
    setShown(m_pFilterArrowUp, m_filterOpen);
    setShown(m_pFilterArrowDown, !m_filterOpen);
}

// The choices always show the two captions that the filter button does not.
void UIEmployees::chooseFilter(cUIButton* choice) {
    // Copied first, because the next line overwrites the choice's caption. With 全部 on the button,
    // a tap on 擁有 leaves 擁有 on the button and 全部 on that choice. setDPList comes last, as it reads
    // the new caption.
    const std::string chosen = choice->getLabel()->getString();
    choice->setLableString(m_pBtnFilter->getLabel()->getString());
    m_pBtnFilter->setLableString(chosen);
    toggleFilter();
    setDPList();
}

void UIEmployees::setDPList() {
    std::vector<UIEmployeesDP*> cells;
    if (m_type == UIEmployees_TYPE::Own) {
        for (const InvenNpcInfo* clerk : NpcInven::getInstance()->getListForInven())
            cells.push_back(make<UIEmployeesOwnDP>(*clerk));
    } else {
        const Place place = ZamGameData::sharedData()->m_place;
        // Only album cells get a command; own cells are served by polling their buttons in
        // loopCheckTouched.
        for (const NpcData* clerk : NpcManager::getInstance()->getNpcList(getNpcListKind(), place, true)) {
            cells.emplace_back(make<UIEmployeesAlbumDP>(*clerk))->setCommand(this, &UIEmployees::onSelectDP);
        }
        logLine("scroll dp size: %d", static_cast<int>(cells.size()));
    }
    m_pScroll->resizeScroll(std::ssize(cells));
    for (UIEmployeesDP* cell : cells) {
        // The running item count gives the column, so the position is set before addItem raises
        // it: the first three cells stand at x 2, 125.5 and 249.
        cell->setPosition(kFirstCell + Point{m_pScroll->getItemCount() * kCellStep, 0});
        // Building a cell loads its layout and figure, so a long list starts with ten built cells
        // and leaves the others empty until they are needed.
        if (m_pScroll->getItemCount() < kCellsBuiltAtOnce) cell->loadSprite();
        m_pScroll->addItem(cell);
    }
    m_isTouchEnable = true;
}

// The list moves to the clerk's cell, which is built with the nine before it; a cell near the front is among those
// built with the list, and the list is made ready for touches instead. The cells the move brings into view are built
// as a drag would build them.
void UIEmployees::setDPStartedByItem(int clerkId, bool) {
    const auto cells = m_pScroll->getItems<UIEmployeesDP>();
    if (cells.empty()) return;
    // An unknown id gives the end of the list, so index equals the number of cells. The clamp to
    // the last column below turns that into a move to the last cell.
    const auto found = std::ranges::find(cells, clerkId, &UIEmployeesDP::getCatKey);
    if (found != cells.end()) (*found)->loadSprite();
    const int index = static_cast<int>(found - cells.begin());
    if (index >= kCellsBuiltAtOnce) {
        // For index 12 this builds cells 3 to 11, with 12 already built above; the last loop then
        // adds 13 to 16, as far as the list reaches.
        for (int before = index - kCellsBuiltAtOnce + 1; before < index; ++before) cells[before]->loadSprite();
    } else {
        m_pScroll->setEnable(true);
    }
    const int column = std::min<int>(index, std::ssize(cells) - 1);
    m_pScroll->setMoveCurrentIndex(column);
    for (int seen = column + 1; seen <= std::min<int>(column + kCellsInView, std::ssize(cells) - 1); ++seen)
        cells[seen]->loadSprite();
}

void UIEmployees::refreshCells() {
    for (UIEmployeesOwnDP* cell : m_pScroll->getItems<UIEmployeesOwnDP>()) cell->refresh();
}

void UIEmployees::recvMsg_BuyCatMtrl() {
    setControlEnable(true);
    refreshCells();
}

void UIEmployees::recvMsg_UpgradeCat(int) {
    refreshCells();
    resetAccumUI();
}

void UIEmployees::resetAccumUI() { m_pTopAccumUI->resetLabel(); }

// Passing false stops the list but does not start a wait for a reply: m_isTouchEnable is only ever
// raised here.
void UIEmployees::setControlEnable(bool enabled) {
    m_pScroll->setEnable(enabled);
    if (enabled) m_isTouchEnable = true;
}

void UIEmployees::loopCheckTouched(float) {
    const bool onTop = ZamUtility::getGamePopupState() == GAME_POPUP_STATE::Employees;
    // Set again at each poll, so the list stops under a popup and moves again once this screen is
    // back on top.
    m_pScroll->setEnable(onTop);
    // The filter buttons are null on the Own screen and are passed all the same. A tap handled
    // here ends the poll, so the same pass does not start a level-up as well.
    if (pollButtonsIn(GAME_POPUP_STATE::Employees, {m_pBtnFilter, m_filterChoices[0], m_filterChoices[1], m_pBtnClose}))
        return;

    for (UIEmployeesOwnDP* cell : m_pScroll->getItems<UIEmployeesOwnDP>()) {
        const bool tapped = pollButtonsIn(GAME_POPUP_STATE::Employees, {cell->getBtnUpgrade()});
        // The tap is dropped while a reply is awaited, which keeps a second tap from sending the
        // request twice, and also for a clerk at the top level.
        if (tapped && m_isTouchEnable && !cell->isMaxLevel()) return upgrade(cell->clerk());
    }
}

void UIEmployees::upgrade(const NpcData& clerk) {
    // During the tutorial a level-up works only within the home task quest, and no longer once its
    // arrow has moved on to the close button.
    if (inTutorial() && (!quests().IsOnTutorial(tutorial::kHomeTaskQuest) || tutorialPointsAtClose())) return;
    LevelUpNeeds needs = levelUpNeeds(clerk);
    if (!needs.ready) {
        openScreen<PopupBuyMtrl>(GAME_POPUP_STATE::BuyMaterial, zorder::kOverPopup, Entrance::PopIn, needs.missing);
        return;
    }
    // Lowered before the request goes out, so that further taps on upgrade buttons are ignored
    // until the reply side raises it.
    m_isTouchEnable = false;
    ZamSendDataClerk::callNpcLevelUp(clerk.npc_id);
}

UIEmployees::LevelUpNeeds UIEmployees::levelUpNeeds(const NpcData& clerk) {
    LevelUpNeeds needs;
    int owned = 0;
    for (int id : clerk.mtrl) {
        if (id == kNoId) continue;
        if (CatMtrlInven::getInstance()->isOwn(id)) {
            // A material that is not owned is listed only if the manager knows its id. An unknown
            // id counts neither as owned nor as missing, so it leaves needs.ready false without
            // adding anything to buy.
            ++owned;
        } else if (const CatMtrlData* material = CatMtrlManager::getInstance()->getItemByID(id)) {
            needs.missing.push_back(material);
        }
    }
    needs.ready = owned == std::ssize(clerk.mtrl);
    return needs;
}

void UIEmployees::onPopupBuyCatMtrl(bool canPay, const std::vector<const CatMtrlData*>& materials) {
    canPay ? sendMsg_BuyCatMtrl(materials) : offerTopUp(tCashShop::Gems);
}

void UIEmployees::sendMsg_BuyCatMtrl(const std::vector<const CatMtrlData*>& materials) {
    std::vector<MtrlUnit> lines;
    for (const CatMtrlData* material : materials) {
        logLine("장바구니 %d: %s", static_cast<int>(lines.size()), material->name);
        // One piece of each listed material is ordered, as levelUpNeeds lists those of which the
        // player owns none.
        lines.push_back(ZamSendDataMtrl::makeMtrlUnit(material->id, 1, MSG_BUY_FMTRL::Gold));
    }
    // With nothing to order, no request is sent; lowering m_isTouchEnable here would start a wait
    // that no reply ends.
    if (lines.empty()) return;
    m_isTouchEnable = false;
    ZamSendDataMtrl::callCatMtrlBuy(lines);
}

void UIEmployees::onSelectDP(UIEmployeesAlbumDP* cell) {
    // This arrives as a cell's command and not through pollButtonsIn, so it has to check for
    // itself that no other window is on top. Clerks already owned are ignored.
    if (ZamUtility::getGamePopupState() != GAME_POPUP_STATE::Employees || cell->getHaveNpcInfo()) return;
    const NpcData& clerk = cell->clerk();
    const ZamGameData& player = *ZamGameData::sharedData();
    const auto currency = static_cast<eBUY_TYPE>(clerk.buy_tp);
    // The level is tested before the money: a level 4 player who taps a clerk with limit_level 5
    // gets the level message even when short of gold. A buy_tp other than Gold or Cash falls
    // through without a message.
    if (player.getM_level() < clerk.limit_level) {
        PopupClever::showMessage(format("Lv%d以後登場", clerk.limit_level));
    } else if (currency == eBUY_TYPE::Gold && player.getM_gold() < clerk.buy_gold) {
        offerTopUp(tCashShop::Gold);
    } else if (currency == eBUY_TYPE::Cash && !canAffordGems(clerk.buy_cash)) {
        offerTopUp(tCashShop::Gems);
    } else if (currency == eBUY_TYPE::Gold || currency == eBUY_TYPE::Cash) {
        // Kept for onBtnBuyCat_Yes, which runs later and gets no clerk passed to it. The pointer
        // refers to the clerk's record and is not a copy, so the record must outlive the question.
        m_hiring = &clerk;
        PopupClever::showQuestion(format("是否要購買 %s ？", clerk.npc_nm), {this, &UIEmployees::onBtnBuyCat_Yes}, {},
                                  zorder::kPopup);
    }
}

int UIEmployees::getPendingClerkId() const { return m_hiring ? m_hiring->npc_id : kNoId; }

int UIEmployees::getPendingRow() const { return m_hiring ? m_hiring->rowIndex : kNoId; }

// The reply makes all clerks anew, so their collect icons are withdrawn first.
void UIEmployees::onBtnBuyCat_Yes() {
    WorkInven::getInstance()->BackCollectingWork();
    CIconCollectingMng::sharedMng()->DeleteIconAll();
    ZamSendDataClerk::callCatBuy(getPendingClerkId(), getPendingRow(), false);
    playEffect(Sound::Tap);
}

void UIEmployees::offerTopUp(tCashShop tab) {
    // The tab is captured by value because the callback runs after this method has returned. This
    // screen is closed before the shop opens.
    const Callback toShop{this, [this, tab] {
                              BackToGamePlay();
                              openCashShop(tab);
                          }};
    const Callback stay{this, &UIEmployees::onBtnGoldCashPopup_No};
    tab == tCashShop::Gold ? PopupClever::askToChargeGold(toShop, stay) : PopupClever::askToChargeGems(toShop, stay);
}

void UIEmployees::onBtnGoldCashPopup_No() {
    setControlEnable(true);
    resetAccumUI();
}

void UIEmployees::onBtnX() {
    // In the tutorial the button responds only while an arrow step points at it, so the player
    // cannot leave halfway through a guided step.
    const bool allowed = !inTutorial() || tutorialPointsAtClose() ||
                         quests().isEqualTutorialArrowStep(tutorial::kLegacyHireQuest, kLegacyHireCloseArrow);
    if (allowed) BackToGamePlay();
}

void UIEmployees::BackToGamePlay() {
    closeToPlay();
    GameSceneUI& hud = *ZamUtility::getGameScenePtr()->getGameUI();
    // Gold, gems and experience may have changed while this screen was open, so the play screen's
    // display is brought up to date on the way out.
    hud.LabelTTFWithGold();
    hud.LabelTTFWithCash();
    hud.GaugingWithExp();
    playEffect(Sound::Close);
}

/*
 * Shows the material shop as three tabs and carries a purchase from the tapped box to the charged
 * price. The constructor reads the tables, sorts them, builds the frame and both lists, opens
 * today's tab and starts the polling of the buttons. Every tap on an offer ends in askToBuy, which
 * fills the bucket and puts a question over the shop; MtrlBuySuccess later grants and charges what
 * the bucket holds. The bucket, the buy type and the current tab are static, so they outlive one
 * shop and are reset when the next is built. The popup state decides whether taps and polling are
 * heeded.
 */
#include "game/screens/legacy/shops/GameSceneMTRL.h"

#include <algorithm>

#include "game/data/older/CmtrlItem.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/ZamSendData.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/legacy/HandBuilt.h"
#include "game/screens/legacy/shops/CPannelMTRLDP.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupTwoButton.h"
#include "game/ui/cUICustomScroll.h"

using hand_built::addButton;
using State = GAME_POPUP_STATE;

namespace {

const std::string kPhone = "Image_UI/phone/";
const std::string kOwn = "Image_UI_MTRL/";
const std::string kCommon = "CH_UI_Resources/Image_Common/";

constexpr Point kCentre = kOldScreenCentre;
constexpr Point kLine{kCentre.x, 269};
constexpr Point kMoneyBar{363, 303}, kGoldIcon{294, 303}, kGemIcon{383, 303};
constexpr Point kBesideIcon{10, 0};
constexpr TextStyle kGoldText{11, kWhite, kAnchorLeft};
constexpr TextStyle kGemText{11, kWhite, kAnchorLeft};
constexpr float kGoldWidth = 70, kGemWidth = 60;
constexpr Point kTodayBoard{kCentre.x, kCentre.y - 42};

constexpr Point kEyes{77, 150}, kMouth{82, 130};
constexpr int kFaceFrames = 5;
constexpr float kFaceFrameSeconds = 0.1f;
constexpr float kEyesPause = 5, kMouthPause = 1;

constexpr float kTabY = 299;
// This and the two arrays below are indexed by Tab, so their order must follow kToday, kShop,
// kOwned.
constexpr float kTabX[] = {48, 141, 234};
constexpr const char* kTabNames[] = {"折扣材料", "材料商店", "我的服裝材料"};
constexpr const char* kMessages[] = {"每天會有不同的商品進貨。", "請選擇要購買的材料。", "已擁有的材料。"};
constexpr TextStyle kTabText{13, kWhite};
constexpr TextStyle kActiveTabText{13, {255, 63, 129}};
constexpr TextStyle kMessageText{11, {166, 89, 107}};
constexpr Point kClosePosition{462, 302};

constexpr Point kFirstTodayBox{122, 60};
// The three boxes stand at x 122, 241 and 360.
constexpr float kTodayStep = 119;
constexpr Point kNameAbove{0, 45}, kPriceBeside{15, -40}, kGemIconBeside{-20, -50};
constexpr TextStyle kTodayNameText{10, kWhite};
constexpr TextStyle kTodayPriceText{11, color::kPlum};

constexpr Rect kListArea{0, 0, 480, 252};
constexpr int kListColumns = 3;
constexpr int kListRows = 2;
// The list is 480 wide and a column takes 120, so about four columns, or eight cells, are in view;
// ten leaves room for a fifth column that is partly scrolled in.
constexpr int kCellsBuiltAtOnce = 10;
constexpr float kColumnStep = 120, kColumnMargin = 3;
constexpr float kRowY[kListRows] = {134, 16};

ZamGameData& player() { return *ZamGameData::sharedData(); }

int codeOf(const PlistRow& row) { return ZamUtility::valueForKeyInt("m_cd", row); }

// A strip of frames played once, then a pause, for ever.
Sprite* addFace(Node* parent, const std::string& file, Point position, float pause) {
    const auto frames = SpriteFrame::grid(ZamUtility::initTexture(file), kFaceFrames);
    // This must come before frames.front(), which may not be called on an empty vector. Callers
    // keep the null in a weak reference.
    if (frames.empty()) return nullptr;
    auto* sprite = make<Sprite>(frames.front().get());
    sprite->setPosition(position);
    // Each round begins with the pause, so the face is still at first. The five frames take 0.5
    // seconds, which makes a round 5.5 seconds for the eyes and 1.5 for the mouth.
    sprite->runAction(act::forever(act::sequence({act::delay(pause), act::animate(frames, kFaceFrameSeconds)})));
    parent->addChild(sprite, zorder::kIcon);
    return sprite;
}

}  // namespace

// The order matters: sortItem needs the level, both tables and m_owned; the face needs the board
// that GenerateSprites adds; initTab ends in showCategoryTab, which uses both lists without a null
// check, so makeLists must have run.
GameSceneMTRL::GameSceneMTRL() {
    setPosition(hand_built::kOrigin);
    hand_built::addShade(this);
    m_windowSize = kWindowSize;
    m_level = player().getM_level();
    m_materialTable = CmtrlItem::getM_MTRITEMS();
    m_priceTable = CmtrlItem::getM_MTRITEMSPRICE();
    // The bucket is static, so anything an earlier shop left in it would otherwise be sent along
    // with the first purchase here.
    removeBuyBucketList();
    if (GameScene* scene = ZamUtility::getGameScenePtr()) m_owned = scene->get_myMtrlInven();
    sortItem();
    GenerateSprites();
    GenerateSpriteAnimation();
    makeLists();
    initTab(kToday);
    startPolling();
}

GameSceneMTRL::~GameSceneMTRL() { m_buyBucketList.clear(); }

void GameSceneMTRL::onEnter() {
    init();
    // Registered on each entry and taken off again in onExit, so touches reach the shop only while
    // it is on the stage.
    ZamUtility::addTargetedDelegateSafely(this, touch_priority::kPanel, true);
    ZamBaseLayer::onEnter();
    logLine("MTRL touch ENTER");
}

void GameSceneMTRL::onExit() {
    touchDispatcher().removeDelegate(this);
    logLine("MTRL touch EXIT");
    ZamBaseLayer::onExit();
}

bool GameSceneMTRL::isTodayMaterial(int id) {
    const auto& today = CmtrlManager::g_toDayItem;
    // An empty slot is passed over before its number is read, so it can match no id.
    return std::ranges::any_of(today,
                               [id](const std::string& code) { return !code.empty() && leadingInt(code) == id; });
}

// ---- The tables

void GameSceneMTRL::sortItem() {
    // Everything is rebuilt from nothing, because resetTap calls this again on each change to the
    // owned tab and the rows would otherwise pile up.
    m_allItems.clear();
    m_ownedItems.clear();
    m_todayItems.clear();
    m_priceRows.clear();
    if (m_materialTable) {
        m_allItems = *m_materialTable;
        if (m_owned) {
            // The owned rows keep the order of the inventory, not that of the table. An owned id
            // with no row in the table is left out, and so gets no cell.
            for (const SmyMtrl& owned : m_owned->getOwned()) {
                const auto found = std::ranges::find(m_allItems, owned.id, codeOf);
                if (found != m_allItems.end()) m_ownedItems.push_back(*found);
            }
        }
        for (const PlistRow& row : m_allItems)
            if (isTodayMaterial(codeOf(row))) m_todayItems.push_back(row);
    }
    // The prices up to the player's level; the last one read is the player's.
    if (!m_priceTable) return;
    // With rows for levels 1, 2, 3 and a player at level 2, two rows are kept and the gold price
    // is that of the second. If no row has the player's level, all are kept and the last one's
    // price stands; an empty table leaves the price as it was.
    for (const PlistRow& row : *m_priceTable) {
        m_priceRows.push_back(row);
        m_goldPrice = ZamUtility::valueForKeyInt("buyGold", row);
        if (ZamUtility::valueForKeyInt("level", row) == m_level) break;
    }
}

// ---- The frame

void GameSceneMTRL::GenerateSprites() {
    addImage(this, kPhone + "main_back", kCentre);
    addImage(this, kPhone + "main_line", kLine);
    addImage(this, kPhone + "back_gold", kMoneyBar);
    addImage(this, kPhone + "gold", kGoldIcon);
    addImage(this, kPhone + "cash", kGemIcon);
    m_goldLabel = addLabel(this, {}, kGoldText, kGoldIcon + kBesideIcon + Point(8, 0));
    m_gemLabel = addLabel(this, {}, kGemText, kGemIcon + kBesideIcon + Point(8, 0));
    refreshMoney();
    m_todayBoard = addImage(this, kOwn + "back_today", kTodayBoard);

    for (int tab = kToday; tab <= kOwned; ++tab) {
        const Point at{kTabX[tab], kTabY};
        auto* off = addButton<cUIButton>(this, kCommon + "tab_off.png", at, {}, kTabNames[tab], kTabText);
        auto* on = addButton<cUIButton>(this, kCommon + "tab_on.png", at, {}, kTabNames[tab], kActiveTabText);
        constexpr void (GameSceneMTRL::*kHandlers[])() = {&GameSceneMTRL::onBtnToday, &GameSceneMTRL::onBtnShop,
                                                          &GameSceneMTRL::onBtnInven};
        // Both pictures of a tab share one handler. showCategoryTab shows just one of the pair at
        // a time.
        off->setCallback(this, kHandlers[tab]);
        on->setCallback(this, kHandlers[tab]);
        // Off pictures take the even slots and on pictures the odd ones: tab 2 fills 4 and 5.
        // showCategoryTab relies on the same layout.
        m_tabButtons[tab * 2] = off;
        m_tabButtons[tab * 2 + 1] = on;
    }
    m_close = addButton(this, kCommon + "btn_x.png", kClosePosition, {this, [this] { BackToGamePlay(); }});
    m_message = addLabel(this, {}, kMessageText, kLine, zorder::kLabel);
}

void GameSceneMTRL::GenerateSpriteAnimation() {
    Sprite* board = m_todayBoard.get();
    if (!board) return;
    // The face is a child of the board, so its places count from the board's lower left corner,
    // while kEyes and kMouth are given in the shop's own coordinates. With a corner at (20, 10)
    // the eyes would go to (57, 140).
    const Point corner = board->getPosition() - board->getContentSize().center();
    m_eyes = addFace(board, kOwn + "eyes.png", kEyes - corner, kEyesPause);
    m_mouth = addFace(board, kOwn + "mouth.png", kMouth - corner, kMouthPause);
}

void GameSceneMTRL::removeShopkeeper() {
    // The eyes and mouth hang on the board, so they go first and the board last.
    discard(m_eyes);
    discard(m_mouth);
    discard(m_todayBoard);
}

void GameSceneMTRL::refreshMoney() {
    setText(m_goldLabel, format("%qi", player().getM_gold()));
    setText(m_gemLabel, format("%u", player().getM_cash()));
    // The shrinking follows the new text, since the width to fit depends on it.
    shrinkToWidth(m_goldLabel, kGoldWidth);
    shrinkToWidth(m_gemLabel, kGemWidth);
}

// ---- Today's boxes and the lists

void GameSceneMTRL::makeTodayBox() {
    // The exchange marks the boxes as built and hands back the old flag, so only the first call
    // passes. Later visits to the tab merely show the same boxes again.
    if (std::exchange(m_todayBuilt, true)) return;
    for (std::size_t k = 0; k < kTodayCount; ++k) {
        const std::string& code = CmtrlManager::g_toDayItem[k];
        // A slot without a code keeps a null box, which both touch handlers skip.
        if (code.empty()) continue;
        TodayBox& today = m_todayBoxes[k];
        today.material = leadingInt(code);
        const Point centre = kFirstTodayBox + Point(kTodayStep * k, 0);
        today.box = addImage(this, kPhone + "npc_box", centre, kAnchorCenter, zorder::kIcon);
        if (!today.box) continue;
        // Either lookup may give null for an unknown id; an empty text then takes its place, and
        // the box with its price is still made.
        const std::string* image = CmtrlItem::getUrl(today.material);
        const std::string* name = CmtrlItem::getName(today.material);
        today.icon = addImage(this, "Mtrl/" + (image ? *image : ""), centre, kAnchorCenter, zorder::kIcon);
        today.name = addLabel(this, name ? *name : "", kTodayNameText, centre + kNameAbove, zorder::kIcon);
        today.price = addLabel(this, IntToStr(kTodayGemPrice), kTodayPriceText, centre + kPriceBeside, zorder::kIcon);
        today.gemIcon = addImage(this, kPhone + "cash", centre + kGemIconBeside, kAnchorBottom, zorder::kIcon);
    }
}

void GameSceneMTRL::makeLists() {
    for (cUICustomScroll** list : {&m_shopList, &m_ownedList}) {
        *list = cUICustomScroll::addTo(this, {getPosition() + kListArea.origin(), kListArea.size()}, kListColumns,
                                       kListRows);
        (*list)->setPosition(kListArea.origin());
        cUICustomScroll* made = *list;
        // The callback holds the list it belongs to, so a request to load cells is answered for
        // that list and not for the other.
        made->loadItemFn({this, [this, made] { showListCells(made); }});
        // Both lists start hidden and disabled. showCategoryTab turns on the one whose tab is
        // open.
        made->setVisible(false);
        made->setEnable(false);
    }
}

void GameSceneMTRL::fillList(cUICustomScroll* list, bool owned) {
    const PlistTable& rows = owned ? m_ownedItems : m_allItems;
    list->resizeScroll(std::ssize(rows));
    for (int i = 0; i < std::ssize(rows); ++i) {
        auto* cell = make<CPannelMTRLDP>();
        const int id = codeOf(rows[i]);
        if (owned) {
            // isExist gives a place in getOwned, not a yes or no, so 0 is a hit and only a
            // negative number means that nothing is owned.
            const int at = m_owned ? m_owned->isExist(id) : -1;
            cell->setMaterial(id, rows[i], CPannelMTRLDP::Row::Owned, at >= 0 ? m_owned->getOwned()[at].count : 0);
        } else {
            cell->setMaterial(id, rows[i], CPannelMTRLDP::Row::Gems, gemPriceOf(id));
            // Only cells of the shop list get a command; a tap on an owned material asks for no
            // purchase.
            cell->setCommand(this, &GameSceneMTRL::onSelectDPBox);
        }
        // Cells run down a column and then to the right. Cell 5 lies in column 5 / 2 = 2 and row 5
        // % 2 = 1, so at x 3 + 2 * 120 = 243 and y 16.
        cell->initDPBox({kColumnMargin + static_cast<float>(i / kListRows) * kColumnStep, kRowY[i % kListRows]});
        list->addItem(cell);
    }
    showListCells(list);
}

void GameSceneMTRL::showListCells(cUICustomScroll* list) {
    // The current index counts columns, so it is multiplied by the two rows: at index 3 the cells
    // 6 to 15 are loaded. Past the end of a short list the null check skips the places that have
    // no cell.
    const int first = list->getCurrentIndex() * kListRows;
    for (int i = first; i < first + kCellsBuiltAtOnce; ++i) {
        if (cUIScrollitem* cell = list->getItemIdx(i)) cell->loadSprite();
    }
}

// ---- Tabs

void GameSceneMTRL::initTab(int tab) {
    // The tab is static and may still hold kToday from an earlier shop; resetTap would then return
    // at once and leave the new shop without boxes.
    m_nTabState = -1;  // so that the first tab is always built
    resetTap(tab);
}

void GameSceneMTRL::resetTap(int tab) {
    if (tab == m_nTabState) return;
    m_nTabState = tab;
    setText(m_message, kMessages[tab]);
    if (tab == kToday) makeTodayBox();
    // The shop list is filled on the first visit only. The tab is tested first, so a visit to
    // another tab does not mark the list as built.
    if (tab == kShop && !std::exchange(m_shopBuilt, true)) fillList(m_shopList, false);
    if (tab == kOwned) {
        // What is owned may have changed since the last look.
        if (GameScene* scene = ZamUtility::getGameScenePtr()) m_owned = scene->get_myMtrlInven();
        m_materialTable = CmtrlItem::getM_MTRITEMS();
        m_priceTable = CmtrlItem::getM_MTRITEMSPRICE();
        // Whatever was still waiting in the bucket is dropped on the way to the owned tab.
        removeBuyBucketList();
        m_selected = -1;
        sortItem();
        fillList(m_ownedList, true);
        m_ownedBuilt = true;
    }
    // Comes last, because it can only show or hide parts that the steps above have already made.
    showCategoryTab(tab);
}

void GameSceneMTRL::showCategoryTab(int tab) {
    const bool today = tab == kToday;
    setShown(m_eyes, today);
    setShown(m_mouth, today);
    setShown(m_todayBoard, today);
    for (TodayBox& box : m_todayBoxes) {
        for (Node* part : std::initializer_list<Node*>{box.box, box.icon, box.gemIcon, box.name, box.price})
            setShown(part, today);
    }
    for (int i = kToday; i <= kOwned; ++i) {
        setShown(m_tabButtons[i * 2], i != tab);
        setShown(m_tabButtons[i * 2 + 1], i == tab);
    }
    // Visibility and input are switched together, so that a hidden list does not answer taps meant
    // for the tab on top.
    m_shopList->setVisible(tab == kShop);
    m_shopList->setEnable(tab == kShop);
    m_ownedList->setVisible(tab == kOwned);
    m_ownedList->setEnable(tab == kOwned);
}

// ---- Buying

bool GameSceneMTRL::addBuyBucket(const SmyMtrl& material) {
    // A full bucket is left as it is, and false tells the caller that the material was not taken.
    if (m_buyBucketList.size() >= kBucketSize) return false;
    m_buyBucketList.push_back(material);
    return true;
}

void GameSceneMTRL::removeBuyBucketList() { m_buyBucketList.clear(); }

std::vector<std::vector<std::string>> GameSceneMTRL::bucketRows() {
    std::vector<std::vector<std::string>> rows;
    for (const SmyMtrl& material : m_buyBucketList) {
        // One of today's materials with id 12, bought for gems, gives "12", "1", "2", "1". The buy
        // type is read here, so it has to be set before the bucket is sent.
        rows.push_back({IntToStr(material.id), IntToStr(material.count), IntToStr(m_buyType),
                        isTodayMaterial(material.id) ? "1" : "2"});
    }
    return rows;
}

void GameSceneMTRL::sendBuyBucketList() { ZamSendData::callMaterialPurchase(bucketRows()); }

void GameSceneMTRL::askToBuy(int material, const std::string& price) {
    m_todayArmed = true;
    // While this is set, today's boxes take no touches, even once the popup state is back to the
    // shop; clearPurchaseStep sets it back to None.
    m_openPopup = OpenPopup::BuyConfirmation;
    m_selected = material;
    addBuyBucket({material, 1});
    setBuyType(kGems);
    m_price = price;
    auto* popup = make<PopupTwoButton>();
    popup->initWithButtonText(ConfirmPopup::BuyMaterialForGems);
    popup->initItemBuyWithID(material, price);
    setControlEnable(false);
    // Leaving the MaterialShop state is what silences the shop under the question: onSelectDPBox,
    // mayTouchToday and loopCheckTouched all test for it.
    ZamUtility::setGamePopupState(State::Confirm);
    showScreen(popup, State::Confirm, zorder::kPopup, Entrance::PopIn);
    m_popup = popup;
}

void GameSceneMTRL::onSelectDPBox(CPannelMTRLDP* cell) {
    if (ZamUtility::getGamePopupState() != State::MaterialShop || m_nTabState != kShop || !cell) return;
    const int id = cell->getMaterialId();
    askToBuy(id, IntToStr(gemPriceOf(id)));
}

// Only on today's tab: the boxes are hidden on the others, and a tap where one lies unseen must buy nothing.
bool GameSceneMTRL::mayTouchToday() const {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    const State state = ZamUtility::getGamePopupState();
    return state == State::MaterialShop && state != State::PlayUnderNotice && scene && !scene->isNetworkLocked() &&
           m_openPopup == OpenPopup::None && m_nTabState == kToday;
}

// Only a touch on one of today's boxes is the shop's own; the rest go on to the buttons.
bool GameSceneMTRL::ccTouchBegan(const Touch& touch) {
    return mayTouchToday() && std::ranges::any_of(m_todayBoxes, [&](const TodayBox& today) {
               return today.box && ZamUtility::PtInRectToSpace(today.box, touch.location);
           });
}

// A touch after a purchase only makes the boxes ready again, so that the tap that closed the answer buys nothing.
void GameSceneMTRL::ccTouchEnded(const Touch& touch) {
    // Asked again at the release, since a popup or a network lock may have come up after the
    // finger went down.
    if (!mayTouchToday()) return;
    for (const TodayBox& today : m_todayBoxes) {
        // The box under the release counts, which need not be the one that was first pressed.
        if (!today.box || !ZamUtility::PtInRectToSpace(today.box, touch.location)) continue;
        if (!m_todayArmed) {
            m_todayArmed = true;
            return;
        }
        return askToBuy(today.material, IntToStr(kTodayGemPrice));
    }
}

void GameSceneMTRL::MtrlBuySuccess() {
    // Grants and charges entry by entry, so it must run while the bucket and the buy type still
    // stand. The price is taken once an entry, in keeping with the count of 1 that askToBuy puts
    // in.
    for (const SmyMtrl& material : m_buyBucketList) {
        if (m_owned) m_owned->addMtrl(material);
        if (m_buyType == kGold) {
            player().addGold(-m_goldPrice, false);
            const auto found = std::ranges::find(m_allItems, material.id, codeOf);
            if (found != m_allItems.end()) m_ownedItems.push_back(*found);
        } else if (m_buyType == kGems) {
            // Goes by the same gemPriceOf that the shop's cells show: 3 gems for one of today's
            // materials, 5 for any other.
            player().addCash(-gemPriceOf(material.id));
        }
    }
    if (ZamUtility::getGamePopupState() == State::MaterialShop) refreshMoney();
    if (GameSceneUI* hud = gameHud()) {
        hud->LabelTTFWithGold();
        hud->LabelTTFWithCash();
    }
    // Emptied only after the loop above has read it, and before any further answer could grant the
    // same materials again.
    removeBuyBucketList();
    setBuyType(kNoBuyType);
    PopupManager::sharedManager()->pushPopupOneButton(SystemPopup::MaterialBought);
    m_todayArmed = false;
}

void GameSceneMTRL::MtrlBuyFailed(bool flag) {
    if (m_shopList) m_shopList->setEnable(false);
    m_openPopup = OpenPopup::Failure;
    auto* popup = make<PopupTwoButton>();
    // True asks the player to charge gems, false to charge gold.
    popup->initWithButtonText(flag ? ConfirmPopup::ChargeGems : ConfirmPopup::ChargeGold);
    ZamUtility::setGamePopupState(State::Confirm);
    showScreen(popup, State::Confirm, zorder::kPopup);
    m_popup = popup;
}

void GameSceneMTRL::TodayMtrlInvalid() {
    // On the other tabs the board is hidden, and it is left untouched.
    if (m_nTabState != kToday) return;
    removeShopkeeper();
    // The new board has to be in place before GenerateSpriteAnimation, which hangs the face on it
    // and does nothing without one.
    m_todayBoard = addImage(this, kOwn + "back_today", kTodayBoard);
    GenerateSpriteAnimation();
    showCategoryTab(kToday);
}

// ---- Polling and closing

void GameSceneMTRL::setControlEnable(bool enabled) {
    // Enabling wakes only the list of the open tab. On today's tab both stay off, even when true
    // is passed.
    if (m_shopList) m_shopList->setEnable(enabled && m_nTabState == kShop);
    if (m_ownedList) m_ownedList->setEnable(enabled && m_nTabState == kOwned);
}

void GameSceneMTRL::loopCheckTouched(float) {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    if (ZamUtility::getGamePopupState() != State::MaterialShop || !scene || scene->isNetworkLocked()) {
        // The buttons are let go here, so that none stays pressed while a popup or a network lock
        // keeps the shop from polling.
        unselectButtons({m_close});
        unselectButtons(m_tabButtons);
        return;
    }
    // Once the close button has been handled the tabs are not polled in the same round, as the
    // shop may already be closing.
    if (pollButtons({m_close})) return;
    pollButtons(m_tabButtons);
}

void GameSceneMTRL::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    // Polling ends before the screen is closed, so no further round looks at its buttons.
    stopPolling();
    restoreMainMenuTouches();
    closeTo(State::Play);
}

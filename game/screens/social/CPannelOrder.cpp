/*
 * Runs the order catalogue at a friend's salon, from opening the panel to handing a chosen licence
 * to the confirmation window. Opening builds the frame at once and asks the server for licences;
 * setOrderList then sorts them and showOrder makes the scroll list and its cards. Cards are light
 * until loadSprite gives them sprites. A card reports an order to the panel through orderFrom,
 * which closes the catalogue before the message opens. The scene's popup state tells which window
 * is in charge, so closing must set it back before another window takes it.
 */
#include "game/screens/social/CPannelOrder.h"

#include "game/core/ClicenseData.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/FixedTables.h"
#include "game/net/ZamSendData.h"
#include "game/scene/GameScene.h"
#include "game/screens/social/CPannelOrderManage.h"
#include "game/screens/social/CPannelOrderMessage.h"
#include "game/screens/social/SocialWidgets.h"
#include "game/ui/cUIButton.h"
#include "game/ui/cUICustomScroll.h"

using namespace orders;

namespace {

using State = GAME_POPUP_STATE;

constexpr int kBoxZ = 415;
constexpr int kTalkZ = 416;
// Category tabs lie one step below the labels and boxes, so their text is drawn over them; the
// level balloon lies one step above, over the rest of its card.
constexpr int kTabZ = 414;

// The frame, on the canvas.
constexpr Point kLinePosition{0, 252};
constexpr Point kClosePosition{462, 302};
constexpr Point kOwnTabPosition{48, 299};
constexpr TextStyle kOwnTabText{13, {255, 41, 132}};
constexpr TextStyle kOtherTabText{13, kWhite};
constexpr float kFirstCategoryX = -210;
constexpr float kCategoryStep = 55;
constexpr float kCategoryLift = 107;
constexpr TextStyle kCategoryText{10, {183, 76, 101}};
constexpr TextStyle kCurrentCategoryText{11, {119, 57, 72}};
constexpr float kSlideSeconds = 0.3f;
// What an empty catalogue says, in the middle of its list.
constexpr const char* kEmptyNote = "目前沒有可以訂做的衣服。";
constexpr TextStyle kEmptyNoteText{12, {183, 76, 101}};

// A card, in its box.
constexpr Point kNamePosition{5, 221};
constexpr TextStyle kNameText{9, kWhite, {0, 0.5f}, {156, 20}};
constexpr Point kLevelBackPosition{2, 209.5f};
constexpr Point kLevelDigitPosition{5, 216};
constexpr Point kLoneLevelDigitPosition{9, 216};
constexpr float kLevelDigitStep = 7;
constexpr Point kLevelBadgePosition{135, 211};
constexpr Point kLevelTalkPosition{56, 166};
constexpr Point kPerTenPosition{9, 27};
constexpr Point kPerTenGoldIcon{20, 14};
constexpr Point kPerTenGold{32, 14};
constexpr Point kPerTenExpIcon{53, 14};
constexpr Point kPerTenExp{65, 14};
constexpr TextStyle kPerTenText{9, {183, 76, 101}, kAnchorBottomLeft};
constexpr int kPerTen = 10;
// Each radio is centred on the middle of its "X" label, which stands on y 80: centred on 80 itself, the second
// radio's foot met the delivery time under it.
constexpr Point kFirstRadio{14, 87};
constexpr Point kFirstSetsLabel{30, 80};
constexpr float kOptionStep = 46;
constexpr TextStyle kSetsText{11, {108, 67, 67}, kAnchorBottomLeft};
constexpr Point kHoursPosition{60, 62};
constexpr TextStyle kAmountText{11, {84, 26, 0}, kAnchorBottomLeft};
constexpr Point kOrderButtonPosition{79, 20};
constexpr Point kOrderLabelPosition{79, 22};
constexpr TextStyle kOrderText{11, kWhite};
constexpr Point kBonusPosition{9, 161};
constexpr Point kDeliveryIcon{14, 63};
constexpr Point kTimeIcon{45, 62};
constexpr Point kEarnsIcon{15, 45};
constexpr Point kGoldIcon{51, 44};
constexpr Point kExpIcon{99, 44};
constexpr Point kGoldEarned{64, 43};
constexpr Point kExpEarned{112, 43};
constexpr Point kPhotoFramePosition{102, 158};
constexpr Point kPicturePosition{56, 126};
constexpr float kPictureScale = 1.1f;
constexpr Point kPhotoPosition{111, 167};
constexpr int kPhotoWidth = 32;
constexpr float kPhotoFrameWidth = 46;
constexpr int kTakenOpacity = 128;
constexpr float kPressedScale = 1.1f;

constexpr int kOrderResult = 4;
constexpr int kTalkTimer = 1;

CPannelOrder* catalogue() {
    GameScene* scene = ZamUtility::getGameScenePtr();
    // Null without a scene or a catalogue panel, so callers must check.
    return scene ? scene->orderPanels().catalogue.get() : nullptr;
}

std::string visitedUserIdText() { return std::to_string(playerRecord().m_visitFriendId); }

}  // namespace

// ---- A card

CPannelOrderDP::CPannelOrderDP(CPannelOrder* panel, PlistRow licence, int index)
    : m_panel(panel), m_licence(std::move(licence)), m_index(index) {}

void CPannelOrderDP::loadSprite() {
    // The numbers are read from the licence row each time the card is loaded, before any sprite is
    // made: the add methods below draw from these members and not from the row.
    if (!beginLoading()) return;
    m_level = ZamUtility::valueForKeyInt("Level", m_licence);
    m_price = ZamUtility::valueForKeyInt("Price", m_licence);
    m_exp = ZamUtility::valueForKeyInt("EXP", m_licence);
    m_grade = ZamUtility::valueForKeyInt("lcType", m_licence);
    m_buyType = ZamUtility::valueForKeyInt("buyType", m_licence);
    m_takenBy = ZamUtility::valueForKey("UserID", m_licence);
    // Without a record of the friend, the sets are those of a new friendship.
    const tFriendInfo* maker = friends().GetFriendInfoByMemberNo(playerRecord().m_visitMemberNo);
    m_friendship = maker ? maker->nViral : 0;
    // A freshly loaded card starts at the first option. The sets must be worked out here, because
    // addEarnings multiplies by them before any radio is touched.
    m_option = 0;
    m_sets = setsOf(m_friendship, m_option, m_buyType);

    // The other sprites of the card are children of this box, so their positions count from its
    // bottom left corner and removing it takes them all away.
    Sprite* box = addOrderImage(this, Folder::Phone, "box_normal", {}, kAnchorBottomLeft, kBoxZ);
    if (!box) return;
    m_box = box;
    const int licence = ZamUtility::valueForKeyInt("LicenseNum", m_licence);
    addLabel(box, licenceName(licence), kNameText, kNamePosition, kBoxZ);
    addPicture(licence);
    addLevel();
    addOptions();
    addEarnings();
    addPhoto();
    Sprite* button = addOrderImage(box, Folder::Phone, "btn_normal_l", kOrderButtonPosition, kAnchorCenter, kBoxZ);
    if (button) button->setName("btn_order");
    m_orderButton = button;
    addLabel(box, "訂做", kOrderText, kOrderLabelPosition, kBoxZ);
    // A licence with a user in its row is already taken. Its button stays in place but is dimmed,
    // and touchResult then refuses the order.
    m_taken = !m_takenBy.empty();
    if (m_taken && button) button->setOpacity(kTakenOpacity);
}

// The clothes themselves, in the room the card leaves between its level and its options.
void CPannelOrderDP::addPicture(int licence) {
    orders::addLicenceIcon(m_box.get(), licence, kPicturePosition, kPictureScale, kBoxZ);
}

void CPannelOrderDP::addLevel() {
    Sprite* box = m_box.get();
    addOrderImage(box, Folder::Phone, "lv_back", kLevelBackPosition, kAnchorBottomLeft, kBoxZ);
    const std::string digits = std::to_string(m_level);
    for (std::size_t k = 0; k < digits.size(); ++k) {
        // A lone digit stands at x 9, near the middle of the space for two. Level 12 puts its 1 at
        // x 5 and its 2 at 5 + 7 = x 12.
        const Point position = digits.size() == 1
                                   ? kLoneLevelDigitPosition
                                   : kLevelDigitPosition + Point(kLevelDigitStep * static_cast<float>(k), 0);
        addOrderImage(box, Folder::Phone, format("lv_%s", std::string(1, digits[k])), position, kAnchorCenter, kBoxZ);
    }
    // Both badges stand on the same spot. The first stays visible and takes the touches; the
    // second is shown over it while the balloon is up.
    m_levelOn = addOrderImage(box, Folder::Phone, "lv_on", kLevelBadgePosition, kAnchorCenter, kBoxZ);
    m_levelDown = addOrderImage(box, Folder::Phone, "lv_down", kLevelBadgePosition, kAnchorCenter, kBoxZ);
    setShown(m_levelDown.get(), false);

    // The balloon tells what ten pieces of the clothes sell for.
    Sprite* talk = addOrderImage(box, Folder::Phone, "lv_talk", kLevelTalkPosition, kAnchorCenter, kTalkZ);
    m_levelTalk = talk;
    if (!talk) return;
    addLabel(talk, "販賣衣服時（每10個）", kPerTenText, kPerTenPosition);
    addOrderImage(talk, Folder::Phone, "gold_s", kPerTenGoldIcon);
    // A price of 12 is shown as 120 here, without the grade's factor or the sets, which count only
    // in the earnings lower on the card.
    addLabel(talk, format("%d", m_price * kPerTen), kPerTenText, kPerTenGold);
    addOrderImage(talk, Folder::Phone, "xp_s", kPerTenExpIcon);
    addLabel(talk, format("%d", m_exp * kPerTen), kPerTenText, kPerTenExp);
    talk->setVisible(false);
}

void CPannelOrderDP::addOptions() {
    Sprite* box = m_box.get();
    for (int option = 0; option < kDeliveryOptions; ++option) {
        const Point step{kOptionStep * static_cast<float>(option), 0};
        Sprite* radio = addOrderImage(box, Folder::Phone, "btn_radio_check", kFirstRadio + step, kAnchorCenter, kBoxZ);
        // Radio 0 is centred at x 14 and radio 1 at 14 + 46 = 60; the labels move by the same
        // step, from x 30 to x 76.
        if (radio) radio->setName(format("btn_option_%d", option));
        m_radios[option] = radio;
        // The label uses the same rule and inputs as CheckRadioButton, so the number beside a
        // radio is the one the earnings are multiplied by once it is chosen.
        addLabel(box, format("X%d", setsOf(m_friendship, option, m_buyType)), kSetsText, kFirstSetsLabel + step, kBoxZ);
    }
    m_check = addOrderImage(box, Folder::Phone, "btn_check", kFirstRadio, kAnchorCenter, kBoxZ);
    addOrderImage(box, Folder::Phone, "category/delivery", kDeliveryIcon, kAnchorCenter, kBoxZ);
    addOrderImage(box, Folder::Phone, "category/icon_time", kTimeIcon, kAnchorCenter, kBoxZ);
    m_hours =
        addLabel(box, format("%d小時", FixedTables::getOrderManageTime(m_option)), kAmountText, kHoursPosition, kBoxZ);
}

void CPannelOrderDP::addEarnings() {
    Sprite* box = m_box.get();
    // Grade 1 has its own bonus picture; every other grade shares the second one.
    addOrderImage(box, Folder::Phone, m_grade == 1 ? "category/earns_bonus" : "category/earns_bonus3", kBonusPosition,
                  kAnchorBottomLeft, kBoxZ);
    addOrderImage(box, Folder::Phone, "category/earns", kEarnsIcon, kAnchorCenter, kBoxZ);
    addOrderImage(box, Folder::Phone, "gold_s", kGoldIcon, kAnchorCenter, kBoxZ);
    addOrderImage(box, Folder::Phone, "xp_s", kExpIcon, kAnchorCenter, kBoxZ);
    // The two amounts are made empty and filled by showEarnings, which is also what refreshes them
    // when the option changes.
    m_goldEarned = addLabel(box, {}, kAmountText, kGoldEarned, kBoxZ);
    m_expEarned = addLabel(box, {}, kAmountText, kExpEarned, kBoxZ);
    showEarnings();
}

void CPannelOrderDP::showEarnings() {
    const int factor = earningsFactor(m_grade);
    // With a factor of 2, a price of 10 and 5 sets the card shows 2 * 10 * 5 = 100. Call this
    // after m_sets has changed, or the old amount stays on the card.
    setText(m_goldEarned.get(), format("%d", factor * m_price * m_sets));
    setText(m_expEarned.get(), format("%d", factor * m_exp * m_sets));
}

void CPannelOrderDP::addPhoto() {
    Sprite* box = m_box.get();
    shrinkToWidth(addOrderImage(box, Folder::Phone, "top_pic", kPhotoFramePosition, kAnchorBottomLeft, kBoxZ),
                  kPhotoFrameWidth);
    // An empty user means that the licence is free, and a fixed picture fills the frame. Otherwise
    // the taker's photo goes there, through the free function of the same name; without the
    // leading colons the member would hide it.
    if (m_takenBy.empty()) {
        addOrderImage(box, Folder::Phone, "Pic_39x39/order_now_32", kPhotoPosition, kAnchorBottomLeft, kBoxZ);
    } else {
        ::addPhoto(box, m_takenBy, kPhotoWidth, kPhotoPosition, kBoxZ);
    }
}

void CPannelOrderDP::CheckRadioButton(int option) {
    // An option out of range leaves the card as it was; this also guards the index into m_radios
    // below.
    if (option < 0 || option >= kDeliveryOptions) return;
    m_option = option;
    m_sets = setsOf(m_friendship, option, m_buyType);
    if (Sprite* check = m_check.get(); check && m_radios[option]) check->setPosition(m_radios[option]->getPosition());
    setText(m_hours.get(), format("%d小時", FixedTables::getOrderManageTime(option)));
    showEarnings();
}

void CPannelOrderDP::ShowLevelTalkVisible() {
    // A second call while the balloon is up does nothing, so the three seconds run from the first
    // touch and no second timer is started.
    if (m_talking) return;
    m_talking = true;
    setShown(m_levelDown.get(), true);
    setShown(m_levelTalk.get(), true);
    // The timer runs on the card itself and not on its box, so it would outlive the box;
    // removeSprites stops it by its tag.
    runAction(act::sequence({act::delay(kLevelTalkSeconds), act::call(this, &CPannelOrderDP::HideLevelTalkVisible)}),
              kTalkTimer);
}

void CPannelOrderDP::HideLevelTalkVisible() {
    m_talking = false;
    setShown(m_levelDown.get(), false);
    setShown(m_levelTalk.get(), false);
}

bool CPannelOrderDP::touchBeganWithLocation(Point point) {
    if (!m_bLoaded || !m_bEnable) return false;
    if (isHit(m_levelOn.get(), point) && !m_talking) ShowLevelTalkVisible();
    // A press only enlarges the button. The order is placed when the touch ends, so sliding off
    // the button first cancels it. The result is false even on a hit.
    if (isHit(m_orderButton.get(), point)) setButtonPressed(true);
    return false;
}

int CPannelOrderDP::touchResult(Point point) {
    if (!m_bLoaded || !m_bEnable) return 0;
    // Radios are tested first and end the search, so choosing an option can neither open the
    // balloon nor order.
    for (int option = 0; option < kDeliveryOptions; ++option) {
        if (isHit(m_radios[option].get(), point)) {
            CheckRadioButton(option);
            return 0;
        }
    }
    // After a short tap the balloon is still up from the start of the touch and nothing happens
    // here. After a hold of more than three seconds it has closed, and letting go shows it again.
    if (isHit(m_levelOn.get(), point) && !m_talking) ShowLevelTalkVisible();
    if (isHit(m_orderButton.get(), point)) return m_taken ? 0 : kOrderResult;
    return 0;
}

bool CPannelOrderDP::touchEndedWithLocation(Point point) {
    const int result = touchResult(point);
    // The button goes back to its size wherever the finger is lifted, and this must come before
    // orderFrom, which takes the panel and its cards down.
    setButtonPressed(false);
    if (result != kOrderResult) return false;
    // The card may be gone when orderFrom returns, so nothing of it may be used after this call.
    if (CPannelOrder* panel = m_panel.get()) panel->orderFrom(*this);
    return true;
}

void CPannelOrderDP::setButtonPressed(bool pressed) {
    if (Sprite* button = m_orderButton.get()) button->setScale(pressed ? kPressedScale : 1);
}

void CPannelOrderDP::removeSprites() {
    // Hiding resets m_talking. Left true, it would keep ShowLevelTalkVisible from doing anything
    // once the card is loaded again.
    if (m_talking) HideLevelTalkVisible();
    // A timer left running would close the balloon of a reloaded card too early.
    stopActionByTag(kTalkTimer);
    if (Sprite* box = m_box.get()) box->removeFromParent();
    m_taken = false;
    // From here on the touch methods ignore the card, whose sprites are gone.
    m_bLoaded = false;
}

// ---- The panel

void CPannelOrder::initWithScene(GameScene* scene) {
    init();
    m_scene = scene;
    m_hasCategories = false;
    m_category = 0;
    m_listShown = false;
    m_reopened = false;
}

void CPannelOrder::open(bool reopened) {
    GameScene* scene = ZamUtility::getGameScenePtr();
    CPannelOrder* panel = catalogue();
    // A panel that already has a parent is open, and a second opening is ignored.
    if (!scene || !panel || panel->getParent()) return;
    // A first opening needs a visit with no other window in charge. Coming back from the
    // management panel skips this check, as well as the slide and the two order list requests
    // below.
    if (!reopened && (scene->getGamePopupState() != State::Visiting || !scene->isVisiting())) return;
    // This must precede OrderSprites, which reads the flag to decide whether the frame slides in.
    panel->setReopened(reopened);
    coverHud();
    scene->addChild(panel, zorder::kPanel, tagOf(State::OrderCatalogue));
    scene->setGamePopupState(State::OrderCatalogue);
    if (!reopened) {
        ZamSendData::callOrderListR(0);
        ZamSendData::callOrderListO();
    }
    panel->OrderSprites();
    // The licences are asked for on every opening, also on a return from the other tab, because
    // BackToGamePlay drops them.
    ZamSendData::callOrderable(playerRecord().getM_originalUserID(), visitedUserIdText());
}

void CPannelOrder::OrderSprites() {
    m_category = 0;
    m_listPosition = 0;
    OrderSpritesUI();
}

void CPannelOrder::OrderSpritesUI() {
    // The frame stands at once: the licences may be long in coming, or never come.
    Sprite* background = addBackground(this, !m_reopened, kSlideSeconds);
    if (!background) return;
    m_background = background;
    addOrderImage(background, Folder::Phone, "main_line", kLinePosition, kAnchorBottomLeft, kBoxZ);
    m_close = addFrameButton(background, Folder::Phone, "btn_x", kClosePosition);
    m_close->setCallback(this, &CPannelOrder::onBtnClose);
    addOrderImage(background, Folder::Phone, "tab_on", kOwnTabPosition, kAnchorCenter, kBoxZ);
    addLabel(background, "訂單目錄", kOwnTabText, kOwnTabPosition, kBoxZ);
    m_manageTab = addFrameButton(background, Folder::Phone, "tab_off", kManageTabPosition, "訂單管理", kOtherTabText);
    m_manageTab->setCallback(this, &CPannelOrder::onBtnManage);

    const Point centre = kOldScreenCentre;
    for (int category = 0; category < kOrderCategoryCount; ++category) {
        // Tabs stand 55 apart from 210 left of the centre: category 0 at -210, category 1 at -155,
        // category 5 at -210 + 275 = 65 right of it.
        const Point position{centre.x + kFirstCategoryX + kCategoryStep * static_cast<float>(category),
                             centre.y + kCategoryLift};
        cUIButtonAction* tab = addFrameButton(background, Folder::Phone, "btn_tab", position);
        tab->setName(format("btn_tab_%d", category));
        tab->setForceTouch();
        // The tab is lowered beneath its label, which is added at the higher kBoxZ.
        background->reorderChild(tab, kTabZ);
        tab->setCallback(this, [this, category] { selectCategory(category); });
        m_tabs[category] = tab;
        m_tabLabels[category] = addLabel(background, gOrderCategory[category], kCategoryText, position, kBoxZ);
    }
    // One larger label serves whichever category is chosen. It has no place of its own yet;
    // selectCategory moves it onto the chosen tab's label.
    m_currentLabel = addLabel(background, gOrderCategory[0], kCurrentCategoryText, {}, kBoxZ);

    CPannelOrderManage* manage = m_scene ? m_scene->orderPanels().manage.get() : nullptr;
    // The total is recounted before it is read, here and wherever this panel reads it.
    if (manage) manage->TotalOrderCount();
    m_countLabel = addOrderCount(background, manage ? manage->openOrderTotal() : 0, kBoxZ);
    // Until licences come, and for a category without any.
    m_emptyNote = addLabel(background, kEmptyNote, kEmptyNoteText, kListArea.center(), kBoxZ);
    // This comes after the tabs, labels and note are made, since it sets which of them are seen.
    // There is no list yet, so no cards are made.
    selectCategory(0);
    startPolling();
}

void CPannelOrder::selectCategory(int category) {
    if (category < 0 || category >= kOrderCategoryCount) return;
    for (int other = 0; other < kOrderCategoryCount; ++other) {
        setShown(m_tabLabels[other], other != category);
        // Tabs that are not chosen turn transparent instead of being hidden, and stay among the
        // buttons that loopCheckTouched polls. Their small label shows where they are.
        if (m_tabs[other]) m_tabs[other]->setOpacity(other == category ? 255 : 0);
    }
    if (m_currentLabel && m_tabLabels[category]) {
        m_currentLabel->setString(gOrderCategory[category]);
        m_currentLabel->setPosition(m_tabLabels[category]->getPosition());
    }
    // The range check above makes this a valid index into m_categories, on which ResetDpList
    // relies.
    m_category = category;
    ResetDpList();
}

void CPannelOrder::setOrderList(const PlistTable& licences) {
    // Licences are added in reverse: A, B, C become C, B, A. A second call before the panel closes
    // adds D, E behind them as E, D, and all of them are sorted into categories again.
    m_licences.insert(m_licences.end(), licences.rbegin(), licences.rend());
    m_categories = sortIntoCategories(m_licences);
    m_hasCategories = true;
}

void CPannelOrder::showOrder() {
    Sprite* background = m_background.get();
    // Without a frame there is nothing to hang the list on, as when the answer comes after the
    // panel was closed.
    if (!background) return;
    // Calling this again replaces the list, so old and new cards do not lie over each other.
    if (m_list) m_list->removeFromParent();
    // The scroll is given its rectangle with the canvas origin added, while its position within
    // the background is set without it.
    const Rect onScreen{canvasOrigin() + kListArea.origin(), kListArea.size()};
    m_list = cUICustomScroll::addTo(background, onScreen, kCardsInView);
    m_list->setPosition(kListArea.origin());
    // The list must exist before this call, which fills it with the category chosen so far, even
    // if the player picked one while waiting.
    ResetDpList();
    m_listShown = true;
    // The order lists, asked for before the licences, have come before them: the count at opening was of older lists.
    CPannelOrderManage* manage = m_scene ? m_scene->orderPanels().manage.get() : nullptr;
    if (manage && m_countLabel) {
        manage->TotalOrderCount();
        m_countLabel->setString(orderCountText(manage->openOrderTotal()));
    }
}

void CPannelOrder::ResetDpList() {
    // The note is settled before the early return, so it also shows while no licences or no list
    // have come.
    setShown(m_emptyNote, !m_hasCategories || m_categories[m_category].empty());
    if (!m_hasCategories || !m_list) return;
    const PlistTable& rows = m_categories[m_category];
    m_list->resizeScroll(std::ssize(rows));
    for (int index = 0; index < std::ssize(rows); ++index) {
        // A new card holds only its row and index. Its sprites wait for loadSprite, which keeps a
        // long category cheap to fill.
        auto* card = make<CPannelOrderDP>(this, rows[index], index);
        card->setPosition(kFirstCard + Point(static_cast<float>(kCardWidth * index), 0));
        m_list->addItem(card);
    }
    LoadLicenseSprite();
}

void CPannelOrder::LoadLicenseSprite() {
    if (!m_list) return;
    const int first = m_list->getCurrentIndex();
    // Loads the two cards in view and up to two after them. From index 3 in a list of 5 only cards
    // 3 and 4 are loaded, as the item count ends the loop.
    for (int index = first; index < first + kCardsLoadedAtOnce && index < m_list->getItemCount(); ++index)
        m_list->getItemIdx(index)->loadSprite();
}

void CPannelOrder::loopCheckTouched(float) {
    // The management tab does not wait for the licences, which may never come.
    std::vector<ZamSpriteTouch*> buttons{m_close, m_manageTab};
    buttons.insert(buttons.end(), m_tabs.begin(), m_tabs.end());
    pollButtonsIn(State::OrderCatalogue, buttons);
}

void CPannelOrder::onBtnClose() {
    playEffect(Sound::Tap);
    m_reopened = false;
    BackToGamePlay();
}

void CPannelOrder::onBtnManage() {
    playEffect(Sound::Tap);
    // Closing does not touch this flag, so it still tells after BackToGamePlay that the player
    // went to the other tab.
    m_reopened = true;
    // The catalogue must close first: it sets the state to Visiting, which would overwrite a state
    // set by the panel opened next.
    BackToGamePlay();
    CPannelOrderManage::open();
}

void CPannelOrder::orderFrom(const CPannelOrderDP& card) {
    // Once an order has been taken the state is no longer that of the catalogue, so a second tap
    // on a card does nothing.
    if (ZamUtility::getGamePopupState() != State::OrderCatalogue) return;
    playEffect(Sound::Tap);
    CPannelOrderManage* manage = m_scene ? m_scene->orderPanels().manage.get() : nullptr;
    if (manage) manage->TotalOrderCount();
    // Reaching the limit counts as used up. Without a management panel there is no count, and the
    // order goes on to the confirmation.
    const bool usedUp = manage && manage->openOrderTotal() >= kMaxOpenOrders;
    // The row and option are copied because BackToGamePlay removes the background with its cards,
    // after which the reference to the card may be dead.
    const PlistRow licence = card.licence();
    const int option = card.option();
    BackToGamePlay();
    CPannelOrderMessage* message = m_scene ? m_scene->orderPanels().message.get() : nullptr;
    if (!message || !m_scene) return;
    // BackToGamePlay has just set the state to Visiting, so the message's state can only be set
    // after it.
    m_scene->setGamePopupState(State::OrderMessage);
    if (!message->getParent()) m_scene->addChild(message, zorder::kPanel, tagOf(State::OrderMessage));
    if (usedUp) return message->showCantMYOrderMessage();
    message->showOrderMessage(ZamUtility::valueForKeyInt("LicenseNum", licence),
                              ZamUtility::valueForKey("Name", licence), option,
                              ZamUtility::valueForKeyInt("buyType", licence));
}

void CPannelOrder::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    // Polling reads the raw button pointers, so it stops before they are cleared and their sprites
    // removed.
    stopPolling();
    m_licences.clear();
    m_categories = {};
    m_hasCategories = false;
    // The index is read while the list still stands; the pointer is dropped on the next line.
    if (m_list) m_listPosition = m_list->getCurrentIndex();
    m_list = nullptr;
    // The buttons, labels and list are raw pointers to children of the background. They are
    // cleared here so that none is left dangling once it is removed.
    m_close = m_manageTab = nullptr;
    m_tabs = {};
    m_tabLabels = {};
    m_currentLabel = m_countLabel = nullptr;
    if (Sprite* background = m_background.get()) background->removeFromParent();
    m_background = nullptr;
    // Leaving the parent may release the panel's last other reference, and members are still used
    // below; this one holds it until the method ends.
    const Ref<CPannelOrder> alive(this);
    removeFromParent();
    if (m_scene) {
        // Every way of closing ends in the Visiting state. Callers that open another window set
        // its state afterwards.
        m_scene->setGamePopupState(State::Visiting);
        showHudAfterWindow();
        redraw(&GameSceneUI::hideTopMyUI);
    }
    m_category = 0;
    m_listShown = false;
}

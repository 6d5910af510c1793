// The widgets of the earlier clothes shop, and its popularity gauge.
#include "game/screens/legacy/clothes/GameSceneCharac.h"

#include "game/data/player/ZamGameData.h"
#include "game/data/staff/NpcInven.h"
#include "game/data/staff/NpcManager.h"
#include "game/furniture/deco/DecoPop.h"
#include "game/scene/GameScene.h"
#include "game/screens/legacy/HandBuilt.h"
#include "game/ui/cUICustomScroll.h"

using hand_built::addButton;

namespace {

const std::string kOwn = "Image_UI_charac/phone/";
const std::string kCommon = "CH_UI_Resources/Image_Common/";
constexpr const char* kPopularityIcon = "UI_Resources/Image_UI_Popularity/icon_pop_m.png";

// Turns a place in the strip into a Kind: place 0 is kind 0, place 1 is kind 6, place 2 is kind 1.
// Each of 0 to 6 must occur once, or a kind could not be reached.
constexpr int kKindOfCategory[ClothesRecord::kKinds] = {0, 6, 1, 2, 3, 4, 5};
constexpr Point kStripCorner{0, 252};
constexpr Point kFirstCategory{25, 267};
// Button i stands at x = 25 + 49 * i, so the seventh, with i = 6, is at 319 and still within the
// 330 wide list area below.
constexpr Point kCategoryStep{49, 0};
constexpr Point kPreviewBack{410, 142};
constexpr Rect kListArea{0, 0, 330, 252};
constexpr int kListColumns = 2;
constexpr int kListRows = 2;

constexpr Point kClosePosition{462, 302};
constexpr Point kMoneyBar{285, 292}, kGoldIcon{285, 294}, kGemIcon{374, 294};
// Comes to (305, 303), and the gems to (395, 303). Both follow kMoneyBar, but the two icons have
// positions of their own and must be moved by hand.
constexpr Point kGoldPosition = kMoneyBar + Point(20, 11);
constexpr Point kGemPosition = kMoneyBar + Point(110, 11);
constexpr TextStyle kGoldText{11, kWhite, kAnchorCenter, {120, 20}, Align::Right};
constexpr TextStyle kGemText{11, kWhite, kAnchorCenter, {80, 20}, Align::Right};

constexpr Point kLeftArrow{365, 237}, kRightArrow{459, 237}, kNamePosition{412, 239};
constexpr TextStyle kNameText{12, {131, 108, 203}};
constexpr std::size_t kLongestName = 9;  // bytes

constexpr Point kGaugeFrame{416, 270}, kGaugeCorner{360, 263}, kGaugeIcon{358, 270};
constexpr Point kPopularIconPosition{362, 77}, kPopularIconShift{30, 0};
// The older place, (349, 253), laid the bubble over the left clerk arrow, and below the gauge there is only the
// clerk's name: the figures show on the gauge itself for their few seconds.
constexpr Point kBubblePosition{416, 270}, kBubbleTextPosition = kBubblePosition;
constexpr float kBubbleSeconds = 3;

constexpr Point kGoldTotalIcon{361, 49}, kGemTotalIcon{431, 49}, kBesideIcon{15, 0};
constexpr Point kBuyAllPosition{377, 19}, kRestorePosition{444, 19};
constexpr TextStyle kTotalText{12, color::kPlum, kAnchorLeft};
constexpr TextStyle kButtonText{12};

constexpr Point kShopTab{48, 299}, kMyItemsTab{141, 299};
constexpr TextStyle kActiveTabText{13, {255, 63, 129}};
constexpr TextStyle kOtherTabText{13};

/// Cut between two characters, never through one.
std::string shortened(const std::string& name) {
    if (name.size() <= kLongestName) return name;
    // Five characters of three bytes each make 15 bytes: the length grows to 3, 6 and 9, and the
    // next step would give 12, so three characters and two dots remain. Since the name is longer
    // than the limit here, the loop stops before the end of the string.
    std::size_t length = 0;
    while (length + utf8CharLength(name, length) <= kLongestName) length += utf8CharLength(name, length);
    return name.substr(0, length) + "..";
}

}  // namespace

// The backgrounds go in first, so the later widgets of the same layer lie over them. Everything
// after the list depends on the mode: the creation adds its tab and save button and returns.
void GameSceneCharac::initUI() {
    addImage(this, "Image_UI/phone/main_back", kOldScreenCentre);
    addImage(this, kOwn + "menu_back", kStripCorner, kAnchorBottomLeft);
    addImage(this, kCommon + "back_char", kPreviewBack);
    for (int i = 0; i < kKinds; ++i) {
        auto* button = addButton<cUIButton>(this, format("%smenu_%d.png", kOwn, i), kFirstCategory + kCategoryStep * i,
                                            {this, &GameSceneCharac::onBtnCategoryTab});
        // The tag is the place in the strip. showCategoryTab() compares it with the chosen index.
        button->setTag(i);
        button->setForceTouch();
        m_categories.push_back(button);
    }
    // Must follow the loop, because it walks m_categories. It also derives m_kind from m_category,
    // so the two agree from the start.
    showCategoryTab(m_category);

    // The area begins at the position of the layer itself, which fits while kListArea starts at
    // (0, 0). A list placed elsewhere needs its offset here as well as in setPosition(), as
    // PopupCustomizing does it.
    m_list = cUICustomScroll::addTo(this, {getPosition(), kListArea.size()}, kListColumns, kListRows);
    m_list->setPosition(kListArea.origin());
    m_list->loadItemFn({this, &GameSceneCharac::showDPitemList});
    m_list->setScrollable(!m_creating);

    if (m_creating) return GenerateSpritesCreateMode();
    initHeader();
    initshopSprite();
    initTab(ClothesTab::Shop);
    UpdatePopularPoint();
}

void GameSceneCharac::initHeader() {
    addImage(this, kCommon + "back_gold", kMoneyBar, kAnchorBottomLeft);
    addImage(this, kCommon + "gold", kGoldIcon, kAnchorBottomLeft);
    addImage(this, kCommon + "cash", kGemIcon, kAnchorBottomLeft);
    // These three labels start empty. Gold and gems are filled just below, the name when
    // initLabelName() is called for a clerk.
    m_goldLabel = addLabel(this, {}, kGoldText, kGoldPosition);
    m_cashLabel = addLabel(this, {}, kGemText, kGemPosition);
    m_nameLabel = addLabel(this, {}, kNameText, kNamePosition);
    initLabelGold();
    initLabelCash();

    // Assigns the whole vector, so this has to run before initshopSprite(), which appends to it.
    m_buttons = {
        addButton(this, kCommon + "btn_x.png", kClosePosition, {this, &GameSceneCharac::onBtnX}),
        addButton(this, kOwn + "arrow_name_left.png", kLeftArrow, {this, &GameSceneCharac::onBtnNameArrLeft}),
        addButton(this, kOwn + "arrow_name_right.png", kRightArrow, {this, &GameSceneCharac::onBtnNameArrRight}),
        addButton<cUIButton>(this, kOwn + "gage_back.png", kGaugeFrame, {this, &GameSceneCharac::onBtnPopularGuage})};
    // Hung by its left corner, so that cutting its width in LabelTTFWithBubble() shortens it from
    // the right.
    m_gauge = addImage(this, kOwn + "gage", kGaugeCorner, kAnchorBottomLeft);
    m_buttons.push_back(addButton(this, kPopularityIcon, kGaugeIcon, {this, &GameSceneCharac::onBtnPopularGuageIcon}));
    m_popularIcon = addImage(this, kPopularityIcon, kPopularIconPosition);

    m_bubble = addImage(this, kOwn + "bubble", kBubblePosition, kAnchorCenter, zorder::kOverIcon);
    m_bubbleLabel = addLabel(this, {}, {}, kBubbleTextPosition, zorder::kOverIcon + 1);
    // Sets the width of the gauge as well as the text, so it is needed although the bubble is
    // hidden right after.
    LabelTTFWithBubble();
    setShown(m_bubble, false);
    setShown(m_bubbleLabel, false);
}

void GameSceneCharac::initshopSprite() {
    auto* buyAll = addButton(this, kCommon + "btn_pink_s.png", kBuyAllPosition, {this, &GameSceneCharac::onBtnAllBuy},
                             "全部購買", kButtonText);
    auto* restore = addButton(this, kCommon + "btn_orange_s.png", kRestorePosition,
                              {this, &GameSceneCharac::onBtnPrevious}, "恢復原狀", kButtonText);
    // Appended, not assigned: the header's buttons are already in the vector and must stay there.
    m_buttons.insert(m_buttons.end(), {buyAll, restore});
    m_goldTotal = addLabel(this, {}, kTotalText, kGoldTotalIcon + kBesideIcon);
    m_cashTotal = addLabel(this, {}, kTotalText, kGemTotalIcon + kBesideIcon);
    m_totalsGroup = {addImage(this, kCommon + "gold", kGoldTotalIcon),
                     addImage(this, kCommon + "cash", kGemTotalIcon),
                     buyAll,
                     restore,
                     m_goldTotal,
                     m_cashTotal};
    showTotals();
}

// The picture and the text style of a tab are chosen when its button is made, so a switch rebuilds
// both buttons. m_tab has to be set before shopImageVisible(), which reads it.
void GameSceneCharac::initTab(ClothesTab tab) {
    const auto add = [&](ClothesTab which, const char* text, Point position, Handler handler) {
        return addButton<cUIButton>(this, kCommon + (which == tab ? "tab_on.png" : "tab_off.png"), position,
                                    {this, std::move(handler)}, text, which == tab ? kActiveTabText : kOtherTabText);
    };
    m_tab = tab;
    removeTab();
    m_tabs = {add(ClothesTab::Shop, "商店", kShopTab, &GameSceneCharac::onBtnShop),
              add(ClothesTab::MyItems, "我的道具", kMyItemsTab, &GameSceneCharac::onBtnMyInven)};
    shopImageVisible();
}

void GameSceneCharac::removeTab() {
    for (auto& tab : m_tabs) {
        // The temporary array holds a reference to the button, which keeps it alive past discard()
        // while its handler may still be running.
        if (tab) make<Array<>>()->add(tab);  // it may be the one that is being polled
        discard(tab);
    }
}

void GameSceneCharac::shopImageVisible() {
    for (Node* node : m_totalsGroup) setShown(node, m_tab == ClothesTab::Shop);
}

void GameSceneCharac::initLabelGold() { setText(m_goldLabel, format("%qi", ZamGameData::sharedData()->getM_gold())); }

void GameSceneCharac::initLabelCash() { setText(m_cashLabel, IntToStr(ZamGameData::sharedData()->getM_cash())); }

void GameSceneCharac::initLabelName(int index) {
    logLine("initLabelName updatePopularPointChar start");
    // If there is no clerk at that index, the label keeps the name it had.
    if (const InvenNpcInfo* clerk = clerkAt(index)) setText(m_nameLabel, shortened(clerk->data->npc_nm));
}

void GameSceneCharac::showTotals() {
    setText(m_goldTotal, IntToStr(total().gold));
    setText(m_cashTotal, IntToStr(total().gems));
}

// The index is used on the table unchecked and must be a place in the strip. Index 1, for example,
// makes m_kind 6.
void GameSceneCharac::showCategoryTab(int index) {
    m_category = index;
    m_kind = kKindOfCategory[index];
    // Of the category pictures just the chosen one is visible; the others are hidden, not removed.
    for (Node* button : m_categories) button->setVisible(button->getTag() == index);
}

// True puts the icon at (362, 77), false 30 to the right of that, at (392, 77). Does nothing in
// the creation mode, where there is no icon.
void GameSceneCharac::setPopularIcon(bool besideTotals) {
    if (m_popularIcon) m_popularIcon->setPosition(kPopularIconPosition + (besideTotals ? Point() : kPopularIconShift));
}

// Without a DecoPop the current points count as 0, so the gauge is drawn empty.
void GameSceneCharac::LabelTTFWithBubble() {
    const DecoPop* points = ZamUtility::getGameScenePtr()->getDecoPop();
    const int current = points ? points->getCurrentPopPoint() : 0;
    const int most = DecoPop::getPopPointMax();
    setText(m_bubbleLabel, format("%d / %d", current, most));
    // The cast comes before the division, or whole numbers would give 0 until the gauge is full.
    // With 30 of 120 points the share is 0.25; a maximum of 0 gives 0 and avoids dividing by it.
    hand_built::cutWidth(m_gauge, most > 0 ? static_cast<float>(current) / most : 0);
}

void GameSceneCharac::ShowPopularVisible() {
    setShown(m_bubble, true);
    setShown(m_bubbleLabel, true);
    LabelTTFWithBubble();
    // The schedule would fire again every three seconds; HidePopularVisible() ends it on its first
    // run.
    schedule(&GameSceneCharac::HidePopularVisible, kBubbleSeconds);
}

void GameSceneCharac::HidePopularVisible() {
    // Comes before the check, so the timer stops on either path. It also cancels the timer when a
    // tap hides the bubble before the three seconds are over.
    unschedule(&GameSceneCharac::HidePopularVisible);
    if (!ZamUtility::IsGamePlaying()) return;
    setShown(m_bubble, false);
    setShown(m_bubbleLabel, false);
}

// The visibility of the label is the state of this switch; no separate flag is kept. The label
// must exist, and initHeader() makes it in the same pass as the buttons that lead here.
void GameSceneCharac::onBtnPopularGuage() { m_bubbleLabel->isVisible() ? HidePopularVisible() : ShowPopularVisible(); }

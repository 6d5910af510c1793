/*
 * Lays out the wing shop and turns a touch on a block into a purchase. The position of a block is
 * the index into kWings, and that index plus kFirstWingCode is the item code. A released touch
 * stores the code in ZamGameData and opens a question; the answer comes back through buyWing(),
 * which sends the request. From the touch until setBusy(false), m_busy keeps the blocks from
 * taking another one, so the stored code can't be changed here while the question is open.
 */
#include "game/screens/family/CPannelAddAngel.h"

#include "game/data/player/ZamGameData.h"
#include "game/net/ZamSendData.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupTwoButton.h"

namespace {

struct TimeUnit {
    const char* name;
    std::int64_t seconds;
};
constexpr TimeUnit kMinutes{"分鐘", 60};
constexpr TimeUnit kHours{"小時", 3600};
constexpr TimeUnit kDays{"天", 86400};

// Their functional item codes follow each other in this order.
struct Wings {
    int duration;
    TimeUnit unit;
    int gems;
};
// Rows can't be swapped or inserted freely: the row decides the block's place on the panel, the
// price shown and the code that is bought. The first row is code 41, the fourth, seven days for 50
// gems, is 44.
constexpr Wings kWings[] = {{60, kMinutes, 2}, {8, kHours, 8},  {24, kHours, 15},
                            {7, kDays, 50},    {15, kDays, 70}, {30, kDays, 100}};
constexpr int kFirstWingCode = 41;

struct Boost {
    const char* icon;
    float x;
    const char* name;
    float nameWidth;
};
// The name's width is given by hand, since the "2倍" label is placed right after it: for the first
// boost the name starts at 54 + 15 = 69 and the factor at 69 + 45 = 114.
constexpr Boost kBoosts[] = {{"icon_speed", 54, "移動速度", 45},
                             {"hanger", 170, "販賣速度", 45},
                             {"ap", 281, "容量", 24},
                             {"icon_hanger", 376, "容量", 24}};
constexpr float kBoostY = 270;
constexpr float kBoostNameGap = 15;
constexpr TextStyle kBoostText{11, {183, 76, 101}, kAnchorLeft};
constexpr TextStyle kFactorText{11, {255, 70, 70}, kAnchorLeft};

// The last name is the tab of this panel itself. addTabs() needs exactly one handler fewer than
// there are names.
constexpr const char* gAngelTabName[] = {"寶石", "金幣", "動作點數", "翅膀"};
constexpr Point kFirstTab{35, 299.9f};
constexpr Point kTabStep{70, 0};
constexpr float kTabTextSize = 12;
constexpr TextStyle kCurrentTabText{kTabTextSize, {255, 63, 129}};

constexpr Point kClosePosition{462, 302};
constexpr Point kDividerPosition{0, 252};
constexpr Point kPursePosition{287, 292};
constexpr Point kGoldIconPosition{288, 294};
constexpr Point kGemIconPosition{376, 294};
constexpr Point kGoldOffset{20, 11};
constexpr Point kGemsOffset{110, 11};
constexpr TextStyle kGoldText{11, kWhite, kAnchorCenter, {120, 20}, Align::Right};
constexpr TextStyle kGemsText{11, kWhite, kAnchorCenter, {80, 20}, Align::Right};

constexpr int kBlocksPerRow = 3;
constexpr Point kFirstBlock{87, 184};
// The negative y makes later rows go down the panel.
constexpr Point kBlockStep{154, -116};
constexpr Point kWingOffset{-9, 4};
constexpr Point kGemOffset{-18, -34};
constexpr Point kDurationOffset{0, 46};
constexpr Point kPriceOffset{7, -34};
constexpr TextStyle kDurationText{11};
constexpr TextStyle kPriceText{12, color::kPlum};

}  // namespace

void CPannelAddAngel::initWithScene(GameScene*) {
    const Sprite* background = addPicture("main_back", {}, kAnchorBottomLeft);
    // Without the background there is no size to centre by, so the panel stays empty and neither
    // takes touches nor polls its buttons.
    if (!background) return;
    init();
    setContentSize(background->getContentSize());
    setPosition(ZamUtility::getPointCenterOfWindow() - getContentSize().center());
    AngelSpritesUI();
    AngelSpritesBlocks();
    // Must follow AngelSpritesUI(), which creates the two labels that are filled here.
    AngelLabelTTF();
    takePanelTouches();
    startPolling();
}

Sprite* CPannelAddAngel::addPicture(const char* name, Point position, Point anchor) {
    return addImage(this, format("Image_UI/phone/%s", name), position, anchor);
}

// Besides adding the button to the panel, this records it in m_buttons, the list that
// loopCheckTouched() polls. A button left out of that list would not be polled.
void CPannelAddAngel::addButton(const std::string& image, const std::string& text, Point position, Handler handler) {
    cUIButton* button = cUIButton::createButton(image, text, kTabTextSize);
    button->setAnchorPoint(kAnchorCenter);
    button->setPosition(position);
    button->setCallback(this, std::move(handler));
    addChild(button);
    m_buttons.push_back(button);
}

void CPannelAddAngel::AngelSpritesUI() {
    addButton("Image_UI/phone/btn_x.png", {}, kClosePosition, &CPannelAddAngel::BackToGamePlay);
    addPicture("back_gold", kPursePosition, kAnchorBottomLeft);
    addPicture("gold", kGoldIconPosition, kAnchorBottomLeft);
    addPicture("cash", kGemIconPosition, kAnchorBottomLeft);
    addPicture("main_line", kDividerPosition, kAnchorBottomLeft);
    m_gold = addLabel(this, "", kGoldText, kPursePosition + kGoldOffset);
    m_gems = addLabel(this, "", kGemsText, kPursePosition + kGemsOffset);
    for (const Boost& boost : kBoosts) {
        addPicture(boost.icon, {boost.x, kBoostY});
        addLabel(this, boost.name, kBoostText, {boost.x + kBoostNameGap, kBoostY});
        addLabel(this, "2倍", kFactorText, {boost.x + kBoostNameGap + boost.nameWidth, kBoostY});
    }
    addTabs();
}

// Pairs handlers with names by index and lets the position run on, so that after the loop both
// point at the current tab: three steps of 70 from x 35 lead to 245. That tab gets a picture and a
// label instead of a button, so it can't be pressed. The first two tabs both lead to the gem shop.
void CPannelAddAngel::addTabs() {
    const Handler handlers[] = {&CPannelAddAngel::leaveForCashShop, &CPannelAddAngel::leaveForCashShop,
                                &CPannelAddAngel::BackToGamePlay};
    Point position = kFirstTab;
    for (std::size_t tab = 0; tab < std::size(handlers); ++tab, position += kTabStep)
        addButton("Image_UI_ShopDeco/phone/tab_off.png", gAngelTabName[tab], position, handlers[tab]);
    addImage(this, "Image_UI_ShopDeco/phone/tab_on.png", position);
    addLabel(this, gAngelTabName[std::size(handlers)], kCurrentTabText, position);
}

void CPannelAddAngel::AngelSpritesBlocks() {
    for (int index = 0; index < std::ssize(kWings); ++index) {
        const int row = index / kBlocksPerRow;
        // The column is the remainder and the row the quotient: index 4 is column 1, row 1, so its
        // centre is (87 + 154, 184 - 116) = (241, 68).
        const Point centre = kFirstBlock + Point(index % kBlocksPerRow * kBlockStep.x, row * kBlockStep.y);
        // The box is stored even if it is null, which keeps the indexes of m_blocks in step with
        // kWings; blockAt() skips null entries.
        m_blocks.push_back(addImage(this, "Image_UI_gold_cash/box.png", centre));
        addImage(this, "Image_UI_angel/icon_wing", centre + kWingOffset);
        addPicture("cash", centre + kGemOffset);
        addLabel(this, AngelInfo(index), kDurationText, centre + kDurationOffset);
        addLabel(this, AngelButton(index), kPriceText, centre + kPriceOffset);
    }
}

std::string CPannelAddAngel::AngelInfo(int index) { return IntToStr(kWings[index].duration) + kWings[index].unit.name; }

std::string CPannelAddAngel::AngelButton(int index) { return IntToStr(kWings[index].gems); }

// The inverse of the code made in ccTouchEnded(). Code 42 is index 1, so 8 * 3600 = 28800 seconds;
// 40 and 47 lie just outside the range and give nothing.
std::optional<std::int64_t> CPannelAddAngel::wingSeconds(int code) {
    const int index = code - kFirstWingCode;
    if (index < 0 || index >= std::ssize(kWings)) return std::nullopt;
    return kWings[index].duration * kWings[index].unit.seconds;
}

int CPannelAddAngel::getFitemCode() { return ZamGameData::sharedData()->getM_FitemCode(); }

void CPannelAddAngel::AngelLabelTTF() {
    setText(m_gold, std::to_string(ZamGameData::sharedData()->getM_gold()));
    setText(m_gems, IntToStr(ZamGameData::sharedData()->getM_cash()));
}

std::optional<int> CPannelAddAngel::blockAt(Point point) const {
    // Refusing here covers both the start and the end of a touch, since both ask this method.
    if (m_busy || ZamUtility::getGamePopupState() != GAME_POPUP_STATE::AngelWings) return std::nullopt;
    for (int index = 0; index < std::ssize(m_blocks); ++index) {
        if (m_blocks[index] && m_blocks[index]->worldBox().contains(point)) return index;
    }
    return std::nullopt;
}

// The block under the point of release counts, even if the touch began on another one. A release
// outside the blocks does nothing.
void CPannelAddAngel::ccTouchEnded(const Touch& touch) {
    const std::optional<int> block = blockAt(touch.location);
    if (!block) return;
    // Set before the question opens, so that no second touch can replace the stored code
    // meanwhile.
    m_busy = true;
    ZamGameData::sharedData()->setM_FitemCode(kFirstWingCode + *block);
    PopupTwoButton::open(ConfirmPopup::WingsForGems);
}

// Passes on just the kind of purchase, as the chosen wing was stored by ccTouchEnded(). Neither
// answer clears m_busy here; that is left to whoever calls setBusy(false).
void CPannelAddAngel::buyWing(bool confirmed) {
    if (confirmed) ZamSendData::callPurchaseFunctionalItem(kWingPurchase);
}

void CPannelAddAngel::BuyCompleteWing() { showSystemPopup(SystemPopup::WingsBought); }

void CPannelAddAngel::BuyFreeFailedWing() { showSystemPopup(SystemPopup::FreeWingsLimit); }

void CPannelAddAngel::leaveForCashShop() {
    BackToGamePlay();
    openCashShop(tCashShop::Gems);
}

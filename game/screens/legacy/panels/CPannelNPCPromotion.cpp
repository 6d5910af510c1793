/*
 * Offers residents for hire on a grid of cards and sends the hiring to the server once the player
 * agrees. initWithScene builds everything in one go and then starts polling. Buttons are polled,
 * while the cards work through touches: a tap on a portrait leads either to the confirmation, when
 * there is cash enough, or to the prompt to buy gems. m_confirmOpen decides which of the two
 * layers listens, and m_confirmIndex carries the chosen card to onBtnPopupOk. The same kPrice is
 * shown, checked and sent.
 */
#include "game/screens/legacy/panels/CPannelNPCPromotion.h"

#include "game/data/player/ZamGameData.h"
#include "game/net/ZamSendData.h"
#include "game/scene/GameScene.h"
#include "game/ui/PopupTwoButton.h"

namespace {

using State = GAME_POPUP_STATE;

constexpr const char* kNames[CPannelNPCPromotion::kCardCount] = {"小春", "阿福", "美美", "大樹"};

constexpr Color kPink{255, 63, 129};
constexpr Color kRose{183, 76, 101};
constexpr Color kPriceInk{84, 26, 0};
constexpr Color kHiredInk{255, 124, 88};
constexpr Color kQuestionInk{108, 67, 67};
constexpr TextStyle kTabText{13};
constexpr TextStyle kActiveTabText{13, kPink};
constexpr TextStyle kHeaderText{13, kRose};
constexpr TextStyle kBannerText{12};
constexpr TextStyle kGoldText{11, kWhite, kAnchorRight};
constexpr TextStyle kCashText{12, kWhite, kAnchorRight};
constexpr TextStyle kNameText{9};
constexpr TextStyle kHiredText{12, kHiredInk};
constexpr TextStyle kFigureText{12, kPriceInk, kAnchorLeft};
constexpr TextStyle kPopupPriceText{18, kPriceInk};
constexpr TextStyle kPopupPopularityText{18, kPriceInk, kAnchorLeft};
constexpr TextStyle kPopupTitleText{12, kWhite, kAnchorLeft};
constexpr TextStyle kQuestionText{14, kQuestionInk};
constexpr TextStyle kPopupButtonText{13};

constexpr Point kGoldBar{285, 292};
constexpr Point kGoldIcon{285, 294};
constexpr Point kCashIcon{374, 294};
constexpr float kLineY = 269;
constexpr Point kFriendTab{48, 299};
constexpr Point kActiveTab{141, 299};
constexpr Point kClose{462, 302};
constexpr Point kBanner{429, 270};
constexpr Point kEvent{127, 127};
// Each figure is right-aligned in a box centred on its point.
constexpr Point kGoldLabelOffset{20 + 120 / 2, 11};
constexpr Point kCashLabelOffset{110 + 80 / 2, 11};

constexpr float kLeftCardX = 309;
constexpr float kRightCardX = 421;
constexpr float kTopCardY = 188;
constexpr float kCardRowStep = 124;
constexpr float kNameRise = 49;
constexpr float kFigureDrop = 42;
constexpr float kFigureGap = 10;
// Fixed text, the same on all the cards; no player or server data stands behind it.
constexpr const char* kPopularity = "99";

constexpr Point kPopupGem{-113, -69};
constexpr Point kPopupPortrait{-163, -69};
constexpr Point kPopupTitle{8, 160};
constexpr Point kPopupQuestion{-103, -28};
constexpr Point kPopupPopularity{-55, -69};
constexpr Point kPopupOk{-153, -129};
constexpr Point kPopupCancel{-53, -129};
constexpr float kPopupPriceGap = 25;
constexpr float kPopupPopularityGap = 15;
constexpr const char* kPopupPopularityFigure = "999";

constexpr int kConfirmationZ = 440;
constexpr int kFrameZ = 425;
constexpr int kPartZ = 415;

// Cards fill rows of two, even indexes on the left. Index 3 is odd and in row 1, so it lies at x
// 421 and y 188 - 124 = 64.
Point cardCentre(int index) {
    return {index % 2 == 1 ? kRightCardX : kLeftCardX, kTopCardY - static_cast<float>(index / 2) * kCardRowStep};
}

// Takes the pointer by reference and works for sprites and labels alike, so discard acts on the
// member itself and not on a copy.
template <class Pointer>
void drop(Pointer& node) {
    discard(node);
}

}  // namespace

// An index outside the cards gives an empty name instead of reading past the table.
std::string CPannelNPCPromotion::GetNPCName(int index) {
    return index >= 0 && index < kCardCount ? kNames[index] : std::string();
}

// The file is named after the site id, not the card: card 0 uses kFirstSiteId and the later ones
// count up from there. The index is not checked here.
std::string CPannelNPCPromotion::GetNPCFileName(int index) { return format("npc_%d", index + kFirstSiteId); }

CPannelNPCPromotion::CPannelNPCPromotion() { logLine("CPannelNPCPromotion"); }

CPannelNPCPromotion::~CPannelNPCPromotion() { logLine("~CPannelNPCPromotion"); }

void CPannelNPCPromotion::initWithScene(GameScene* scene) {
    ZamBaseLayer::init();
    m_winSize = kWindowSize;
    m_scene = scene;
    setPosition(hand_built::kOrigin);
    takePanelTouches(PanelTouches::Swallow);
    // The controls are built before polling starts, so the first poll already finds its buttons.
    showPromotion();
    startPolling();
}

void CPannelNPCPromotion::showPromotion() {
    // This has to come first: the three calls after it hang their parts on m_frame and add nothing
    // while it is null.
    GenerateSpriteUI();
    GenerateSpriteNPC();
    LabelTTFWithGold();
    LabelTTFWithCash();
}

void CPannelNPCPromotion::GenerateSpriteUI() {
    m_frame = addImage(this, "Image_UI/phone/main_back", {}, kAnchorBottomLeft, kFrameZ);
    if (!m_frame) return;
    m_goldBar = addImage(m_frame, "Image_UI/phone/back_gold", kGoldBar, kAnchorBottomLeft, kPartZ);
    // By their lower-left corners: so the coin sits inside the bar's left end and the gem between the two figures.
    addImage(m_frame, "Image_UI/phone/gold", kGoldIcon, kAnchorBottomLeft, kPartZ);
    addImage(m_frame, "Image_UI/phone/cash", kCashIcon, kAnchorBottomLeft, kPartZ);
    const Point line{kOldScreenCentre.x, kLineY};
    addImage(m_frame, "Image_UI/phone/main_line", line, kAnchorCenter, kPartZ);

    // Made without a parent and added on the next line, so that the button gets kPartZ inside the
    // frame. The close button and the banner are made the same way.
    m_tabFriend = hand_built::addButton(
        nullptr, "Image_UI/phone/tab_off.png", kFriendTab, [this] { onBtnTabFriend(); }, "雇用好友", kTabText);
    m_frame->addChild(m_tabFriend, kPartZ);
    // The tab of this panel is a plain image with a label and not a button, since it is already
    // the one showing.
    addImage(m_frame, "Image_UI/phone/tab_on", kActiveTab, kAnchorCenter, kPartZ);
    addLabel(m_frame, "雇用居民", kActiveTabText, kActiveTab, kPartZ);
    addLabel(m_frame, "請選擇要雇用的居民。", kHeaderText, line + Point(-47, 0), kPartZ);

    m_close = hand_built::addButton(nullptr, "Image_UI/phone/btn_x.png", kClose, [this] { onBtnX(); });
    m_frame->addChild(m_close, kPartZ);
    m_banner = hand_built::addButton(
        nullptr, "Image_UI_employee/btn_theme.png", kBanner, [this] { onBtnBanner(); }, "NPC 주민고용", kBannerText);
    m_frame->addChild(m_banner, kPartZ);
}

void CPannelNPCPromotion::LabelTTFWithGold() {
    // The old label goes first, so the method can be called again to refresh the figure without
    // two labels lying on each other. This works after RemoveSpriteUI too, which clears the
    // pointer along with the frame.
    drop(m_goldLabel);
    if (!m_frame) return;
    m_goldLabel = addLabel(m_frame, format("%qi", ZamGameData::sharedData()->getM_gold()), kGoldText,
                           kGoldBar + kGoldLabelOffset, kPartZ);
}

void CPannelNPCPromotion::LabelTTFWithCash() {
    drop(m_cashLabel);
    if (!m_frame) return;
    // The cash is printed as an unsigned number, unlike the gold, which is printed as a signed
    // 64-bit one.
    m_cashLabel = addLabel(m_frame, format("%u", static_cast<unsigned>(ZamGameData::sharedData()->getM_cash())),
                           kCashText, kGoldBar + kCashLabelOffset, kPartZ);
}

void CPannelNPCPromotion::GenerateSpriteNPC() {
    if (!m_frame) return;
    addImage(m_frame, "Image_UI_employee/event", kEvent, kAnchorCenter, kPartZ);
    for (int i = 0; i < kCardCount; ++i) {
        const Point centre = cardCentre(i);
        Card& card = m_cards[i];
        card.box = addImage(m_frame, "Image_UI_employee/box_default", centre, kAnchorCenter, kPartZ);
        // Box, portrait and labels are all children of the frame, side by side, so each is placed
        // from the card's centre in the frame's space and not inside the box.
        card.portrait = addImage(m_frame, "Image_UI_employee/" + GetNPCFileName(i), centre, kAnchorCenter, kPartZ);
        if (card.portrait) card.portrait->setName(GetNPCFileName(i));
        card.name = addLabel(m_frame, GetNPCName(i), kNameText, centre + Point(0, kNameRise), kPartZ);
        // The lower row of a card. For card 0, with its centre at 309, 188, it lies at y 146,
        // while the name stands above at y 237.
        const float figureY = centre.y - kFigureDrop;
        // The check and the hired text share this row with the gem, price and popularity: on card
        // 0 the hired text and the popularity icon both lie at x 314. The two groups are not meant
        // to be seen together, so the first is hidden at the end of the loop.
        card.check = addImage(m_frame, "Image_UI_employee/check", {centre.x - 35, figureY}, kAnchorCenter, kPartZ);
        card.hired = addLabel(m_frame, "完成雇用", kHiredText, {centre.x + 5, figureY}, kPartZ);
        card.gem = addImage(m_frame, "Image_UI/phone/cash_s", {centre.x - 30, figureY}, kAnchorCenter, kPartZ);
        card.price =
            addLabel(m_frame, std::to_string(kPrice), kFigureText, {centre.x - 30 + kFigureGap, figureY}, kPartZ);
        card.popularity =
            addImage(m_frame, "Image_UI_Popularity/decopop_icon_mini", {centre.x + 5, figureY}, kAnchorCenter, kPartZ);
        card.popularityLabel =
            addLabel(m_frame, kPopularity, kFigureText, {centre.x + 5 + kFigureGap, figureY}, kPartZ);
        ShowBoxNPCWithIndex(i);
    }
}

void CPannelNPCPromotion::ShowBoxNPCWithIndex(int index) {
    // Sets the card to not hired and hides its hired marks. The flag matters beyond the looks, as
    // both touch methods turn down a card that has it set.
    m_hired[index] = false;
    setShown(m_cards[index].check, false);
    setShown(m_cards[index].hired, false);
}

void CPannelNPCPromotion::GenerateSpriteNPCPopup(int index) {
    // Kept for onBtnPopupOk, which gets no index from its button.
    m_confirmIndex = index;
    const Point c = kOldScreenCentre;
    // The confirmation is a child of the panel and not of m_frame. Its depth of 440 puts it over
    // the main frame at 425, and it can be removed while the frame stays.
    Sprite* frame = addImage(this, "Image_UI_popup/phone/pop_s/popup_main", c, kAnchorCenter, kConfirmationZ);
    m_confirmation.frame = frame;
    if (!frame) return;
    // The parts are placed in the frame's own space, by their offsets from the window's centre.
    auto at = [&](Point offset) { return c + offset; };
    addImage(frame, "Image_UI/phone/cash", at(kPopupGem), kAnchorCenter, kPartZ);
    addLabel(frame, std::to_string(kPrice), kPopupPriceText, at(kPopupGem + Point(kPopupPriceGap, 0)), kPartZ);
    addImage(frame, "Image_UI_employee/" + GetNPCFileName(index), at(kPopupPortrait), kAnchorCenter, kPartZ);
    // The title is placed by its own coordinates in the frame and not through `at`. The band is
    // centred on the frame's width, and both band and text lie 8 below kPopupTitle, at y 152.
    addImage(frame, "Image_UI_popup/phone/pop_s/title_band", {frame->getContentSize().width / 2, kPopupTitle.y - 8},
             kAnchorCenter, kPartZ);
    setOnTitlePlate(addLabel(frame, "雇用居民", kPopupTitleText, kPopupTitle - Point(0, 8), kPartZ),
                    "Image_UI_popup/phone/title_plate_pink");
    addLabel(frame, format("是否要雇用 %s 當員工？", GetNPCName(index)), kQuestionText, at(kPopupQuestion), kPartZ);
    addImage(frame, "UI_Resources/Image_UI_Popularity/decopop_get_icon", at(kPopupPopularity), kAnchorCenter, kPartZ);
    addLabel(frame, kPopupPopularityFigure, kPopupPopularityText, at(kPopupPopularity + Point(kPopupPopularityGap, 0)),
             kPartZ);
    m_confirmation.ok = hand_built::addButton(
        nullptr, "Image_UI/phone/btn_pink.png", at(kPopupOk), [this] { onBtnPopupOk(); }, "雇用", kPopupButtonText);
    frame->addChild(m_confirmation.ok, kPartZ);
    m_confirmation.cancel = hand_built::addButton(
        nullptr, "Image_UI/phone/btn_orange.png", at(kPopupCancel), [this] { onBtnPopupCancel(); }, "取消",
        kPopupButtonText);
    frame->addChild(m_confirmation.cancel, kPartZ);
}

void CPannelNPCPromotion::RemoveFromPopup() {
    // The two buttons are children of the confirmation's frame, so their pointers are cleared
    // before the frame is dropped; polling must not meet a button that is gone.
    m_confirmation.ok = nullptr;
    m_confirmation.cancel = nullptr;
    drop(m_confirmation.frame);
}

void CPannelNPCPromotion::RemoveSpriteUI() {
    // Everything cleared here hangs on m_frame and goes with it. A pointer left behind would be
    // used by the next poll, touch or label refresh.
    m_tabFriend = m_close = m_banner = nullptr;
    m_goldLabel = m_cashLabel = nullptr;
    m_goldBar = nullptr;
    // Resets the pointers of all the cards at once; m_hired is a separate field and keeps its
    // values.
    m_cards = {};
    drop(m_frame);
}

void CPannelNPCPromotion::onBtnPopupOk() {
    // Copied before the popup is taken down, so the call below does not depend on what the removal
    // does to the panel's fields.
    const int index = m_confirmIndex;
    RemoveFromPopup();
    RemoveSpriteUI();
    ZamSendData::callHireStaff(siteIdOf(index), GetNPCName(index), NPCSEX(index), kPrice);
    m_confirmOpen = false;
    // With its controls gone the panel could never be left: the player goes back to the employees below it.
    closeTo(GAME_POPUP_STATE::Employees);
}

void CPannelNPCPromotion::onBtnPopupCancel() {
    // Only the confirmation goes; the cards below were never removed and listen again once the
    // flag is false.
    RemoveFromPopup();
    m_confirmOpen = false;
}

// While another popup state is current, the panel neither polls its buttons nor takes a new touch.
bool CPannelNPCPromotion::isInFront() const { return ZamUtility::getGamePopupState() == GAME_POPUP_STATE::NpcHiring; }

void CPannelNPCPromotion::loopCheckTouched(float) {
    if (!isInFront()) return;
    // With the confirmation open, the buttons beneath it are not polled, so a tap on it cannot
    // also switch the tab or close the panel.
    if (m_confirmOpen) {
        pollButtons({m_confirmation.ok, m_confirmation.cancel});
    } else {
        pollButtons({m_tabFriend, m_close, m_banner});
    }
}

// Finds the card by its portrait, not by its box, so a tap on a part of the box that the portrait
// does not cover misses. Returns -1 when no portrait is hit.
int CPannelNPCPromotion::cardAt(Point point) const {
    for (int i = 0; i < kCardCount; ++i) {
        if (ZamUtility::PtInRectToSpace(m_cards[i].portrait, point)) return i;
    }
    return -1;
}

bool CPannelNPCPromotion::ccTouchBegan(const Touch& touch) {
    if (!isInFront() || m_confirmOpen) return false;
    const int index = cardAt(touch.location);
    // A touch is claimed only when it starts on the portrait of a card not yet hired; other
    // touches are left to the polled buttons.
    return index >= 0 && !m_hired[index];
}

void CPannelNPCPromotion::ccTouchEnded(const Touch& touch) {
    if (m_confirmOpen) return;
    // The card is looked up again where the finger lifts, so the release decides: a touch that
    // slides from one portrait to another picks the second, and one that ends off the portraits
    // picks none.
    const int index = cardAt(touch.location);
    if (index < 0 || m_hired[index]) return;
    // Cash equal to the price is enough. With one gem less, the prompt to charge opens and no
    // confirmation is built.
    if (ZamGameData::sharedData()->getM_cash() >= kPrice) {
        // Set before the popup is built, so that from here on polling turns to the confirmation's
        // buttons and the cards stop taking touches.
        m_confirmOpen = true;
        GenerateSpriteNPCPopup(index);
        return;
    }
    PopupTwoButton::open(ConfirmPopup::ChargeGems);
    m_chargePromptOpen = true;
}

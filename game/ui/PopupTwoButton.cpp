/*
 * Builds the question window with OK and Cancel and turns a touch on them into an answer. open
 * puts the popup on screen under the Confirm state, and initWithButtonText then builds the window,
 * its icons and its texts from the kind. For a purchase the opener goes on to call one of the
 * initItem methods, which place their texts around the icons that are already there. From then on
 * loopCheckTouched polls the buttons and hands true or false to answer.
 */
#include "game/ui/PopupTwoButton.h"

#include "game/ui/PopupTexts.h"

#include <algorithm>

using enum ConfirmPopup;

namespace {

// Positions are in the window's own space.
constexpr float kCentreX = 125;
constexpr Point kOkPosition{95, 57};
constexpr Point kCancelPosition{156, 57};
constexpr Point kOnlyButtonPosition{123, 57};
// Captions hang below their buttons: OK at (95, 57) has its caption at (95, 33).
constexpr Point kCaptionOffset{0, -24};
constexpr Point kTitlePosition{kCentreX, 172};
constexpr Point kHighMessagePosition{kCentreX, 131};  // above an icon or an item line
constexpr Point kMessagePosition{kCentreX, 116};
constexpr Point kQuestMessagePosition{127, 127};
constexpr Point kQuestWellPosition{kCentreX, 116};
constexpr Point kLicenseWellPosition{kCentreX, 113};

constexpr TextStyle kTitleText{12, kWhite};
constexpr TextStyle kMessageText{12, color::kPlum, kAnchorCenter, {226, 70}};
constexpr TextStyle kCaptionText{13, color::kDarkBrown};
constexpr TextStyle kLargePriceText{15, color::kPlum, kAnchorLeft};
constexpr TextStyle kTotalText{12, color::kPlum, kAnchorLeft};
constexpr TextStyle kSmallPriceText{12, color::kPlum, kAnchorBottomLeft};

constexpr const char* kGoldIcon = "UI_Resources/gold_m";
constexpr const char* kGemIcon = "UI_Resources/cash_m";
constexpr const char* kCostIcon = "Image_UI/phone/category/cost";
constexpr const char* kEarnsIcon = "Image_UI/phone/category/earns";
constexpr const char* kPointsIcon = "UI_Resources/Image_UI_Popularity/decopop_icon_mini";

struct KindIcon {
    ConfirmPopup kind;
    const char* image;
    Point position;
    Point anchor = kAnchorCenter;
};

constexpr Point kChargeIconPosition{kCentreX, 94};
constexpr Point kPriceIconPosition{135, 88};
constexpr Point kSmallPriceIconPosition{78, 84};

// The main icon of each kind that has one; the first match counts. A material or furniture
// purchase needs a row here, since initItemBuyWithID does nothing for those kinds without
// m_spIcon.
constexpr KindIcon kIcons[] = {
    {ChargeGems, kGemIcon, kChargeIconPosition},
    {ChargeGold, kGoldIcon, kChargeIconPosition},
    {ChargeActionPoints, "Image_UI/phone/ap_b", kChargeIconPosition},
    {BuyMaterialForGems, kGemIcon, kPriceIconPosition},
    {BuyFurnitureForGems, kGemIcon, kPriceIconPosition},
    {SellForGems, kGemIcon, kPriceIconPosition},
    {BuyMaterialForGold, kGoldIcon, kPriceIconPosition},
    {BuyFurnitureForGold, kGoldIcon, kPriceIconPosition},
    {SellForGold, kGoldIcon, kPriceIconPosition},
    {BuyWideForGems, kGemIcon, kPriceIconPosition},
    {BuyWideForGold, kGoldIcon, kPriceIconPosition},
    {BuyWithPointsForGold, "UI_Resources/gold_s", kSmallPriceIconPosition, kAnchorBottomLeft},
    {BuyWithPointsForGems, kGemIcon, kSmallPriceIconPosition, kAnchorBottomLeft},
    {FinishQuestForGems, "UI_Resources/Image_Drop/main_cash_normal-hd", {127, 102}},
};

// The item lines.
constexpr Point kItemPosition{92, 94};
constexpr Point kBesideIcon{20, 0};
constexpr Point kIconLift{0, 8};
constexpr Point kNamePosition{96, 84};
constexpr Point kPointsPosition{202, 84};
constexpr Point kCostPosition{51, 87};
constexpr Point kEarnsPosition{151, 87};
constexpr Point kPointsIconPosition{188, 86};

// The line of totals.
constexpr Point kTotalCostPosition{23, 86};
constexpr Point kTotalGoldPosition{57, 86};
constexpr Point kTotalGemsPosition{114, 86};
constexpr Point kTotalEarnsPosition{178, 86};
constexpr Point kTotalPointsPosition{205, 86};
constexpr Point kBesideTotal{10, 0};

// The three licences.
constexpr const char* kLicensePrices[] = {"10000", "15000", "20000"};
constexpr Point kLicensePosition{kCentreX, 125};
constexpr Point kLicenseGoldPosition{100, 86};

// Relies on the three licences standing next to each other in the enum, as does the index worked
// out in addIcons.
bool isLicense(ConfirmPopup kind) { return kind >= License1 && kind <= License3; }

bool showsPoints(ConfirmPopup kind) { return kind == BuyWithPointsForGold || kind == BuyWithPointsForGems; }

// The comparison with BuyAll relies on the order of the enum: a new kind placed before BuyAll gets
// the high position. The quest kind is tested first, so its own position wins.
Point messagePosition(ConfirmPopup kind) {
    if (kind == FinishQuestForGems) return kQuestMessagePosition;
    return kind <= BuyAll || kind == SellForGems ? kHighMessagePosition : kMessagePosition;
}

// Sets no callback, unlike the OK button of PopupOneButton: the answer is found by polling in
// loopCheckTouched.
cUIButtonAction* addAnswerButton(Node& window, const char* name, const char* image, Point position) {
    cUIButtonAction* button = cUIButtonAction::createButton(image);
    button->setName(name);
    button->takeTouchesFirst();
    button->setPosition(position);
    window.addChild(button, zorder::kWindowPart);
    return button;
}

}  // namespace

// The popup is opened first and filled afterwards. The pointer is returned so that the opener can
// add item lines or quest data.
PopupTwoButton* PopupTwoButton::open(ConfirmPopup kind, int z) {
    auto* popup = openScreen<PopupTwoButton>(GAME_POPUP_STATE::Confirm, z, Entrance::None);
    popup->initWithButtonText(kind);
    return popup;
}

PopupTwoButton::PopupTwoButton() { playEffect(Sound::Tap); }

void PopupTwoButton::initWithButtonText(ConfirmPopup kind) {
    // Stored before anything is built, because the steps below choose their image, buttons, texts
    // and icons by it.
    m_nPopupType = kind;
    // Clears the quest data, so an opener has to call setQuestData after open and not before.
    setQuestData(kUnset, kUnset);
    startPolling();
    initWindow();
    // Without the window image there are no buttons either, and initContents reads the position of
    // OK.
    if (m_spMainWindow) initContents();
}

void PopupTwoButton::initWindow() {
    const char* image =
        isLicense(m_nPopupType) ? "Image_UI_popup/phone/pop_l/popup_main" : "UI_Resources/Image_PopUp/popup_2";
    m_spMainWindow = addImage(this, image, ZamUtility::getPointCenterOfWindow(), kAnchorCenter, zorder::kWindowPart);
    if (!m_spMainWindow) return;

    // With a single button, OK moves to the middle and m_Btn_No stays empty, which initContents
    // tests before it writes the second caption.
    const bool onlyOk = m_nPopupType == ScreenshotSaved;
    m_Btn_Ok = addAnswerButton(*m_spMainWindow, "btn_ok", "UI_Resources/Image_Baby/btn_ok.png",
                               onlyOk ? kOnlyButtonPosition : kOkPosition);
    if (!onlyOk) {
        m_Btn_No = addAnswerButton(*m_spMainWindow, "btn_cancel", "UI_Resources/Image_Sub_Character/btn_cancel.png",
                                   kCancelPosition);
    }
    logLine("initWindow end");
}

void PopupTwoButton::initContents() {
    const bool isLicenseQuestion = m_nPopupType == LearnLicense;
    if (isLicenseQuestion) logLine("license learn popup init text");
    const PopupText text = confirmPopupText(m_nPopupType);
    if (isLicenseQuestion) logLine("license learn popup init text ok");
    TextStyle messageStyle = kMessageText;
    // The wells are added before the icons and texts. All of them share one z value, so the order
    // of adding decides what lies on top.
    if (m_nPopupType == FinishQuestForGems) {
        addPart("UI_Resources/Image_PopUp/popup_2_well", kQuestWellPosition);
        messageStyle.color = kWhite;
    }
    if (isLicense(m_nPopupType)) addPart("Image_UI_popup/phone/pop_l/popup_main_well", kLicenseWellPosition);
    addIcons();

    // Kinds without a title of their own get the notice picture in the same place.
    if (text.title.empty()) {
        addPart("UI_Resources/Image_PopUp/title_notice", kTitlePosition);
    } else {
        addText(text.title, kTitleText, kTitlePosition);
    }
    addText(text.message, messageStyle, messagePosition(m_nPopupType));
    addText(text.ok, kCaptionText, m_Btn_Ok->getPosition() + kCaptionOffset);
    if (m_Btn_No) addText(text.cancel, kCaptionText, m_Btn_No->getPosition() + kCaptionOffset);
}

void PopupTwoButton::addIcons() {
    // A kind without a row leaves m_spIcon unset at this point; the licences set it further down.
    if (const auto icon = std::ranges::find(kIcons, m_nPopupType, &KindIcon::kind); icon != std::end(kIcons)) {
        m_spIcon = addPart(icon->image, icon->position, icon->anchor);
    }
    if (showsPoints(m_nPopupType)) {
        m_smallIcons = {addPart(kCostIcon, kCostPosition, kAnchorBottomLeft),
                        addPart(kEarnsIcon, kEarnsPosition, kAnchorBottomLeft),
                        addPart(kPointsIcon, kPointsIconPosition, kAnchorBottomLeft)};
    }
    if (isLicense(m_nPopupType)) {
        // Counts the licences from 0: License2 gives index 1, so the picture is thumb_2 and the
        // price "15000". The index also stays within the three prices only because of the
        // isLicense test.
        const int index = static_cast<int>(m_nPopupType) - static_cast<int>(License1);
        m_spIcon = addPart(format("Image_UI_license/phone/thumb_%d", index + 1), kLicensePosition);
        m_smallIcons[0] = addPart(kGoldIcon, kLicenseGoldPosition);
        m_labelPrice = addText(kLicensePrices[index], kLargePriceText, kLicenseGoldPosition + kBesideIcon);
    }
}

Sprite* PopupTwoButton::addPart(const std::string& image, Point position, Point anchor) {
    return addImage(m_spMainWindow, image, position, anchor, zorder::kWindowPart);
}

Label* PopupTwoButton::addText(const std::string& text, const TextStyle& style, Point position) {
    return addLabel(m_spMainWindow, text, style, position, zorder::kWindowPart);
}

// The text passed as name is written where the price belongs and kept in m_labelPrice. Call it
// once per popup: for furniture each call lifts the icon again, and each call that gets this far
// adds another label.
void PopupTwoButton::initItemBuyWithID(int id, const std::string& name) {
    if (showsPoints(m_nPopupType)) {
        m_labelPrice = addText(name, kSmallPriceText, kNamePosition);
        return;
    }
    // The furniture test is a range and so depends on the order of the enum; SellForGems is tested
    // separately. Kinds in neither group add nothing.
    const bool isMaterial = m_nPopupType == BuyMaterialForGems || m_nPopupType == BuyMaterialForGold;
    const bool isFurniture =
        (m_nPopupType >= BuyFurnitureForGems && m_nPopupType <= SellForGold) || m_nPopupType == SellForGems;
    if (!m_spIcon || !(isMaterial || isFurniture)) return;

    if (ZamUtility::getGamePopupState() != GAME_POPUP_STATE::MaterialShop) {
        m_nFurnitureID = id;
        GenerateSpriteIcon();
    } else if (isMaterial) {
        m_spItem = addPart(format("Mtrl/%d", id), kItemPosition);
    }
    // The icon moves before the label is placed, because the label takes its position from it.
    // From (135, 88) a furniture icon goes to (135, 96) and its text to (155, 96); for a material
    // the text is at (155, 88).
    if (isFurniture) m_spIcon->setPosition(m_spIcon->getPosition() + kIconLift);
    m_labelPrice = addText(name, kLargePriceText, m_spIcon->getPosition() + kBesideIcon);
}

// Only for the two kinds that show points; for others nothing is drawn, not even the first text.
// The overload above writes that text at (96, 84), and the second one goes to (202, 84), beside
// the points icon.
void PopupTwoButton::initItemBuyWithID(int id, const std::string& name, const std::string& price) {
    if (!showsPoints(m_nPopupType)) return;
    initItemBuyWithID(id, name);
    m_labelPrice2 = addText(price, kSmallPriceText, kPointsPosition);
}

void PopupTwoButton::initItemAllBuyWithPrice(const std::string& gold, const std::string& gems,
                                             const std::string& points) {
    if (m_nPopupType != BuyAll) return;
    // BuyAll has no row in kIcons, so m_spIcon and m_spItem are free to hold the gold and gem
    // icons of the totals. Each amount starts 10 to the right of its icon: gold at 57 has its
    // number at 67.
    m_spIcon = addPart(kGoldIcon, kTotalGoldPosition);
    m_spItem = addPart(kGemIcon, kTotalGemsPosition);
    m_smallIcons = {addPart(kCostIcon, kTotalCostPosition), addPart(kEarnsIcon, kTotalEarnsPosition),
                    addPart(kPointsIcon, kTotalPointsPosition)};
    m_labelPrice = addText(gold, kTotalText, kTotalGoldPosition + kBesideTotal);
    m_labelPrice2 = addText(gems, kTotalText, kTotalGemsPosition + kBesideTotal);
    // This label is kept in no member, so it goes only when the window does.
    addText(points, kTotalText, kTotalPointsPosition + kBesideTotal);
}

void PopupTwoButton::setQuestData(int slot, int condition) {
    m_nQuestIndex = slot;
    m_nQuestCondition = condition;
}

// Uses m_nFurnitureID, which has to be set first. An earlier icon is discarded, so a repeated call
// replaces it.
void PopupTwoButton::GenerateSpriteIcon() {
    constexpr float kItemHeight = 44;
    if (!m_spMainWindow) return;
    discard(m_iconFurniture);
    // Shrinks but never enlarges: an icon 88 high gets scale 0.5, and one 30 high keeps scale 1.
    const auto fit = [](Sprite& icon) { icon.setScale(std::min(1.0f, kItemHeight / icon.getContentSize().height)); };
    m_iconFurniture = make<DownloadedIcon>("/UI_Resources/Icon_Furniture", popupFurnitureIconFile(m_nFurnitureID),
                                           kItemPosition, fit);
    m_spMainWindow->addChild(m_iconFurniture, zorder::kIcon);
}

// The window is discarded last, as the icon and buttons removed before it are its children.
void PopupTwoButton::removePopupWindow() {
    logLine("remove popup");
    discard(m_spIcon);
    logLine("remove m_spIcon");
    // The labels, the furniture icon with its download and the rest go with the window.
    logLine("remove m_labelMainTitle");
    logLine("remove m_labelButtonX");
    logLine("remove m_labelButtonOK");
    logLine("remove m_labelMainText");
    discard(m_Btn_Ok);
    logLine("remove m_Btn_Ok");
    discard(m_Btn_No);
    logLine("remove m_Btn_No");
    discard(m_spMainWindow);
    logLine("remove m_spMainWindow");
}

// Leaves m_spIcon and m_labelPrice2 in place; removePopupItemAllBuy takes those as well.
void PopupTwoButton::removePopupItemBuy() {
    discard(m_spItem);
    discard(m_labelPrice);
    discard(m_iconFurniture);
    for (auto& icon : m_smallIcons) discard(icon);
}

// In the line of totals m_spIcon is the gold icon and m_labelPrice2 the gem amount, so both have
// to go with the rest.
void PopupTwoButton::removePopupItemAllBuy() {
    removePopupItemBuy();
    discard(m_spIcon);
    discard(m_labelPrice2);
}

// Only tells which button the point hits and acts on nothing. OK is tested first and wins if both
// would match.
PopupTwoButton::Answer PopupTwoButton::touchEndedWithLocation(Point point) const {
    if (ZamUtility::PtInRectToSpace(m_Btn_Ok, point)) return Answer::Ok;
    return ZamUtility::PtInRectToSpace(m_Btn_No, point) ? Answer::Cancel : Answer::None;
}

void PopupTwoButton::loopCheckTouched(float) {
    // While a system message lies over the question the state is SystemMessage, so the buttons
    // underneath give no answer.
    if (ZamUtility::getGamePopupState() != GAME_POPUP_STATE::Confirm || !hasOwnAnswers()) return;
    // OK is polled first and Cancel only if OK was not touched, so one pass gives at most one
    // answer.
    if (pollButtons({m_Btn_Ok})) {
        answer(true);
    } else if (pollButtons({m_Btn_No})) {
        answer(false);
    }
}

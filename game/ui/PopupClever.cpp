/*
 * Assembles a message or question window from parts chosen beforehand. The set-up calls store
 * values or hold loose labels and pictures; goCombine then loads the window script, places the
 * parts by which of them exist, and lays a board behind them. While the popup is open,
 * loopCheckTouched polls the buttons and lays the board again when children have been added. An
 * answer normally closes the popup, which restores the popup state remembered by goCombine, and
 * then runs the callback.
 */
#include "game/ui/PopupClever.h"

#include "game/scene/GameScene.h"

#include <algorithm>

namespace {

constexpr const char* kGoldIcon = "UI_Resources/Image_ShopDeco/icon_bonus_gold.png";
constexpr const char* kGemIcon = "UI_Resources/Image_Common/icon_cash.png";
constexpr const char* kHeartIcon = "UI_Resources/Image_Friend/icon_friend_heart1.png";

constexpr Point kPicturePosition{139, 98.5};
constexpr Point kDownloadedPicturePosition{55, 115};
/// A picture is scaled by its larger side over this.
constexpr float kPictureScaleBase = 130;

constexpr TextStyle kPointText{11.5f, color::kYellow, kAnchorBottomLeft};
constexpr TextStyle kPriceText{11.5f, kWhite, kAnchorBottomLeft};
constexpr Point kRowTextPosition{19.5, 0};
constexpr Point kPointRowPosition{124.5, 115.5};
constexpr Point kLonePointRowPosition{136, 80};
constexpr Point kPriceRowPosition{124.5, 95};

constexpr TextStyle kCostText{11, {140, 39, 63}, kAnchorRight};
constexpr Point kCostPlaceOnButton{0.9, 0.5};
constexpr Point kLargeClosePosition{256, 209.5};
constexpr Size kRectTextBox{150, 50};

constexpr int kBehindWindow = -1;
constexpr float kMessageMargin = 18;

/// Where the message stands in the normal and in the large window, and how much smaller its letters are.
struct MessagePlace {
    Point normal;
    Point large;
    float smaller = 0;
};

constexpr MessagePlace kAlone{{125, 111.5}, {159, 130}};
constexpr MessagePlace kWithPictureOrPrice{{124.5, 115.5}, {159, 130}};
// Both rows need room, so the message moves up and its letters shrink by 2: the default size of 13
// becomes 11.
constexpr MessagePlace kWithBothRows{{124.5, 131.5}, {159, 145}, 2};
constexpr MessagePlace kWithPoints{{136, 110}, {159, 70}, 2};

void scalePicture(Sprite& picture) {
    picture.setScale(std::max(picture.getContentSize().width, picture.getContentSize().height) / kPictureScaleBase);
}

// Null for TextOnly and Indented, which makes addRow leave the icon out. The two differ in
// initPrice: TextOnly starts at the row's left edge, Indented keeps the gap where an icon would
// be.
const char* iconOf(POPUP_PRICE_TYPE type) {
    switch (type) {
        case POPUP_PRICE_TYPE::Gold: return kGoldIcon;
        case POPUP_PRICE_TYPE::Gems: return kGemIcon;
        case POPUP_PRICE_TYPE::Hearts: return kHeartIcon;
        default: return nullptr;
    }
}

// The callbacks are in place before open, so the popup is never on screen without its answers.
PopupClever* show(const std::string& message, POPUP_BTN_CNT buttons, Callback yes, Callback no, int z) {
    auto* popup = make<PopupClever>(message, buttons);
    popup->setYesSelector(std::move(yes));
    popup->setNoSelector(std::move(no));
    popup->open(z);
    return popup;
}

}  // namespace

// The single button counts as Yes, so ok goes into the Yes slot and No stays empty.
PopupClever* PopupClever::showMessage(const std::string& message, int z, Callback ok) {
    return show(message, POPUP_BTN_CNT::One, std::move(ok), {}, z);
}

PopupClever* PopupClever::showQuestion(const std::string& message, Callback yes, Callback no, int z) {
    return show(message, POPUP_BTN_CNT::Two, std::move(yes), std::move(no), z);
}

PopupClever* PopupClever::askToChargeGems(Callback yes, Callback no) {
    return showQuestion("寶石不足，是否要儲值？", std::move(yes), std::move(no));
}

PopupClever* PopupClever::askToChargeGold(Callback yes, Callback no) {
    return showQuestion("金幣不足，\n是否要儲值？", std::move(yes), std::move(no));
}

PopupClever::PopupClever(std::string message, POPUP_BTN_CNT buttons, CleverLayout layout)
    : m_message(std::move(message)), m_buttons(buttons), m_layout(layout) {
    playEffect(Sound::Tap);
}

void PopupClever::setPopBgSize(CleverSize size) {
    // A number cast to some other CleverSize is ignored and the earlier size stays.
    if (size == CleverSize::Normal || size == CleverSize::Large) m_size = size;
}

void PopupClever::initImage(const std::string& image) {
    // Held by a Ref until goCombine adds it to the window, so this must be called before
    // goCombine. Its presence also decides where the message stands.
    m_picture = ZamUtility::makeZamSprite(image, {}, kPicturePosition, kAnchorCenter);
    if (m_picture) scalePicture(*m_picture);
}

void PopupClever::initImageCDN(const std::string& directory, const std::string& file) {
    // Unlike initImage, this adds the picture at once and leaves m_picture null, so the message is
    // not moved for it.
    m_downloadedPicture = make<DownloadedIcon>(directory, file, kDownloadedPicturePosition, scalePicture);
    addChild(m_downloadedPicture, zorder::kIcon);
}

void PopupClever::initPoint(POPUP_POINT_TYPE type, int amount) {
    m_pointType = type;
    // The label itself is the sign that there is a reward row: goCombine and addMessage test it,
    // not the type or amount.
    m_pointLabel = makeLabel(IntToStr(amount), kPointText, kRowTextPosition);
}

void PopupClever::initPrice(POPUP_PRICE_TYPE type, const std::string& text) {
    m_priceType = type;
    m_priceLabel = makeLabel(text, kPriceText, type == POPUP_PRICE_TYPE::TextOnly ? Point() : kRowTextPosition);
}

// The number of buttons is decided first: with one button, Purchase gets the ordinary OK button
// and not btn_cash.
std::string PopupClever::yesButtonId() const {
    if (m_buttons == POPUP_BTN_CNT::One) return m_layout == CleverLayout::YellowOk ? "btn_one_ok_Yellow" : "btn_one_ok";
    return m_layout == CleverLayout::Purchase ? "btn_cash" : "btn_two_ok";
}

std::string PopupClever::noButtonId() const {
    if (m_buttons == POPUP_BTN_CNT::One) return {};
    switch (m_layout) {
        case CleverLayout::OkCancel: return "btn_two_cancel";
        case CleverLayout::OkBack: return "btn_two_back";
        case CleverLayout::Purchase: return "btn_x";
        default: return {};
    }
}

// Keeps the parts of the script whose ids the layout asks for. A part that the script lacks leaves
// its pointer null, so later code tests the pointers before use.
void PopupClever::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "bg") m_background = addSprite(*resource);
    if (id == "sp_notice") m_notice = addSprite(*resource);
    if (id == "bg_point") m_pointBackground = addSprite(*resource);
    if (id == yesButtonId()) m_yes = addAnswerButton(*resource, &PopupClever::onSelectYes);
    if (id == noButtonId()) m_no = addAnswerButton(*resource, &PopupClever::onSelectNo);
}

void PopupClever::goCombine() {
    // Remembered now: by the time this popup closes, others may have come and gone over it.
    m_stateBelow = stateBelow(GAME_POPUP_STATE::Clever);
    const bool large = m_size == CleverSize::Large;
    loadCentered(large ? "UI_Resources/Xml/popup_baby_jp.xml" : "UI_Resources/Xml/popup1.xml");
    // Over the whole window: a question's edges would otherwise mingle with the window it was asked over.
    m_shade = make<ColorLayer>(kShadeBehindWindow);
    // The shade is a child of the popup, so the popup's own offset is cancelled: a popup at (100,
    // 50) puts the shade at (-100, -50).
    m_shade->setPosition(-getPosition());
    addChild(m_shade, kBehindWindow);
    addChild(m_picture);

    setShown(m_pointBackground, m_pointLabel);
    if (m_pointLabel) {
        // A reward with no price and no picture sits lower, at height 80 instead of 115.5, under
        // its message.
        const Point position = m_priceLabel || m_picture ? kPointRowPosition : kLonePointRowPosition;
        addRow(m_pointType == POPUP_POINT_TYPE::Gold ? kGoldIcon : kGemIcon, m_pointLabel, position);
        ZamUtility::setCenterAnchorPoint(m_pointBackground);
        if (m_pointBackground) m_pointBackground->setPosition(position);
    }
    if (m_priceLabel) addRow(iconOf(m_priceType), m_priceLabel, kPriceRowPosition);
    // Needs the content size, which the loaded window sets, and must precede layBoard so that the
    // board is laid for the message too.
    addMessage();
    if (m_layout == CleverLayout::Purchase && m_yes) {
        const Size button = m_yes->getContentSize();
        // The cost is read here, so setCost has to come before goCombine. The text ends at nine
        // tenths of the button: on one 100 wide, its right edge is at 90.
        addLabel(m_yes, IntToStr(m_cost), kCostText,
                 {button.width * kCostPlaceOnButton.x, button.height * kCostPlaceOnButton.y});
        // The constant is the button's lower left corner; half the button's size is added to reach
        // its centre.
        if (large && m_no) m_no->setPosition(kLargeClosePosition + m_no->getContentSize().center());
    }
    layBoard();
}

void PopupClever::open(int z, Entrance entrance) {
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::Clever);
    goCombine();
    showScreen(this, GAME_POPUP_STATE::Clever, z, entrance);
}

// Puts icon and text into one node so that they are centred together. The size comes from the
// label's right and top edges: a label 40 wide starting at 19.5 makes a row 59.5 wide, which,
// centred on 124.5, begins at 94.75.
Node* PopupClever::addRow(const char* icon, Label* label, Point position) {
    auto* row = make<Node>();
    if (icon) addImage(row, icon, {}, kAnchorBottomLeft);
    row->addChild(label);
    row->setContentSize({label->boundingBox().right(), label->boundingBox().top()});
    row->setAnchorPoint(kAnchorCenter);
    row->setPosition(position);
    addChild(row);
    return row;
}

// Later tests override earlier ones: a picture decides the place whatever rows there are, and then
// the letters keep their full size.
void PopupClever::addMessage() {
    MessagePlace place = m_priceLabel ? kWithPictureOrPrice : kAlone;
    if (m_pointLabel) place = m_priceLabel ? kWithBothRows : kWithPoints;
    if (m_picture) place = kWithPictureOrPrice;
    m_messageLabel = addLabel(this, m_message, {m_fontSize - place.smaller, kWhite, kAnchorBottom},
                              m_size == CleverSize::Large ? place.large : place.normal);
    // Leaves the margin on both sides: in a window 250 wide the text may take 214.
    shrinkToWidth(m_messageLabel, getContentSize().width - 2 * kMessageMargin);
}

void PopupClever::layBoard() {
    // Recorded before the early return, so a popup without a background does not come back here on
    // each poll. The board lies on the background and does not change this count.
    m_laidChildren = getChildren().size();
    discard(m_board);
    if (!m_background) return;
    m_board = layNoticeBoard(*this, *m_background, {m_background, m_notice, m_shade, m_yes, m_no},
                             m_size == CleverSize::Large ? NoticeBoards::Large : NoticeBoards::Normal);
    // The window may have moved to keep its picture centred; the shade stays over the whole screen.
    if (m_shade) m_shade->setPosition(-getPosition());
}

void PopupClever::setMainLabelPosition(Point position) {
    // Before goCombine there is no label to move, and the call does nothing.
    if (!m_messageLabel) return;
    m_messageLabel->setPosition(position);
    layBoard();
}

void PopupClever::changeToRectText(const std::string& text, Point position) {
    discard(m_messageLabel);
    // The new text wraps in a fixed box and uses the full font size, without the reduction or
    // shrinking that addMessage applies.
    m_messageLabel = addLabel(this, text, {.size = m_fontSize, .box = kRectTextBox}, position);
    layBoard();
}

void PopupClever::loopCheckTouched(float) {
    // Catches children added by an opener after goCombine; the comparison is by number alone.
    if (getChildren().size() != m_laidChildren) layBoard();
    const bool inPlay = ZamUtility::getGamePopupState() == GAME_POPUP_STATE::Play;
    pollButtonsIn(inPlay ? GAME_POPUP_STATE::Play : GAME_POPUP_STATE::Clever, {m_yes, m_no});
}

void PopupClever::onSelectYes() {
    playEffect(Sound::Tap);
    // Closing comes first because it restores the earlier popup state; if the answer opens another
    // popup, the state set by that popup is then the last one and stands.
    closePopup();
    m_onYes(this);
}

void PopupClever::onSelectNo() { answerNo(Sound::Tap, true); }

void PopupClever::answerNo(Sound sound, bool close) {
    playEffect(sound);
    if (close) closePopup();
    m_onNo(this);
}

void PopupClever::closePopup() {
    // A second call finds no parent and stops, so the state is not restored twice.
    if (!getParent()) return;
    leaveScreen();
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene) return;
    // If the game is already back in Play, the remembered state is stale and is not brought back.
    if (scene->getGamePopupState() != GAME_POPUP_STATE::Play) scene->setGamePopupState(m_stateBelow);
    // The flag is cleared as it is read, and the invitation opens after the state has been
    // restored, so its own state is not overwritten.
    if (std::exchange(m_bOpenAddPhoto, false)) scene->openAddPhoto();
}

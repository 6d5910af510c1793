/*
 * Builds the one-button message window and carries out what OK means for its kind. init looks up
 * the text, builds the picture and button, fills in the contents and starts polling, and its
 * result tells PopupManager whether there is a window to stack. onOK then goes back to the login,
 * shuts the app down or runs the kind's own action. Apart from the way to the login, it ends by
 * popping the window from PopupManager.
 */
#include "game/ui/PopupOneButton.h"

#include "game/data/player/ZamGameData.h"
#include "game/net/ZamSendData.h"
#include "game/net/friends/cFriendManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/family/CPannelAddAngel.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupTexts.h"

#include <algorithm>

namespace {

// These positions are in the main window's own space, since the parts are added as its children.
constexpr Point kTitleImagePosition{153.5, 200};
constexpr Point kTitlePosition{153.5, 121};
constexpr Point kMessagePosition{153.5, 96};
constexpr Point kButtonPosition{153.5, 40};
constexpr TextStyle kText{13, {71, 89, 99}, kAnchorBottom};
constexpr float kTextWidth = 265;
constexpr float kFurnitureIconScale = 1.2f;

// One line of the away-sales window. The amounts have no positions here because addAmount derives
// them from the icons: a gold icon at (127, 102) puts its number at (142, 102).
struct EarningsRow {
    const char* caption;
    Point captionPosition;
    const char* folder;
    Point goldPosition;
    Point expPosition;
};

constexpr EarningsRow kSalesRow{"販賣衣服收益", {38, 95}, "UI_Resources/", {127, 102}, {184, 103}};
constexpr EarningsRow kBonusRow{"搭配獎勵", {38, 69}, "Image_UI/phone/", {112, 77}, {169, 77}};
constexpr TextStyle kCaptionText{12, {155, 71, 93}, kAnchorBottomLeft};
constexpr TextStyle kAmountText{12, color::kPlum, kAnchorLeft};
constexpr Point kAmountOffset{15, 0};

constexpr Point kFirstDigitOffset{18, -7};
constexpr float kDigitStep = 12;
constexpr std::size_t kMaxDigits = 4;

using enum SystemPopup;
constexpr SystemPopup kEndTheApp[] = {DownloadFailed, NetworkError, DatabaseTypeError,
                                      InitError,      AccountError, DatabaseSeqError};
// onOK tests this list before kEndTheApp, and only when there is a scene. Without one, these kinds
// just close.
constexpr SystemPopup kBackToLogin[] = {DuplicateLogin, ServerDisconnected, LoginExpired, AccountClosed,
                                        GameInfoUnreadable};

// Returns the icon and not the label, because the icon's position is what visitBonusWithAP needs
// later.
Sprite* addAmount(Node* window, const std::string& image, Point position, int amount) {
    addLabel(window, IntToStr(amount), kAmountText, position + kAmountOffset, zorder::kWindowPart);
    return addImage(window, image, position, kAnchorCenter, zorder::kWindowPart);
}

void releaseWingPanel() {
    if (auto* wings = ZamUtility::findScreen<CPannelAddAngel>(GAME_POPUP_STATE::AngelWings)) wings->setBusy(false);
}

// The viral point needs a host found among the friends; the top UI is hidden either way.
void rewardOrder(GameScene& scene) {
    const std::string& owner = ZamGameData::sharedData()->m_visitMemberNo;
    if (const tFriendInfo* host = cFriendManager::GetInstance()->GetFriendInfoByMemberNo(owner)) {
        scene.createRandomViralPoint({IntToStr(host->nUserID)}, ViralKind::OrderSent);
    }
    scene.getGameUI()->hideTopMyUI();
}

}  // namespace

PopupOneButton::PopupOneButton(std::string text) : m_strParam(std::move(text)) {
    playEffect(Sound::Tap);
    takePanelTouches();
}

// The kind is stored first because the later steps read it. A kind without a text stops here
// before anything is built, which lets initContents call value() without a test. Polling starts
// last, when the button exists.
bool PopupOneButton::init(SystemPopup kind) {
    m_nPopupType = kind;
    if (!systemPopupText(kind, m_strParam)) return false;
    initWindow();
    if (!m_spMainWindow) return false;
    initContents();
    startPolling();
    return true;
}

void PopupOneButton::initWindow() {
    m_spMainWindow = addImage(this, "UI_Resources/Image_PopUp/popup_1", ZamUtility::getPointCenterOfWindow(),
                              kAnchorCenter, zorder::kWindowPart);
    if (!m_spMainWindow) return;
    addImage(m_spMainWindow, "UI_Resources/Image_PopUp/title_notice", kTitleImagePosition);
    m_btnOK = cUIButtonAction::createButton("UI_Resources/Image_Baby/btn_ok.png");
    m_btnOK->setName("btn_ok");
    m_btnOK->takeTouchesFirst();
    m_btnOK->setPosition(kButtonPosition);
    m_btnOK->setCallback(this, &PopupOneButton::onOK);
    m_spMainWindow->addChild(m_btnOK, zorder::kWindowPart);
}

void PopupOneButton::initContents() {
    const PopupText text = systemPopupText(m_nPopupType, m_strParam).value();
    // Both labels are anchored at the bottom, so a taller message grows upwards from y 96. If its
    // top is at 112 the title stays at 121; if it is at 130 the title moves to 130.
    Label* title = addLabel(m_spMainWindow, text.title, kText, kTitlePosition, zorder::kWindowPart);
    m_labelMainText = addLabel(m_spMainWindow, {}, kText, kMessagePosition, zorder::kWindowPart);
    setMainText(text.message);
    // A message of two lines pushes the title up.
    title->setPositionY(std::max(kTitlePosition.y, m_labelMainText->boundingBox().top()));

    // The text for this kind has no title, so the message can take the title's place.
    if (m_nPopupType == AwaySales) {
        m_labelMainText->setPosition(kTitlePosition);  // the rows have its usual place
        addEarningsRows();
    }
}

void PopupOneButton::addEarningsRows() {
    const auto addRow = [this](const EarningsRow& row, int gold, int exp) {
        const std::string folder = row.folder;
        addLabel(m_spMainWindow, row.caption, kCaptionText, row.captionPosition, zorder::kWindowPart);
        m_spIconGold = addAmount(m_spMainWindow, folder + "gold_s", row.goldPosition, gold);
        m_spIconExp = addAmount(m_spMainWindow, folder + "xp_s", row.expPosition, exp);
    };
    // Both rows are shown with their captions, since OK pays the bonus too.
    const ZamGameData* player = ZamGameData::sharedData();
    addRow(kBonusRow, player->m_BGoundBonusGold, player->m_BGoundBonusExp);
    addRow(kSalesRow, player->getM_BGoundGold(), player->getM_BGoundExp());  // last: its icons are the ones kept
}

void PopupOneButton::setMainText(const std::string& text) {
    setText(m_labelMainText, text);
    shrinkToWidth(m_labelMainText, kTextWidth);
}

// An earlier icon is discarded first, so a second call replaces the picture instead of stacking
// another on it.
void PopupOneButton::FurnitureIcon(int furnitureId) {
    if (!m_spMainWindow) return;
    discard(m_iconFurniture);
    m_iconFurniture = make<DownloadedIcon>("/Icon", popupFurnitureIconFile(furnitureId),
                                           m_spMainWindow->getContentSize().center(), kFurnitureIconScale);
    m_spMainWindow->addChild(m_iconFurniture, zorder::kWindowPart);
}

// The two icons are set by addEarningsRows, which runs for AwaySales alone; for other kinds
// addDigits finds no icon and draws nothing. Digits from an earlier call are removed first.
void PopupOneButton::visitBonusWithAP(int actionPoints, int experience) {
    for (auto& digit : std::exchange(m_digits, {})) discard(digit);
    addDigits(actionPoints, "ap_%s", m_spIconGold);
    addDigits(experience, "xp_%s", m_spIconExp);
}

// Draws one sprite per digit, from left to right. With the icon at (127, 102), the number 25 and
// "ap_%s" give ap_2 at (145, 95) and ap_5 at (157, 95). At most the first four characters are
// drawn.
void PopupOneButton::addDigits(int number, const char* pattern, const Node* icon) {
    if (!icon) return;
    Point position = icon->getPosition() + kFirstDigitOffset;
    for (const char digit : IntToStr(number).substr(0, kMaxDigits)) {
        Sprite* sprite = initSpriteWithFileName(format(pattern, std::string{digit}), position, Folder::Phone);
        m_spMainWindow->addChild(sprite, zorder::kWindowPart);
        m_digits.emplace_back(sprite);
        position.x += kDigitStep;
    }
}

Sprite* PopupOneButton::initSpriteWithFileName(const std::string& name, Point position, Folder folder) {
    // Indexed by the value of Folder, so the order matters. Folder has no value 2; the third entry
    // keeps Phone at 3 and Popup at 4.
    constexpr const char* kFolders[] = {"Image_UI_shopname/phone/", "Image_UI_mbox/", "", "Image_UI/phone/",
                                        "Image_UI_popup/phone/"};
    return ZamUtility::makeSprite(name, kFolders[static_cast<int>(folder)], position, kAnchorBottomLeft);
}

// Takes away the picture and all that hangs on it, but not this node, which stays on the manager's
// stack until it is popped.
void PopupOneButton::removePopupWindow() {
    discard(m_spMainWindow);
    logLine("remove m_spMainWindow");
}

void PopupOneButton::loopCheckTouched(float) { pollButtons({m_btnOK}); }

void PopupOneButton::onOK() {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (gameHud()) gameHud()->hideTopMyUI();

    // This path returns without popping the window, as the whole scene is being left.
    if (scene && std::ranges::count(kBackToLogin, m_nPopupType)) {
        if (m_nPopupType == ServerDisconnected) scene->setNetworkTimedOut(false);
        scene->BackToMenuSceneLogin();
        return;
    }
    if (std::ranges::count(kEndTheApp, m_nPopupType)) {
        // Polling stops before the shutdown call. There is no return here, so if the call comes
        // back the window is still closed below.
        stopPolling();
        ZamUtility::appShutdown();
    }
    // The action runs while the window is still on the stack. popPopup has to stay last, because
    // it removes this very node and drops the stack's reference to it.
    if (gameHud()) runKindAction();
    PopupManager::sharedManager()->popPopup();
}

// Call this only when gameHud() gives a HUD: the scene and its UI are used without a test. Kinds
// without a case have nothing to do but close.
void PopupOneButton::runKindAction() {
    GameScene& scene = *ZamUtility::getGameScenePtr();
    GameSceneUI& hud = *scene.getGameUI();
    switch (m_nPopupType) {
        case WingsBought:
        // Whatever the popup state, which is that of this window until it closes: the wing panel must not stay busy.
        case NotEnoughGems: releaseWingPanel(); break;
        case NeedsLevel3: hud.addMainMenuTouchDelegate(); break;
        case GemsCharged: scene.setGamePopupState(GAME_POPUP_STATE::CashShop); break;
        case AwaySales: collectAwaySales(); break;
        case OrderSent: rewardOrder(scene); break;
        case ExtendFirst:
            if (auto* shop = ZamUtility::findScreen<ZamBaseLayer>(GAME_POPUP_STATE::DecoShop))
                shop->setControlEnable(true);
            break;
        case BusyMakingClothes:
            scene.setGamePopupState(GAME_POPUP_STATE::Play);
            hud.showMainUI();
            hud.showTopUI();
            hud.addMainMenuTouchDelegate();
            break;
        case EventAlert:
            // Cleared on OK and not on opening, so the notice counts as pending for as long as it
            // is on screen.
            scene.eventNotice().pending = false;
            removePopupWindow();
            break;
        case GoToFurnitureShop:
            hud.removeTargetTouchDelegate();
            hud.hideSubUIAction();
            ZamSendData::callGetFSlot();
            break;
        default: break;
    }
}

// Sales and bonus are paid in one sum: 300 gold from sales and a bonus of 50 make one addGold of
// 350. The labels are refreshed after the amounts have changed.
void PopupOneButton::collectAwaySales() {
    ZamGameData* player = ZamGameData::sharedData();
    player->addEXP(player->getM_BGoundExp() + player->m_BGoundBonusExp, true);
    player->addGold(player->getM_BGoundGold() + player->m_BGoundBonusGold, true);
    gameHud()->LabelTTFWithExp();
    gameHud()->LabelTTFWithGold();
    // Has to be read before popPopup, which may write the saved old state over it.
    if (ZamUtility::getGameOldPopupState() == GAME_POPUP_STATE::Play) restoreMainMenuTouches();
    ZamSendData::callHangerStackLoad();
}

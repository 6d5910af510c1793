/*
 * Shows the downloaded event picture with a close button, a tick box for hiding it today and, for
 * notices that link to a page, a button that goes there. Touches are handled here directly rather
 * than by polled buttons, and both ways out meet in leave, which stores the tick, opens the page
 * if asked and closes the window. The popup state is shared with the operators' alert, so it is
 * set both when the panel opens and after it closes.
 */
#include "game/screens/shop/CPannelEventNotice.h"

#include "game/data/notice/EventManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/ui/PopupManager.h"

namespace {

// The kinds of notice that link to a page; the second opens it in the platform's other mode.
constexpr int kLinkKind = 2;
constexpr int kOtherLinkKind = 3;

constexpr Size kPanelSize{480, 320};
constexpr Point kFramePosition{4, 0};
constexpr Point kAdvertisementPosition{5, 8};
constexpr Point kCheckBoxPosition{13, 16};
constexpr Point kCheckMarkPosition{15, 19};
constexpr Point kCheckTextPosition{41, 20};
constexpr Point kClosePosition{415, 36};
constexpr Point kGoNowPosition{320, 36};
constexpr TextStyle kCheckText{11, {183, 76, 101}, kAnchorBottomLeft};
constexpr float kPressedScale = 1.1f;
constexpr const char* kFolder = "/EventNotice";
constexpr const char* kFile = "EventNotice_AD-hd.png";

// The operators' alert, which may be on screen at the same time; null without one.
const EventNotice* serverAlert() {
    // The pointer leads into the scene's own notice, so callers ask for it anew each time instead
    // of keeping it.
    GameScene* scene = ZamUtility::getGameScenePtr();
    return scene && scene->eventNotice().pending ? &scene->eventNotice() : nullptr;
}

bool isAlertAQuestion() {
    const EventNotice* alert = serverAlert();
    return alert && (alert->type == EventNotice::Type::Link || alert->type == EventNotice::Type::EventLink);
}

}  // namespace

void CPannelEventNotice::fetchAdvertisement() { ZamUtility::isExistResourceFile(kFolder, kFile, true); }

void CPannelEventNotice::initWithScene() {
    setContentSize(kPanelSize);
    // The position is the panel's lower left corner: with the window's centre at (320, 180) it
    // comes to (80, 20).
    setPosition(ZamUtility::getPointCenterOfWindow() - kPanelSize.center());
    if (serverAlert())
        ZamUtility::setGamePopupState(isAlertAQuestion() ? GAME_POPUP_STATE::Confirm : GAME_POPUP_STATE::SystemMessage);
    if (Node* gameLayer = ZamUtility::getGameLayer()) gameLayer->addChild(this, zorder::kPrompt);
}

void CPannelEventNotice::showEventNotice() {
    addAdvertisement(addImage(this, "Image_UI_Notice/notice_back", kFramePosition, kAnchorBottomLeft, zorder::kIcon));
    m_close = addTextButton("關閉", kClosePosition);
    // For other kinds m_goNow stays null and the close button is the only way out.
    const int kind = ZamGameData::sharedData()->m_eventNoticeNum;
    if (kind == kLinkKind || kind == kOtherLinkKind) m_goNow = addTextButton("馬上前往", kGoNowPosition);
}

void CPannelEventNotice::addAdvertisement(Node* frame) {
    // Without the picture there is no tick box either, so m_checkBox and m_checkMark stay null and
    // later code has to test for that.
    if (!ZamUtility::isExistFile(kFolder, kFile)) return;
    addImage(frame, ZamUtility::getResourceFilePath(kFolder, kFile), kAdvertisementPosition, kAnchorBottomLeft);
    m_checkBox = addImage(frame, "Image_UI_Notice/check_review", kCheckBoxPosition, kAnchorBottomLeft);
    if (m_checkBox) m_checkBox->setName("check_review");
    m_checkMark = addImage(frame, "Image_UI_employee/check", kCheckMarkPosition, kAnchorBottomLeft);
    // The mark's visibility is the only record of the choice: ccTouchEnded flips it and leave
    // reads it.
    setShown(m_checkMark, false);
    addLabel(frame, "今天不再顯示", kCheckText, kCheckTextPosition);
}

Sprite* CPannelEventNotice::addTextButton(const char* text, Point position) {
    Sprite* button = addImage(this, "Image_UI/phone/btn_pink.png", position, kAnchorCenter, zorder::kOverIcon);
    if (button) addLabel(button, text, {13, kWhite}, button->getContentSize().center());
    return button;
}

bool CPannelEventNotice::ccTouchBegan(const Touch& touch) {
    const EventNotice* alert = serverAlert();
    const bool isCovered = PopupManager::sharedManager()->getCurrentPopupKind() != SystemPopup::None;
    // Refuses the touch while a system popup covers the panel or a plain event alert is pending,
    // so that the window on top gets it.
    if (isCovered || (alert && alert->type == EventNotice::Type::PlainEvent)) return false;
    if (ZamUtility::PtInRectToSpace(m_close, touch.location)) m_close->setScale(kPressedScale);
    return true;
}

void CPannelEventNotice::ccTouchEnded(const Touch& touch) {
    // Undone wherever the finger lifts, since it may have slid off the button.
    if (m_close) m_close->setScale(1);
    if (ZamUtility::PtInRectToSpace(m_close, touch.location)) return leave(false);
    if (ZamUtility::PtInRectToSpace(m_goNow, touch.location)) return leave(true);
    if (m_checkMark && ZamUtility::PtInRectToSpace(m_checkBox, touch.location))
        m_checkMark->setVisible(!m_checkMark->isVisible());
}

void CPannelEventNotice::leave(bool toEventPage) {
    ZamGameData& player = *ZamGameData::sharedData();
    if (m_checkMark && m_checkMark->isVisible()) {
        settings().setBool("TodayBlindEventNotice", true);
        // The date is stored with the flag because the choice holds for that day alone.
        settings().setString("TodayDate", player.getM_sYYMMDD());
        settings().flush();
    }
    // This must come before BackToGamePlay, which sets m_eventNoticeNum to 0 and with it loses
    // which mode the page needs.
    if (toEventPage && !player.m_strEventPromotionUrl.empty())
        EventManager::getInstance()->openEventUrl(player.m_strEventPromotionUrl,
                                                  player.m_eventNoticeNum == kOtherLinkKind);
    BackToGamePlay();
    // The daily bonus follows only a plain close; a player who goes to the page is not held up by
    // it.
    if (!toEventPage) player.checkDailyBonus();
    // Set last, so that closing the panel does not leave a waiting question with the wrong popup
    // state.
    if (isAlertAQuestion()) ZamUtility::setGamePopupState(GAME_POPUP_STATE::Confirm);
}

void CPannelEventNotice::BackToGamePlay() {
    leaveScreen();
    ZamGameData::sharedData()->m_eventNoticeNum = 0;
    if (gameHud()) gameHud()->setEventNoticeClosed(true);
    PopupManager::sharedManager()->popPopup();
}

/*
 * Shows the gifts waiting in the inbox and sends the requests to receive them. The constructor
 * builds an empty list and asks the server for the gifts; updateUIAll then redraws the count, the
 * button and the rows from what the inbox holds. A row keeps only its gift's id and looks the gift
 * up again whenever it needs it, so the inbox remains the one source. Single and collective
 * receiving share one request flag in the inbox. A row whose time has run out asks for a new list.
 */
#include "game/screens/shop/PopupGiftBox.h"

#include <chrono>

#include "game/data/furniture/FurnituresManager.h"
#include "game/data/items/MtrlManager.h"
#include "game/data/shop/GiftBoxManager.h"
#include "game/net/ZamSendData.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/UIMain.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/ui/VerticalLists.h"

namespace {

// Only the second number of the count, as in 3/50; the list is not cut to it.
constexpr int kCapacity = 50;
constexpr int kRowHeight = 48;
constexpr int kVisibleRows = 4;
// Serves as the touch area, as the clipping origin and as the test for rows in view, so it must
// match where kTopRow puts the list on screen.
constexpr Rect kListArea{195, 93, 250, kRowHeight* kVisibleRows};  // in the window
constexpr Point kTopRow{15, 217};                                  // on the background
constexpr Point kCountPosition{58, 20};
constexpr TextStyle kCountText{12, kWhite, {0.5f, 0.25f}};

constexpr TextStyle kSourceText{9, {138, 0, 210}, {0, 0.25f}};
constexpr TextStyle kCountdownText{8, {99, 102, 119}, {1, 0.25f}};
constexpr TextStyle kContentsText{8, kWhite, {0.5f, 1}};
constexpr Point kSourcePosition{43, 29};
constexpr Point kCountdownPosition{148, 29};
constexpr float kContentsHeightShare = 0.45f;

GiftBoxManager& inbox() { return *GiftBoxManager::getInstance(); }

// Taking the flag down as it is read lets one request through; further taps send nothing until it
// is raised again. For all gifts, the id is passed as 0.
void receive(std::int64_t giftId, bool all) {
    if (std::exchange(inbox().m_requestReady, false)) ZamSendData::callGetGift(giftId, all);
}

// The value is an item's id for furniture and materials, but an amount for every other kind: 100
// there gives the number 100 followed by the kind's name. An id that the tables do not know gives
// question marks.
std::string contentsOf(const GiftBoxData& gift) {
    constexpr const char* kUnknown = "?????";
    const std::string kind = GiftBoxManager::getTypeStrByType(gift.kind);
    if (gift.kind == eGIFT_KIND::Furniture) {
        const FurnitureData* piece = FurnituresManager::getInstance()->getItemByID(gift.value);
        return piece ? format(" %s %s", piece->Name, kind) : kUnknown;
    }
    if (gift.kind == eGIFT_KIND::Material) {
        const MtrlData* material = MtrlManager::getInstance()->getItemByID(gift.value);
        // No control character before the name: the font would draw it as a box.
        return material ? format(" %s ", material->name) : kUnknown;
    }
    return format(" %d %s ", gift.value, kind);
}

// Drops the seconds while at least a day is left. 93784 seconds are 1 day, 2 hours, 3 minutes and
// 4 seconds and show as 1日 2:3, while 3661 seconds show as 1:1:1. Numbers are padded with blanks,
// not zeros. The time must not be negative, because rounding down would turn -5 seconds into day
// -1.
std::string countdownText(std::chrono::seconds left) {
    const auto days = std::chrono::floor<std::chrono::days>(left);
    const std::chrono::hh_mm_ss rest(left - days);
    const auto count = [](auto duration) { return static_cast<int>(duration.count()); };
    return count(days) != 0 ? format("%2d日 %2d:%2d", count(days), count(rest.hours()), count(rest.minutes()))
                            : format("%2d:%2d:%2d", count(rest.hours()), count(rest.minutes()), count(rest.seconds()));
}

}  // namespace

PopupGiftBox::PopupGiftBox() {
    playEffect(Sound::Open);
    takePanelTouches();
    loadCentered("UI_Resources/Xml/pbox.xml");
    m_list = make<cUITextScroll>(static_cast<int>(kListArea.width), static_cast<int>(kListArea.height));
    m_list->initScroll(kRowHeight, kVisibleRows, 0, 1);
    m_list->setPosition(kTopRow);
    m_list->setTouchRect(kListArea);
    // Unlike the touch area, this position is multiplied by kContentScale.
    m_list->SetVisitPosition(kListArea.x * kContentScale, kListArea.y * kContentScale);
    addChild(m_list);
    // Rows appear only when updateUIAll runs; until then the list stays empty.
    ZamSendData::callGiftList();
}

void PopupGiftBox::createControl(UIResource* resource) {
    if (resource->id == "sp_bg") m_background = addSprite(*resource);
    if (resource->id == "sp_giftempty") {
        m_emptyMark = addSprite(*resource);
        setShown(m_emptyMark, false);
    }
    if (resource->id == "btn_receiveall_1") {
        m_receiveAll = addPlainButton(*resource, &PopupGiftBox::onBtnReceiveAll);
        // The count hangs on the background, so the layout must name sp_bg before this button.
        m_count =
            addLabel(m_background, format("%u/%d", inbox().getGiftCount(), kCapacity), kCountText, kCountPosition);
    }
    if (resource->id == "btn_x") {
        m_close = addButton(*resource, &PopupGiftBox::onBtnX);
        m_close->setMinTouchSize(kCloseTouchSize);
    }
}

void PopupGiftBox::updateUIAll() {
    constexpr int kActiveImage = 2;
    constexpr int kGreyImage = 3;
    // Kept for onBtnReceiveAll, which therefore sends nothing before the first update or while the
    // box is empty.
    m_hasGifts = inbox().getGiftCount() != 0;
    setText(m_count, format("%u/%d", inbox().getGiftCount(), kCapacity));
    if (m_receiveAll) {
        m_receiveAll->setBtnSprite(
            format("UI_Resources/Image_pbox/btn_pbox_0%d.png", m_hasGifts ? kActiveImage : kGreyImage));
        // Set again after each change of image, so that the button stays placed by its lower left
        // corner.
        m_receiveAll->setAnchorPoint(kAnchorBottomLeft);
    }
    setShown(m_emptyMark, !m_hasGifts);
    if (shopMainMenu()) shopMainMenu()->SetGiftBoxUI();
    setDPList();
}

// In the order of the server's list.
void PopupGiftBox::setDPList() {
    const GiftBoxManager::List waiting = inbox().listIf(fieldIs(&GiftBoxData::received, false));
    m_list->resizeScroll(static_cast<int>(waiting.size()));
    for (const GiftBoxData* gift : waiting) {
        auto* row = make<PopupGiftBoxDP>(gift->index);
        // The count is read before the row is added, so the rows go down from 0 to -48, -96 and so
        // on. Adding first would leave a gap at the top.
        row->setPositionY(static_cast<float>(-kRowHeight * m_list->getItemCount()));
        m_list->addItem(row);
    }
}

void PopupGiftBox::loopCheckTouched(float) {
    // Keeps the list from scrolling under another popup, such as the reward window.
    m_list->setEnable(ZamUtility::getGamePopupState() == GAME_POPUP_STATE::GiftBox);
    pollButtonsIn(GAME_POPUP_STATE::GiftBox, {m_close, m_receiveAll});
}

void PopupGiftBox::onBtnReceiveAll() {
    if (m_hasGifts) receive(0, true);
}

void PopupGiftBox::onBtnX() {
    BackToGamePlay();
    playEffect(Sound::Close);
}

void PopupGiftBox::BackToGamePlay() {
    // Releases the menu button on the HUD, if there is one, before the state goes back to play.
    if (gameHud()) gameHud()->setMenuPressed(false);
    closeToPlay();
}

// The id is set before the layout loads, since createControl needs it to find the gift. The
// countdown then runs once a second.
PopupGiftBoxDP::PopupGiftBoxDP(std::int64_t giftId) : m_giftId(giftId) {
    load("UI_Resources/Xml/pbox_list.xml");
    setDPBox();
    startPolling();
    schedule(&PopupGiftBoxDP::tick, 1);
}

int PopupGiftBoxDP::getItemHeight() { return kRowHeight; }

void PopupGiftBoxDP::createControl(UIResource* resource) {
    if (resource->id == "btn_receive") m_receive = addButton(*resource, &PopupGiftBoxDP::onBtnReceive);
    const GiftBoxData* gift = inbox().getItemByIndex(m_giftId);
    // Of the layout's numbered icons, only the one whose number equals the gift's kind gets a
    // sprite. A gift no longer in the inbox gets none.
    if (gift && resource->indexIn("sp_icon_%d") == static_cast<int>(gift->kind)) addSprite(*resource);
}

void PopupGiftBoxDP::setDPBox() {
    const Size size = getContentSize();
    addLabel(this, inbox().getGiftSenderByIndex(m_giftId), kSourceText, kSourcePosition);
    m_countdown = addLabel(this, "0日 0:0", kCountdownText, kCountdownPosition);
    if (const GiftBoxData* gift = inbox().getItemByIndex(m_giftId))
        addLabel(this, contentsOf(*gift), kContentsText, {size.center().x, size.height * kContentsHeightShare});
    // Fills in the countdown without waiting a second. A gift that has already run out is left to
    // the scheduled tick, because ticking here would ask for a new list while the rows are still
    // being built.
    if (inbox().getGiftRemainTimeByIndex(m_giftId) > 0) tick();
}

// The server's next list no longer holds a gift that has run out.
void PopupGiftBoxDP::tick() {
    // The remaining time can fall below zero between two ticks; countdownText needs it at zero or
    // above.
    const std::int64_t left = std::max<std::int64_t>(0, inbox().getGiftRemainTimeByIndex(m_giftId));
    m_countdown->setString(countdownText(std::chrono::seconds(left)));
    if (left == 0) ZamSendData::callGiftList();
}

// A row that is scrolled out of view must not take the taps meant for what lies there.
void PopupGiftBoxDP::loopCheckTouched(float) {
    // The row's centre decides, in window coordinates. The area reaches from 93 to 93 + 192 = 285,
    // so a row centred at 92 loses its button even though its upper half still shows.
    setShown(m_receive, kListArea.contains(convertToWorldSpace(getContentSize().center())));
    pollButtonsIn(GAME_POPUP_STATE::GiftBox, {m_receive});
}

void PopupGiftBoxDP::onBtnReceive() { receive(m_giftId, false); }

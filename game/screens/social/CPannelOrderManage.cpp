#include "game/screens/social/CPannelOrderManage.h"

#include "engine/Renderer.h"
#include "game/app/kakao/QmKakaoMain.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/FixedTables.h"
#include "game/net/ZamSendData.h"
#include "game/scene/GameScene.h"
#include "game/screens/social/CPannelOrder.h"
#include "game/screens/social/CPannelOrderCheck.h"
#include "game/screens/social/OrderRules.h"
#include "game/screens/social/SocialWidgets.h"
#include "game/screens/social/Visit.h"
#include "game/ui/cUIButton.h"

using namespace orders;

namespace {

using State = GAME_POPUP_STATE;

constexpr int kFrameZ = 415;
constexpr int kRowsZ = 414;

constexpr TextStyle kOwnTabText{13, {255, 41, 132}};
constexpr float kCanvasHeight = 320;

constexpr Point kFirstRow{4, 190};
constexpr float kRowsInViewHeight = 186;

// A row, in its box.
constexpr Point kTitlePosition{70, 36};
constexpr Point kDeliveryTitlePosition{70, 16};
constexpr TextStyle kTitleText{10, {159, 84, 102}, kAnchorBottomLeft};
constexpr Point kButtonPosition{417, 32};
constexpr TextStyle kButtonText{11, kWhite};
constexpr Point kFramePosition{5, 5};
constexpr Point kPhotoPosition{14, 14};
constexpr int kPhotoWidth = 32;
constexpr float kPhotoFrameWidth = 46;
constexpr Point kTextPosition{126, 36};
constexpr Point kStatusPosition{116, 16};
constexpr Point kMovedStatusPosition{139, 16};
constexpr Point kDeliveryIconPosition{125, 20};
constexpr TextStyle kRowText{10, color::kPlum, kAnchorBottomLeft};
constexpr Color kArrivedColor{255, 70, 70};
constexpr const char* kNpcFriendMemberNo = "1004";
constexpr float kTickSeconds = 1.0f;
constexpr float kPressedScale = 1.1f;

bool isVisiting() {
    const GameScene* scene = ZamUtility::getGameScenePtr();
    return scene && scene->isVisiting();
}

OrderPanels* panels() {
    GameScene* scene = ZamUtility::getGameScenePtr();
    return scene ? &scene->orderPanels() : nullptr;
}

}  // namespace

// ---- The rows' layer

void CPannelOrderManageLayer::visit() {
    const Rect area = CPannelOrderManage::kDragArea;
    const Point corner = (canvasOrigin() + area.origin()) * kContentScale;
    renderer().pushScissor({corner, Size(area.width, area.height - area.y) * kContentScale});
    Layer::visit();
    renderer().popScissor();
}

// ---- A row

void CPannelOrderManageDP::initBox(CPannelOrderManageLayer* layer, Point position, int index) {
    m_layer = layer;
    m_start = position;
    m_index = index;
    m_scrolled = m_scrollLimit = 0;
}

Point CPannelOrderManageDP::boxPosition() const {
    const Sprite* box = m_box.get();
    return box ? box->getPosition() : m_start;
}

void CPannelOrderManageDP::setLicense(const PlistRow& order, bool received) {
    m_order = order;
    m_received = received;
    m_licence = ZamUtility::valueForKeyInt("LicenseNum", order);
    m_state = ZamUtility::valueForKeyInt("OrderState", order);
    m_makeType = ZamUtility::valueForKey("MakeType", order);
    m_orderUser = ZamUtility::valueForKeyInt("OrderUser", order);
    m_receiveUser = ZamUtility::valueForKeyInt("ReceiveUser", order);
    m_confirm = ZamUtility::valueForKeyInt("Confirm", order);
    m_makeStartTime = ZamUtility::valueForKey("MakeStartTime", order);
    m_nickName = ZamUtility::valueForKey("NickName", order);
    m_memberNo = ZamUtility::valueForKey("site_id", order);
    m_remaining = ZamUtility::calcRemainTime(m_makeStartTime);
    m_expired = false;

    CPannelOrderManageLayer* layer = m_layer.get();
    if (!layer) return;
    Sprite* box = addOrderImage(layer, Folder::Order, received ? "box_order_r" : "box_order_o", m_start,
                                kAnchorBottomLeft, kFrameZ);
    if (!box) return;
    m_box = box;
    addLabel(box, received ? "收到的訂單" : "申請訂單", kTitleText, kTitlePosition, kFrameZ);
    Sprite* button = received ? addOrderImage(box, Folder::Order, "btn_order", kButtonPosition, kAnchorCenter, kFrameZ)
                              : addOrderImage(box, Folder::Phone, "btn_pink", kButtonPosition, kAnchorCenter, kFrameZ);
    if (button) button->setName("btn_row");
    m_button = button;
    shrinkToWidth(addOrderImage(box, Folder::Phone, "top_pic", kFramePosition, kAnchorBottomLeft, kFrameZ),
                  kPhotoFrameWidth);
    addOrderImage(box, Folder::Phone, "Pic_39x39/pic_none_32", kPhotoPosition, kAnchorBottomLeft, kFrameZ);
    addLabel(box, "配送狀況", kTitleText, kDeliveryTitlePosition, kFrameZ);

    const tFriendInfo* other = friends().GetFriendInfoByUserID(received ? m_orderUser : m_receiveUser);
    // The built-in friends have no name on the messenger.
    const std::string name = other && other->strSocialNickName.empty() ? other->strNickName
                             : other                                   ? other->strSocialNickName
                                                                       : std::string();
    const std::string text =
        other ? format("%s(%s) / %s", name, FixedTables::getViralFriendLevelName(other->nViral), licenceName(m_licence))
              : m_nickName;
    if (button) {
        m_buttonLabel =
            addLabel(button, other ? "拜訪好友商店" : "加為好友", kButtonText, button->getContentSize().center());
    }
    addLabel(box, text, kRowText, kTextPosition, kFrameZ);
    m_status = addLabel(box, {}, kRowText, kStatusPosition, kFrameZ);
    GenerateSpriteOrderType();
    addPhoto();
}

void CPannelOrderManageDP::GenerateSpriteOrderType() {
    Label* status = m_status.get();
    Sprite* box = m_box.get();
    if (!status || !box) return;
    if (m_state == static_cast<int>(OrderState::Placed) || m_state == static_cast<int>(OrderState::Accepted) ||
        (m_state == static_cast<int>(OrderState::Made) && m_confirm == static_cast<int>(Delivery::Unsent))) {
        return status->setString("等待中");
    }
    const bool onItsWay =
        m_state == static_cast<int>(OrderState::Made) &&
        (m_confirm == static_cast<int>(Delivery::Sent) || m_confirm == static_cast<int>(Delivery::SentAgain));
    if (!onItsWay) return;
    const bool red = m_remaining <= 0 || m_expired;
    m_deliveryIcon = addOrderImage(box, Folder::Order, red ? "icon_delivery_box" : "icon_delivery",
                                   kDeliveryIconPosition, kAnchorCenter, kFrameZ);
    if (red) status->setColor(kArrivedColor);
    if (m_remaining <= 0) status->setString("配送完成");
    status->setPosition(kMovedStatusPosition);
}

void CPannelOrderManageDP::addPhoto() {
    if (ZamUtility::getGamePopupState() != State::OrderManage) return;
    Sprite* box = m_box.get();
    if (!box) return;
    if (Sprite* old = m_photo.get()) old->removeFromParent();
    if (m_memberNo == kNpcFriendMemberNo) {
        m_photo =
            addOrderImage(box, Folder::Phone, "Pic_39x39/pic_npc_1_32", kPhotoPosition, kAnchorBottomLeft, kFrameZ);
        shrinkToWidth(m_photo.get(), kPhotoWidth);
    } else {
        m_photo = ::addPhoto(box, m_memberNo, kPhotoWidth, kPhotoPosition, kFrameZ);
    }
}

void CPannelOrderManageDP::SprietTime() {
    m_remaining = ZamUtility::calcRemainTime(m_makeStartTime);
    // Arrived at the moment itself, as the status and the arrival panel have it.
    if (m_remaining <= 0) {
        m_expired = true;
        return showArrived();
    }
    setText(m_status.get(), countdownText(m_remaining));
    if (CPannelOrderManageLayer* layer = m_layer.get(); layer && !getParent()) layer->addChild(this);
    schedule(&CPannelOrderManageDP::timeTick, kTickSeconds);
}

void CPannelOrderManageDP::timeTick(float) {
    --m_remaining;
    if (m_remaining >= 0) return setText(m_status.get(), countdownText(m_remaining));
    m_expired = true;
    unschedule(&CPannelOrderManageDP::timeTick);
    const Ref<CPannelOrderManageDP> alive(this);
    removeFromParent();
    showArrived();
}

void CPannelOrderManageDP::showArrived() {
    Label* status = m_status.get();
    if (!status) return;
    status->setColor(kArrivedColor);
    status->setString("配送完成");
    updateUI();
}

void CPannelOrderManageDP::updateUI() {
    Sprite* box = m_box.get();
    Sprite* icon = m_deliveryIcon.get();
    if (!box || !icon || !m_expired) return;
    const Point position = icon->getPosition();
    icon->removeFromParent();
    m_deliveryIcon = addOrderImage(box, Folder::Order, "icon_delivery_box", position, kAnchorCenter, kFrameZ);
}

void CPannelOrderManageDP::movePos(float dy, int rows) {
    Sprite* box = m_box.get();
    if (!box) return;
    if (m_scrollLimit == 0) m_scrollLimit = static_cast<float>(rows) * kRowStep - kRowsInViewHeight;
    if (dy < 0 && box->getPosition().y + dy < m_start.y) {
        m_scrolled = m_scrollLimit = 0;
        return;
    }
    m_scrolled += dy;
    if (m_scrolled < m_scrollLimit) box->setPosition(box->getPosition() + Point(0, dy));
}

bool CPannelOrderManageDP::touchEndedWithLocation(Point point) const { return isHit(m_button.get(), point); }

void CPannelOrderManageDP::setButtonPressed(bool pressed) {
    if (Sprite* button = m_button.get()) button->setScale(pressed ? kPressedScale : 1);
}

bool CPannelOrderManageDP::isOnItsWay() const {
    return m_state == static_cast<int>(OrderState::Made) && m_confirm == static_cast<int>(Delivery::Sent);
}

void CPannelOrderManageDP::setButtonText(const std::string& text) { setText(m_buttonLabel.get(), text); }

int CPannelOrderManageDP::getOrderID() const { return ZamUtility::valueForKeyInt("OrderID", m_order); }

void CPannelOrderManageDP::removeSprites() {
    ZamUtility::removeDownloadCallBack(this);
    unschedule(&CPannelOrderManageDP::timeTick);
    const Ref<CPannelOrderManageDP> alive(this);
    removeFromParent();
    if (Sprite* box = m_box.get()) box->removeFromParent();
    m_box = nullptr;
    m_deliveryIcon = nullptr;
    m_photo = nullptr;
}

// ---- The panel

void CPannelOrderManage::initWithScene(GameScene* scene) {
    init();
    m_scene = scene;
    m_total = 0;
    m_dragging = false;
    takePanelTouches(PanelTouches::Swallow);
}

void CPannelOrderManage::open() {
    GameScene* scene = ZamUtility::getGameScenePtr();
    OrderPanels* all = panels();
    if (!scene || !all || all->manage->getParent()) return;
    coverHud();
    scene->addChild(all->manage.get(), zorder::kPanel, tagOf(State::OrderManage));
    scene->setGamePopupState(State::OrderManage);
    all->manage->showOrderManage();
}

void CPannelOrderManage::TotalOrderCount() {
    m_placed.clear();
    m_received.clear();
    for (const PlistRow& order : playerRecord().getM_orderListO()) {
        if (isOpen(order)) m_placed.push_back(order);
    }
    for (const PlistRow& order : playerRecord().getM_orderListR()) {
        if (isOpen(order)) m_received.push_back(order);
    }
    m_total = static_cast<int>(m_placed.size() + m_received.size());
}

void CPannelOrderManage::showOrderManage() {
    TotalOrderCount();
    buildFrame();
    buildRows();
    startPolling();
}

void CPannelOrderManage::buildFrame() {
    Sprite* background = addBackground(this, false, 0);
    if (!background) return;
    m_background = background;
    auto* rowsLayer = make<CPannelOrderManageLayer>();
    background->addChild(rowsLayer, kRowsZ);
    m_rowsLayer = rowsLayer;
    addOrderImage(background, Folder::Phone, "main_back_top", {0, kCanvasHeight}, kAnchorTopLeft, kFrameZ);
    const FrameTabs tabs = addFrameTabs(background, "請查看委託訂做的衣服以及收到的訂單目錄。", "訂單管理", kOwnTabText,
                                        kManageTabPosition, isVisiting() ? "訂單目錄" : "查看訂單", kCheckTabPosition);
    m_close = tabs.close;
    m_close->setCallback(this, &CPannelOrderManage::onBtnClose);
    m_otherTab = tabs.otherTab;
    m_otherTab->setCallback(this, &CPannelOrderManage::onBtnOtherTab);
    addOrderCount(background, m_total, kFrameZ);
}

CPannelOrderManage::Assignment CPannelOrderManage::assignmentOf(int row, int received, int total) {
    return row < received ? Assignment{true, row} : Assignment{false, total - row - 1};
}

void CPannelOrderManage::buildRows() {
    CPannelOrderManageLayer* layer = m_rowsLayer.get();
    if (!layer) return;
    for (int index = 0; index < m_total; ++index) {
        auto row = makeRef<CPannelOrderManageDP>();
        row->initBox(layer, kFirstRow - Point(0, CPannelOrderManageDP::kRowStep * static_cast<float>(index)), index);
        m_rows.push_back(row);
    }
    m_dragging = false;
    for (const auto& row : m_rows) row->removeSprites();
    const int received = std::ssize(m_received);
    for (int index = 0; index < m_total; ++index) {
        const Assignment assignment = assignmentOf(index, received, m_total);
        m_rows[index]->setLicense(assignment.received ? m_received[assignment.index] : m_placed[assignment.index],
                                  assignment.received);
    }
    setTime();
}

void CPannelOrderManage::setTime() {
    for (const auto& row : m_rows) {
        if (row->isOnItsWay()) row->SprietTime();
    }
}

void CPannelOrderManage::loopCheckTouched(float) { pollButtonsIn(State::OrderManage, {m_close, m_otherTab}); }

bool CPannelOrderManage::ccTouchBegan(const Touch& touch) {
    if (ZamUtility::getGamePopupState() != State::OrderManage) return false;
    const Rect area{canvasOrigin() + kDragArea.origin(), kDragArea.size()};
    m_dragging = area.contains(touch.location);
    m_lastTouch = touch.location;
    if (!m_dragging) return false;
    for (const auto& row : m_rows) {
        if (row->touchEndedWithLocation(touch.location)) row->setButtonPressed(true);
    }
    return true;
}

void CPannelOrderManage::ccTouchMoved(const Touch& touch) {
    if (!m_dragging || std::ssize(m_rows) <= CPannelOrderManageDP::kRowsInView) return;
    const float dy = touch.location.y - m_lastTouch.y;
    for (const auto& row : m_rows) row->movePos(dy, m_total);
    m_lastTouch = touch.location;
}

void CPannelOrderManage::ccTouchEnded(const Touch& touch) {
    for (const auto& row : m_rows) row->setButtonPressed(false);
    m_dragging = false;
    for (const auto& row : m_rows) {
        if (row->touchEndedWithLocation(touch.location)) return showSystemPopup(SystemPopup::BusyMakingClothes);
    }
}

void CPannelOrderManage::onRowResult(CPannelOrderManageDP& row, RowResult result) {
    if (result == RowResult::VisitFriend) {
        const std::string memberNo = row.memberNo();
        const int userId = row.otherUserId();
        closeFrame();
        if (m_scene) m_scene->finishCleaning();
        visitFriend(memberNo, userId);
        return;
    }
    std::string memberNo = row.memberNo();
    friends().AddFriend(row.get_NickName().c_str(), memberNo);
    ZMPManagerAndroid::getInstance()->velora()->addUserListToRelations(tav::RelationsType{1}, 1, &memberNo);
    m_friendAdded = true;
    row.setButtonText("拜訪好友商店");
}

void CPannelOrderManage::onBtnOtherTab() {
    playEffect(Sound::Tap);
    const bool visiting = isVisiting();
    closeFrame();
    OrderPanels* all = panels();
    if (!all) return;
    if (visiting) return CPannelOrder::open(true);
    CPannelOrderCheck::open(true);
}

void CPannelOrderManage::onBtnClose() {
    playEffect(Sound::Tap);
    const bool visiting = isVisiting();
    closeFrame();
    OrderPanels* all = panels();
    if (!all || !m_scene) return;
    if (visiting) {
        all->catalogue->setReopened(false);
        m_scene->setGamePopupState(State::Visiting);
        showHudAfterWindow();
        redraw(&GameSceneUI::hideTopMyUI);
        return;
    }
    all->check->setReopened(false);
    restoreMainMenuTouches();
    m_scene->setGamePopupState(State::Play);
    showHudAfterWindow();
    ZamSendData::callOrderListO();
}

void CPannelOrderManage::BackToGamePlay() {
    const bool visiting = isVisiting();
    closeFrame();
    if (visiting && m_scene) {
        m_scene->setGamePopupState(State::Visiting);
        showHudAfterWindow();
        redraw(&GameSceneUI::hideTopMyUI);
    }
}

void CPannelOrderManage::closeFrame() {
    ZamBaseLayer::BackToGamePlay();
    stopPolling();
    for (const auto& row : m_rows) row->removeSprites();
    m_rows.clear();
    if (Sprite* background = m_background.get()) background->removeFromParent();
    m_background = nullptr;
    m_rowsLayer = nullptr;
    m_close = m_otherTab = nullptr;
    m_placed.clear();
    m_received.clear();
    m_dragging = false;
    // The friend list is read again, with the friends added here.
    if (std::exchange(m_friendAdded, false)) {
        friends().Init();
        QmKakaoMain::sharedQmKakaoMain()->kakaoGetFrienList();
    }
    const Ref<CPannelOrderManage> alive(this);
    removeFromParent();
}

#include "game/screens/social/CPannelOrderCheck.h"

#include <utility>

#include "game/core/ClicenseData.h"
#include "game/core/ZamUtility.h"
#include "game/net/ZamSendData.h"
#include "game/scene/GameScene.h"
#include "game/screens/social/CPannelOrderCompleteO.h"
#include "game/screens/social/CPannelOrderCompleteR.h"
#include "game/screens/social/CPannelOrderManage.h"
#include "game/screens/social/SocialWidgets.h"
#include "game/ui/cUIButton.h"
#include "game/ui/cUICustomScroll.h"

using namespace orders;

namespace {

using State = GAME_POPUP_STATE;

constexpr int kFrameZ = 415;
constexpr int kPointerZ = 432;

constexpr TextStyle kOwnTabText{13, {255, 63, 129}};
constexpr Rect kListArea{0, 0, 480, 252};
constexpr int kCardsInView = 2;
constexpr Point kEmptyPosition{240, 140};
constexpr TextStyle kEmptyText{25, {240, 147, 117}};
constexpr float kSlideSeconds = 0.1f;
constexpr float kOvershoot = 15;
constexpr float kSettleSeconds = 0.2f;
constexpr Point kTutorialBoxPosition{82, 134};
constexpr Point kTutorialArrowPosition{50, 70};
constexpr float kArrowJumpHeight = 15;
constexpr float kArrowJumpSeconds = 0.5f;
constexpr int kRefusalsBeforeMove = 3;

// A card, in its box.
constexpr Point kNamePosition{0, 221};
constexpr TextStyle kNameText{9, kWhite, {0, 0.5f}, {156, 20}};
constexpr Point kIconPosition{78, 150};
constexpr float kIconScale = 1.4f;
constexpr Point kNickPosition{12, 102};
constexpr TextStyle kNickText{10, {159, 84, 102}, kAnchorLeft, {84, 16}, Align::Left};
constexpr Point kSetsPosition{12, 82};
constexpr TextStyle kSetsText{10, color::kPlum, kAnchorLeft};
constexpr Point kAcceptPosition{42, 22};
constexpr Point kRefusePosition{114, 22};
constexpr Point kLaterPosition{126, 196};
constexpr TextStyle kButtonText{11, kWhite};
constexpr Point kPhotoFramePosition{98, 62};
constexpr Point kPhotoOffset{9, 9};
constexpr int kPhotoWidth = 32;
constexpr float kPhotoFrameWidth = 46;
constexpr float kPressedScale = 1.1f;

CPannelOrderCheck* checkPanel() {
    GameScene* scene = ZamUtility::getGameScenePtr();
    return scene ? scene->orderPanels().check.get() : nullptr;
}

Sprite* addCardButton(Sprite* box, const char* image, const char* id, const char* text, Point position) {
    Sprite* button = addOrderImage(box, Folder::Order, image, position, kAnchorCenter, kFrameZ);
    if (!button) return nullptr;
    button->setName(id);
    addLabel(button, text, kButtonText, button->getContentSize().center());
    return button;
}

void press(Sprite* button, bool pressed) {
    if (button) button->setScale(pressed ? kPressedScale : 1);
}

}  // namespace

// ---- A card

void CPannelOrderCheckDP::initBox(CPannelOrderCheck* panel, Point position, int index) {
    m_panel = panel;
    m_index = index;
    m_active = true;
    setPosition(position);
}

void CPannelOrderCheckDP::loadSprite() {
    if (!beginLoading()) return;
    Sprite* box = addOrderImage(this, Folder::Order, "box_check", {}, kAnchorBottomLeft, kFrameZ);
    if (!box) return;
    m_box = box;
    addLabel(box, licenceName(getLicenseNum()), kNameText, kNamePosition, kFrameZ);
    GenerateSpriteIcon();
    const std::string nickName = ZamUtility::valueForKey("NickName", m_order);
    addLabel(box, nickName, kNickText, kNickPosition, kFrameZ);
    addLabel(box, format("訂做 %d套", ZamUtility::valueForKeyInt("EA", m_order)), kSetsText, kSetsPosition, kFrameZ);
    m_accept = addCardButton(box, "btn_accept", "btn_accept", "接受", kAcceptPosition);
    m_refuse = addCardButton(box, "btn_refuse", "btn_refuse", "拒絕", kRefusePosition);
    m_later = addCardButton(box, "btn_later", "btn_later", "稍後", kLaterPosition);
    OrderCheckSpriteUserPhoto();
}

void CPannelOrderCheckDP::GenerateSpriteIcon() {
    if (ZamUtility::getGamePopupState() != GAME_POPUP_STATE::OrderCheck) return;
    m_icon = addLicenceIcon(m_box.get(), getLicenseNum(), kIconPosition, kIconScale, kFrameZ);
}

void CPannelOrderCheckDP::finishDownloadIconResource() {
    if (ZamUtility::getGamePopupState() != GAME_POPUP_STATE::OrderCheck) return;
    if (Node* icon = m_icon.get()) icon->removeFromParent();
    GenerateSpriteIcon();
}

void CPannelOrderCheckDP::OrderCheckSpriteUserPhoto() {
    Sprite* box = m_box.get();
    if (!box) return;
    if (Sprite* frame = m_frame.get()) frame->removeFromParent();
    if (Sprite* photo = m_photo.get()) photo->removeFromParent();
    m_frame = addOrderImage(box, Folder::Phone, "top_pic", kPhotoFramePosition, kAnchorBottomLeft, kFrameZ);
    shrinkToWidth(m_frame.get(), kPhotoFrameWidth);
    const Point corner = kPhotoFramePosition + kPhotoOffset;
    if (const auto npc = npcPicture(getOrderUserID())) {
        m_photo = addOrderImage(box, Folder::Phone, *npc, corner, kAnchorBottomLeft, kFrameZ);
        shrinkToWidth(m_photo.get(), kPhotoWidth);
    } else {
        m_photo = ::addPhoto(box, ZamUtility::valueForKey("site_id", m_order), kPhotoWidth, corner, kFrameZ);
    }
}

CPannelOrderCheckDP::Result CPannelOrderCheckDP::touchResult(Point point) const {
    if (!m_active || !m_bLoaded) return None;
    if (isHit(m_accept.get(), point)) return Accept;
    if (isHit(m_refuse.get(), point)) return Refuse;
    if (isHit(m_later.get(), point)) return Later;
    return None;
}

bool CPannelOrderCheckDP::touchBeganWithLocation(Point point) {
    if (!m_active || !m_bLoaded) return false;
    for (Sprite* button : {m_accept.get(), m_refuse.get(), m_later.get()}) {
        if (isHit(button, point)) return press(button, true), false;
    }
    return false;
}

bool CPannelOrderCheckDP::touchEndedWithLocation(Point point) {
    const Result result = touchResult(point);
    releaseButtons();
    if (result == None) return false;
    if (CPannelOrderCheck* panel = m_panel.get()) panel->onCardResult(*this, result);
    return true;
}

void CPannelOrderCheckDP::releaseButtons() {
    for (Sprite* button : {m_accept.get(), m_refuse.get(), m_later.get()}) press(button, false);
}

int CPannelOrderCheckDP::getOrderID() const { return ZamUtility::valueForKeyInt("OrderID", m_order); }
int CPannelOrderCheckDP::getLicenseNum() const { return ZamUtility::valueForKeyInt("LicenseNum", m_order); }
int CPannelOrderCheckDP::getOrderUserID() const { return ZamUtility::valueForKeyInt("OrderUser", m_order); }

void CPannelOrderCheckDP::removeSprites() {
    ZamUtility::removeDownloadCallBack(this);
    if (Sprite* box = m_box.get()) box->removeFromParent();
    m_box = nullptr;
    m_bLoaded = false;
}

// ---- The panel

void CPannelOrderCheck::initWithScene(GameScene* scene) {
    init();
    m_scene = scene;
    m_tutorial = false;
    m_listPosition = 0;
    m_lockedOrder = m_lockedIndex = kNoOrder;
    m_reopened = false;
}

void CPannelOrderCheck::open(bool reopened) {
    GameScene* scene = ZamUtility::getGameScenePtr();
    CPannelOrderCheck* panel = checkPanel();
    if (!scene || !panel || panel->getParent()) return;
    panel->setReopened(reopened);
    coverHud();
    scene->addChild(panel, zorder::kPanel, tagOf(State::OrderCheck));
    scene->setGamePopupState(State::OrderCheck);
    panel->setOrderList(&playerRecord().getM_orderListR());
    panel->showOrderCheck();
}

namespace {
bool s_listsHaveCome = false;
bool s_opensWhenListed = false;
}  // namespace

void CPannelOrderCheck::openOwnOrders() {
    if (!s_listsHaveCome) {
        s_opensWhenListed = true;
        ZamSendData::callOrderListR(0);
        return ZamSendData::callOrderListO();
    }
    const auto any = [](const PlistTable& orders, bool (*listed)(const PlistRow&)) {
        return std::ranges::any_of(orders, listed);
    };
    if (any(playerRecord().getM_orderListO(), &orders::hasArrived)) return CPannelOrderCompleteO::open();
    if (any(playerRecord().getM_orderListR(), &orders::waitsToBeSent)) return CPannelOrderCompleteR::open();
    open(false);
}

void CPannelOrderCheck::onOrderListsCome() {
    s_listsHaveCome = true;
    const GameScene* scene = ZamUtility::getGameScenePtr();
    if (!std::exchange(s_opensWhenListed, false) || !scene || scene->isVisiting()) return;
    if (ZamUtility::getGamePopupState() == State::Play) openOwnOrders();
}

void CPannelOrderCheck::showOrderCheck() {
    m_listPosition = 0;
    buildFrame();
    Sprite* background = m_background.get();
    if (!background) return;
    const Rect onScreen{canvasOrigin() + kListArea.origin(), kListArea.size()};
    m_list = cUICustomScroll::addTo(background, onScreen, kCardsInView);
    m_list->setPosition(kListArea.origin());
    ResetDpList();
    startPolling();
}

void CPannelOrderCheck::buildFrame() {
    Sprite* background = addBackground(this, !m_reopened, kSlideSeconds, kOvershoot, kSettleSeconds);
    if (!background) return;
    m_background = background;
    const FrameTabs tabs = addFrameTabs(background, "請確認收到的訂單衣服明細。", "查看訂單", kOwnTabText,
                                        kCheckTabPosition, "訂單管理", kManageTabPosition);
    m_close = tabs.close;
    m_close->setCallback(this, &CPannelOrderCheck::onBtnClose);
    m_manageTab = tabs.otherTab;
    m_manageTab->setCallback(this, &CPannelOrderCheck::onBtnManage);
}

PlistTable CPannelOrderCheck::shownOrders() const {
    PlistTable shown;
    if (!m_orders) return shown;
    for (const PlistRow& order : *m_orders) {
        if (awaitsMaker(order)) shown.push_back(order);
    }
    return shown;
}

void CPannelOrderCheck::ResetDpList() {
    Sprite* background = m_background.get();
    if (!m_list || !background) return;
    const PlistTable shown = shownOrders();
    m_list->resizeScroll(std::ssize(shown));
    for (int index = 0; index < std::ssize(shown); ++index) {
        auto* card = make<CPannelOrderCheckDP>();
        card->initBox(this, kFirstCard + Point(static_cast<float>(kCardWidth * index), 0), index);
        m_list->addItem(card);
    }
    if (Label* empty = m_emptyLabel.get()) empty->removeFromParent();
    if (shown.empty()) m_emptyLabel = addLabel(background, "沒有好友的訂單。", kEmptyText, kEmptyPosition, kFrameZ);
    LoadLicenseSprite();
}

void CPannelOrderCheck::LoadLicenseSprite() {
    if (!m_list) return;
    const PlistTable shown = shownOrders();
    const int first = firstLoadedCard(m_listPosition, m_list->getCurrentIndex());
    for (int index = first; index < first + kCardsAtOnce && index < m_list->getItemCount() && index < std::ssize(shown);
         ++index) {
        auto* card = dynamic_cast<CPannelOrderCheckDP*>(m_list->getItemIdx(index));
        if (!card) continue;
        card->setLicense(shown[index]);
        card->loadSprite();
    }
    if (m_listPosition > 0 && m_listPosition < m_list->getItemCount()) m_list->setMoveCurrentIndex(m_listPosition);
    m_listPosition = 0;
}

int CPannelOrderCheck::indexOfCard(const CPannelOrderCheckDP& card) const {
    return m_list ? m_list->indexOfItem(&card) : kNoOrder;
}

void CPannelOrderCheck::onCardResult(CPannelOrderCheckDP& card, CPannelOrderCheckDP::Result result) {
    if (ZamUtility::getGamePopupState() != State::OrderCheck) return;
    const int index = indexOfCard(card);
    if (m_tutorial && (index != 0 || result != CPannelOrderCheckDP::Accept)) return;
    playEffect(Sound::Tap);
    switch (result) {
        case CPannelOrderCheckDP::Accept:
            m_lockedIndex = index;
            LockOrder(card.getOrderID());
            ZamSendData::acceptOrder(card.getOrderID());
            if (!m_tutorial) LoadLicenseSprite();
            break;
        case CPannelOrderCheckDP::Refuse:
            m_lockedIndex = index;
            LockOrder(card.getOrderID());
            ZamSendData::callRefuseOder(card.getOrderID());
            if (m_scene)
                m_scene->createRandomViralPoint({format("%d", card.getOrderUserID())}, ViralKind::OrderCompleted);
            LoadLicenseSprite();
            break;
        case CPannelOrderCheckDP::Later: BackToGamePlay(); break;
        case CPannelOrderCheckDP::None: break;
    }
}

void CPannelOrderCheck::LockOrder(int orderId) {
    if (m_lockedOrder == kNoOrder) m_lockedOrder = orderId;
}

void CPannelOrderCheck::UnLockOrder() { m_lockedOrder = m_lockedIndex = kNoOrder; }

void CPannelOrderCheck::AcceptOrder() {
    if (m_lockedOrder == kNoOrder) return;
    if (m_orders) {
        const auto row = std::ranges::find_if(*m_orders, [&](const PlistRow& order) {
            return ZamUtility::valueForKeyInt("OrderID", order) == m_lockedOrder;
        });
        if (row != m_orders->end()) {
            (*row)["OrderState"] = "2";
            auto* card = m_list ? dynamic_cast<CPannelOrderCheckDP*>(m_list->getItemIdx(m_lockedIndex)) : nullptr;
            if (card) {
                card->removeSprites();
                card->setLicense(*row);
                card->loadSprite();
            }
        }
    }
    UnLockOrder();
}

void CPannelOrderCheck::RejectOrder() {
    if (m_lockedOrder == kNoOrder) return;
    if (m_orders) {
        std::erase_if(*m_orders, [&](const PlistRow& order) {
            return ZamUtility::valueForKeyInt("OrderID", order) == m_lockedOrder;
        });
        if (std::ssize(*m_orders) > 1 && m_lockedIndex > kRefusalsBeforeMove) m_listPosition = m_lockedIndex - 1;
    }
    ResetDpList();
    UnLockOrder();
}

void CPannelOrderCheck::OrderCheckSpritesTutorial() {
    Sprite* background = m_background.get();
    if (!background) return;
    m_tutorial = true;
    addOrderImage(background, Folder::Tutorial, "box3", kTutorialBoxPosition, kAnchorCenter, kFrameZ);
    if (Sprite* arrow = addOrderImage(background, Folder::Tutorial, "arrow_down", kTutorialArrowPosition, kAnchorCenter,
                                      kPointerZ)) {
        arrow->runAction(act::forever(act::jumpBy(kArrowJumpSeconds, {}, kArrowJumpHeight, 1)));
    }
}

void CPannelOrderCheck::loopCheckTouched(float) {
    if (m_tutorial) return unselectButtons({m_close, m_manageTab});
    pollButtonsIn(State::OrderCheck, {m_close, m_manageTab});
}

void CPannelOrderCheck::onBtnClose() {
    playEffect(Sound::Tap);
    m_reopened = false;
    BackToGamePlay();
    ZamSendData::callOrderListO();
    restoreMainMenuTouches();
}

void CPannelOrderCheck::onBtnManage() {
    playEffect(Sound::Tap);
    m_reopened = true;
    ZamSendData::callOrderListR(0);
    ZamSendData::callOrderListO();
    BackToGamePlay();
    CPannelOrderManage::open();
}

void CPannelOrderCheck::BackToGamePlay() {
    ZamSendData::callOrderListR(0);
    ZamBaseLayer::BackToGamePlay();
    stopPolling();
    if (m_list) m_listPosition = m_list->getCurrentIndex();
    m_list = nullptr;
    m_close = m_manageTab = nullptr;
    m_tutorial = false;
    if (Sprite* background = m_background.get()) background->removeFromParent();
    m_background = nullptr;
    const Ref<CPannelOrderCheck> alive(this);
    removeFromParent();
    if (m_scene) m_scene->setGamePopupState(State::Play);
    showHudAfterWindow();
}

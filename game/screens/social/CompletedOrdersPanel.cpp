/*
 * Lists finished friend orders as a row of cards and handles them all with one button, either
 * accepting arrived clothes or sending made ones. The side of the panel picks its texts, popup
 * state and card type from one table. The calls run in a fixed order: initWithScene empties the
 * panel, setOrderList fills it, and showPanel builds the frame, makes an empty card for each order
 * and loads the cards near the current position. The button acts on the orders held and then
 * closes the panel, which drops them.
 */
#include "game/screens/social/CompletedOrdersPanel.h"

#include "game/core/ClicenseData.h"
#include "game/core/ZamUtility.h"
#include "game/net/ZamSendData.h"
#include "game/scene/GameScene.h"
#include "game/screens/social/SocialWidgets.h"
#include "game/ui/cUIButton.h"
#include "game/ui/cUICustomScroll.h"

using namespace orders;

namespace {

constexpr int kFrameZ = 415;
constexpr float kSlideSeconds = 0.2f;
constexpr float kOvershoot = 15;

constexpr Point kTabPosition{48, 299};
constexpr Point kLinePosition{240, 269};
constexpr Point kButtonPosition{429, 303};
constexpr Rect kListArea{0, 0, 480, 252};
constexpr int kCardsInView = 3;

struct Side {
    GAME_POPUP_STATE state;
    const char* tab;
    Color tabColor;
    const char* description;
    const char* button;
    // Higher for an arrival, at 71 instead of 47, because the arrival text takes the place at 47.
    Point nickPosition;
    // The key in an order's row under which the user id of the pictured player is found.
    const char* photoUser;
};
// sideOf uses the value of OrderSide as an index, so the entries must stay in the order of its
// values, arrival before sending.
constexpr Side kSides[] = {
    {GAME_POPUP_STATE::OrderArrival,
     "訂單到達",
     {255, 41, 132},
     "已送達訂做委託的衣服。",
     "全部接受",
     {14, 71},
     "ReceiveUser"},
    {GAME_POPUP_STATE::OrderSending,
     "發送訂單",
     {255, 63, 129},
     "請發送委託訂做的衣服吧。",
     "全部發送",
     {14, 47},
     "OrderUser"},
};
const Side& sideOf(OrderSide side) { return kSides[static_cast<int>(side)]; }

constexpr TextStyle kButtonText{13, kWhite};

// A card, in its box.
constexpr Point kEarnsIcon{15, 19};
constexpr Point kGoldIcon{51, 18};
constexpr Point kExpIcon{99, 18};
constexpr Point kNamePosition{0, 221};
constexpr TextStyle kNameText{9, kWhite, {0, 0.5f}, {156, 20}};
constexpr TextStyle kNickText{10, {159, 84, 102}, kAnchorLeft, {82, 20}, Align::Left};
constexpr Point kArrivedPosition{13, 47};
constexpr TextStyle kArrivedText{10, color::kPlum, kAnchorLeft, {84, 40}, Align::Left};
constexpr Point kHangerPosition{72, 41};
constexpr Point kSetsPosition{87, 46};
constexpr TextStyle kSetsText{10, {159, 84, 102}, kAnchorLeft};
constexpr Point kGoldPosition{66, 14};
constexpr Point kExpPosition{114, 14};
constexpr TextStyle kAmountText{10, color::kPlum, kAnchorBottomLeft};
constexpr Point kPhotoFramePosition{98, 62};
// Counted from the lower left corner of the frame, so the picture starts at 98 + 9 = 107 and 62 +
// 9 = 71. With its width of 32 it ends 5 short of the frame's right edge at 46.
constexpr Point kPhotoOffset{9, 9};
constexpr int kPhotoWidth = 32;
constexpr float kPhotoFrameWidth = 46;
constexpr Point kIconPosition{78, 150};
constexpr float kIconScale = 1.4f;

}  // namespace

// ---- A card

void CompletedOrderDP::initBox(Point position, int index) {
    setPosition(position);
    m_index = index;
}

// Draws the card from m_order, so setLicense has to come first, as it does in LoadLicenseSprite.
// The pictures and labels hang on the box, so removing the box takes them along.
void CompletedOrderDP::loadSprite() {
    if (!beginLoading()) return;
    Sprite* box = addOrderImage(this, Folder::Phone, "box_order", {}, kAnchorBottomLeft, kFrameZ);
    if (!box) return;
    m_box = box;
    const Side& side = sideOf(m_side);
    addOrderImage(box, Folder::Phone, "category/earns", kEarnsIcon, kAnchorCenter, kFrameZ);
    addOrderImage(box, Folder::Phone, "gold_s", kGoldIcon, kAnchorCenter, kFrameZ);
    addOrderImage(box, Folder::Phone, "xp_s", kExpIcon, kAnchorCenter, kFrameZ);
    addLabel(box, licenceName(ZamUtility::valueForKeyInt("LicenseNum", m_order)), kNameText, kNamePosition, kFrameZ);
    addLabel(box, ZamUtility::valueForKey("NickName", m_order), kNickText, side.nickPosition, kFrameZ);
    const int sets = ZamUtility::valueForKeyInt("EA", m_order);
    if (m_side == OrderSide::Arrival) {
        addLabel(box, format("已送達訂做委託的衣服 %d套。", sets), kArrivedText, kArrivedPosition, kFrameZ);
    } else {
        addOrderImage(box, Folder::Phone, "hanger_s", kHangerPosition, kAnchorCenter, kFrameZ);
        addLabel(box, format("%d", sets), kSetsText, kSetsPosition, kFrameZ);
        GenerateSpriteIcon();
    }
    addLabel(box, format("%d", ZamUtility::valueForKeyInt("Gold", m_order)), kAmountText, kGoldPosition, kFrameZ);
    addLabel(box, format("%d", ZamUtility::valueForKeyInt("Exp", m_order)), kAmountText, kExpPosition, kFrameZ);
    OrderCheckSpriteUserPhoto();
}

void CompletedOrderDP::OrderCheckSpriteUserPhoto() {
    Sprite* box = m_box.get();
    if (!box) return;
    shrinkToWidth(addOrderImage(box, Folder::Phone, "top_pic", kPhotoFramePosition, kAnchorBottomLeft, kFrameZ),
                  kPhotoFrameWidth);
    const Point corner = kPhotoFramePosition + kPhotoOffset;
    // A user id with an NPC picture is drawn from the resources; for other players the photo is
    // asked for by site id.
    if (const auto npc = npcPicture(ZamUtility::valueForKeyInt(sideOf(m_side).photoUser, m_order))) {
        shrinkToWidth(addOrderImage(box, Folder::Phone, *npc, corner, kAnchorBottomLeft, kFrameZ), kPhotoWidth);
    } else {
        addPhoto(box, ZamUtility::valueForKey("site_id", m_order), kPhotoWidth, corner, kFrameZ);
    }
}

void CompletedOrderDP::GenerateSpriteIcon() {
    // The icon depends on the game's popup state, not on m_side. That state has to be OrderSending
    // before showPanel loads the cards, or they are drawn without icons.
    if (ZamUtility::getGamePopupState() != GAME_POPUP_STATE::OrderSending) return;
    m_icon = addLicenceIcon(m_box.get(), ZamUtility::valueForKeyInt("LicenseNum", m_order), kIconPosition, kIconScale,
                            kFrameZ);
}

void CompletedOrderDP::finishDownloadIconResource() {
    // A download can end after the screen has changed, so the state is checked before the icon is
    // replaced.
    if (ZamUtility::getGamePopupState() != GAME_POPUP_STATE::OrderSending) return;
    if (Node* icon = m_icon.get()) icon->removeFromParent();
    GenerateSpriteIcon();
}

void CompletedOrderDP::removeSprites() {
    // The callback is withdrawn before the box goes, so that a download ending later does not
    // reach a card without its box.
    ZamUtility::removeDownloadCallBack(this);
    if (Sprite* box = m_box.get()) box->removeFromParent();
    m_box = nullptr;
    m_bLoaded = false;
}

// ---- The panel

void CompletedOrdersPanel::initWithScene(GameScene* scene) {
    init();
    m_scene = scene;
    m_orders.clear();
    m_listPosition = 0;
}

GAME_POPUP_STATE CompletedOrdersPanel::state() const { return sideOf(m_side).state; }

// Adds to the orders already held and keeps the rows that lists accepts. It has to run before
// showPanel, which makes the cards from these orders.
void CompletedOrdersPanel::setOrderList(const PlistTable& orders) {
    for (const PlistRow& order : orders) {
        if (lists(order)) m_orders.push_back(order);
    }
}

RequestList CompletedOrdersPanel::getOrderIDs() const {
    RequestList ids;
    for (const PlistRow& order : m_orders)
        ids.push_back(RequestDictionary{{"id", ZamUtility::valueForKey("OrderID", order)}, {"msg", "none"}});
    return ids;
}

void CompletedOrdersPanel::showPanel() {
    buildFrame();
    Sprite* background = m_background.get();
    if (!background) return;
    // The scroll gets its area in screen coordinates, hence the canvas origin, while its own
    // position is relative to the background.
    const Rect onScreen{canvasOrigin() + kListArea.origin(), kListArea.size()};
    m_list = cUICustomScroll::addTo(background, onScreen, kCardsInView);
    m_list->setPosition(kListArea.origin());
    ResetDpList();
    startPolling();
}

void CompletedOrdersPanel::buildFrame() {
    Sprite* background = addBackground(this, true, kSlideSeconds, kOvershoot, kSlideSeconds);
    if (!background) return;
    m_background = background;
    const Side& side = sideOf(m_side);
    addOrderImage(background, Folder::Phone, "tab_on", kTabPosition, kAnchorCenter, kFrameZ);
    addLabel(background, side.tab, {13, side.tabColor}, kTabPosition, kFrameZ);
    addOrderImage(background, Folder::Phone, "main_line", kLinePosition, kAnchorCenter, kFrameZ);
    addDescription(background, side.description, kLinePosition);
    m_button = addFrameButton(background, Folder::Phone, "btn_pink_l", kButtonPosition, side.button, kButtonText);
    m_button->setCallback(this, &CompletedOrdersPanel::onButton);
}

void CompletedOrdersPanel::ResetDpList() {
    if (!m_list) return;
    m_list->resizeScroll(std::ssize(m_orders));
    for (int index = 0; index < std::ssize(m_orders); ++index) {
        // The cast to the base class gives both branches of the choice a common pointer type.
        CompletedOrderDP* card = m_side == OrderSide::Arrival
                                     ? static_cast<CompletedOrderDP*>(make<CPannelOrderCompleteODP>())
                                     : make<CPannelOrderCompleteRDP>();
        // The cards stand side by side: card 2 starts two card widths to the right of the first.
        // Their contents come later, from LoadLicenseSprite.
        card->initBox(kFirstCard + Point(static_cast<float>(kCardWidth * index), 0), index);
        m_list->addItem(card);
    }
    LoadLicenseSprite();
}

void CompletedOrdersPanel::LoadLicenseSprite() {
    if (!m_list) return;
    // Loads a window of at most kCardsAtOnce cards instead of the whole list. An item and its
    // order share one index because ResetDpList adds the cards in the sequence of m_orders.
    const int first = firstLoadedCard(m_listPosition, m_list->getCurrentIndex());
    for (int index = first; index < first + kCardsAtOnce && index < m_list->getItemCount(); ++index) {
        auto* card = dynamic_cast<CompletedOrderDP*>(m_list->getItemIdx(index));
        if (!card) continue;
        card->setLicense(m_orders[index]);
        card->loadSprite();
    }
    // Goes back to the card remembered at closing if the list still reaches that far: with 5
    // cards, position 4 is restored and position 5 is ignored. The position is then cleared, so it
    // is used once.
    if (m_listPosition > 0 && m_listPosition < m_list->getItemCount()) m_list->setMoveCurrentIndex(m_listPosition);
    m_listPosition = 0;
}

void CompletedOrdersPanel::loopCheckTouched(float) { pollButtonsIn(state(), {m_button}); }

void CompletedOrdersPanel::onButton() {
    playEffect(Sound::Tap);
    // Acting comes before closing, since BackToGamePlay empties m_orders, from which getOrderIDs
    // takes its ids.
    actOnAll();
    BackToGamePlay();
}

void CompletedOrdersPanel::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    stopPolling();
    // The position has to be read before the list is dropped. It outlasts the closing until
    // initWithScene or the next LoadLicenseSprite resets it.
    if (m_list) m_listPosition = m_list->getCurrentIndex();
    m_list = nullptr;
    m_button = nullptr;
    if (Sprite* background = m_background.get()) background->removeFromParent();
    m_background = nullptr;
    m_orders.clear();
    // Keeps the panel alive after removeFromParent, as m_scene is still needed below.
    const Ref<CompletedOrdersPanel> alive(this);
    removeFromParent();
    restoreMainMenuTouches();
    if (m_scene) m_scene->setGamePopupState(GAME_POPUP_STATE::Play);
    showHudAfterWindow();
}

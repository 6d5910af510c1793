/*
 * Lists the beauty products in two scrolling rows and orders the one that is tapped. The
 * constructor first loads the layout script, whose elements arrive through createControl, and then
 * adds the balances and the cells; the labels hang on the background and the list is placed by the
 * panel's size, so the script has to come first. A tapped cell calls back into the screen, which
 * checks the player's point limit, closes itself and sends the order.
 */
#include "game/screens/shop/UIBeautyProducts.h"

#include <array>

#include "game/data/items/BeautyMtrlManager.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/requests/ZamSendDataBeautyProducts.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/screens/shop/PopupBeautyProductsNotice.h"
#include "game/ui/PopupKinds.h"
#include "game/ui/PopupXmlOneButton.h"
#include "game/ui/cUICustomScroll.h"

namespace {

// Indexed by a product's rowIndex, so the order matters. The size is fixed by kBrands: with fewer
// names the code would still compile, but the last entries would be null pointers.
constexpr std::array<const char*, UIBeautyProductsDP::kBrands> kBrandNames{
    "brand_petal", "brand_dew",   "brand_honey", "brand_pearl", "brand_mint",  "brand_cocoa",
    "brand_berry", "brand_cloud", "brand_lily",  "brand_amber", "brand_coral", "brand_star"};

constexpr Color kLightText{213, 213, 213};
constexpr Color kBalanceColor{214, 214, 214};
constexpr Color kLockColor{150, 150, 150};
constexpr Point kGoldPosition{382, 303};
constexpr Point kPointsPosition{307, 303};
constexpr Point kHiddenTitlePosition{-940, 590};

// 480 wide the list would run over the panel's right frame, which is as wide as the panel; it stops at the frame.
constexpr float kFrameInset = 6;
constexpr Rect kListArea{0, 0, 480 - kFrameInset, 287};
constexpr int kVisibleColumns = 3;
constexpr int kCellsPerColumn = 2;
constexpr float kCellLeft = 3;
// The upper row stands at 148 and the lower at 10; an even index goes to the upper one.
constexpr std::array<float, kCellsPerColumn> kCellHeights{148, 10};

// In the cell.
constexpr Point kNameOffset{0, 56};  // from the cell's centre
constexpr Point kBrandOffset{0, 8};
constexpr Point kLockPosition{12, 5};
constexpr Point kLockTextPosition{34, 12};
constexpr Point kTimePosition{41, 31};
constexpr Point kPricePosition{90, 31};  // on the price bar of the cell's script
constexpr Point kMaterialPosition{58, 12};
constexpr float kTouchMargin = 5;

ZamGameData& player() { return *ZamGameData::sharedData(); }

}  // namespace

// ---- The list's cell

std::string UIBeautyProductsDP::brandImage(int row) {
    if (row < 0 || row >= kBrands) return {};
    return format("UI_Resources/%s.png", kBrandNames[row]);
}

void UIBeautyProductsDP::initDPBox(const BeautyMtrlData* product, Point position) {
    // The product has to be set before loading, because loadSprite stops at a null one.
    m_product = product;
    setPosition(position);
    loadSprite();
}

void UIBeautyProductsDP::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    // The box is shown at once, but the icons are only collected here under their ids. Whether
    // they appear depends on the player's level, which loadSprite checks after the script has run.
    if (id == "bg_box") m_box = addSprite(*resource);
    for (const char* icon : {"icon_cost", "icon_earns", "icon_gold", "icon_time", "icon_material"}) {
        if (id == icon) m_icons.emplace_back(id, uiutil::SpriteZamWithResource(resource));
    }
}

void UIBeautyProductsDP::loadSprite() {
    // The order of these tests matters: load fills m_box and m_icons through createControl, so
    // m_box can be tested only after it.
    if (!beginLoading() || !load("UI_Resources/order_box.xml") || !m_product || !m_box) return;
    const Point centre = m_box->boundingBox().center();
    addLabel(this, m_product->name, {9, kLightText, kAnchorCenter, {62, 0}}, centre + kNameOffset, zorder::kLabel);
    initIcon();
    // A locked cell ends here with its name, brand, lock and required level, without price, time
    // or material. A product of level 10 is locked at level 9 and open at level 10.
    if (player().getM_level() < m_product->level) {
        addImage(this, "UI_Resources/Image_ShopUpgrade/lock", kLockPosition, kAnchorBottomLeft, zorder::kLabel);
        addLabel(this, format(" Lv%d解鎖", m_product->level), {10, kLockColor, kAnchorLeft, {85, 13}, Align::Left},
                 kLockTextPosition, zorder::kLabel);
        return;
    }
    for (const auto& [id, icon] : m_icons) {
        if (id != "icon_earns" || icon) addChild(icon);
    }
    const TextStyle small{9, kLightText};
    addLabel(this, IntToStr(m_product->gold), {9, kLightText, kAnchorCenter, {40, 9}}, kPricePosition, zorder::kLabel);
    addLabel(this, UIBeautyProducts::deliveryTimeText(m_product->minutes), small, kTimePosition, zorder::kLabel);
    addLabel(this, IntToStr(m_product->material), small, kMaterialPosition, zorder::kLabel);
}

void UIBeautyProductsDP::initIcon() {
    const std::string brand = brandImage(m_product->rowIndex);
    // A rowIndex outside 0 to 11 gives an empty path, and the cell then simply has no brand
    // picture.
    if (brand.empty() || !m_box) return;
    addImage(this, brand, m_box->boundingBox().center() + kBrandOffset);
}

bool UIBeautyProductsDP::touchEndedWithLocation(Point point) {
    // The level is read again at the tap, so a locked product cannot be ordered. False leaves the
    // touch unused.
    if (!m_product || player().getM_level() < m_product->level || !m_box || !m_box->isVisible()) return false;
    Rect area = m_box->worldBox();
    // The margin is added on both sides, so a box 110 wide takes touches over a width of 120.
    area = {area.x - kTouchMargin, area.y - kTouchMargin, area.width + 2 * kTouchMargin,
            area.height + 2 * kTouchMargin};
    if (!area.contains(point)) return false;
    // The command may close the screen that holds this cell, so nothing of the cell is used after
    // it.
    onCallFn();
    return true;
}

// ---- The screen

std::string UIBeautyProducts::deliveryTimeText(int minutes) {
    constexpr int kHour = 60;
    constexpr int kDay = 24 * kHour;
    // Whole division drops the remainder, and the units are tried from the largest down: 1500
    // minutes give 1日, 150 give 2時間 and 59 stay 59分.
    if (minutes >= kDay) return format("%d日", minutes / kDay);
    if (minutes >= kHour) return format("%d時間", minutes / kHour);
    return format("%d分", minutes);
}

UIBeautyProducts::UIBeautyProducts(int orderKey) : m_orderKey(orderKey) {
    takePanelTouches();
    load("UI_Resources/order.xml");
    setLabels();
    addLabel(m_background ? static_cast<Node*>(m_background) : this, "미 용 재 료  주 문",
             {17, kWhite, kAnchorLeft, {373, 20}, Align::Left}, kHiddenTitlePosition);
    setDPList();
    // Polling comes last, when the close button and the list it works beside have been set up.
    startPolling();
}

void UIBeautyProducts::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "sub_back") {
        m_background = addSprite(*resource);
        // The screen takes the background's size, from which setDPList later works out how to
        // centre the panel.
        setContentSize(m_background->getContentSize());
    }
    // Everything below becomes a child of the background, so an element that comes before sub_back
    // is dropped. The script must therefore name sub_back first.
    if (!m_background) return;
    for (const char* image : {"sub_money", "gold_m", "material_m", "title_order"}) {
        if (id == image) m_background->addChild(uiutil::SpriteZamWithResource(resource));
    }
    if (id == "btn_close") {
        m_close = createSpriteButtonActionNotAddChild(id, {}, 10, kWhite);
        ZamUtility::setCenterAnchorPoint(m_close);
        m_close->setMinTouchSize(30);
        m_close->setCallback(this, &UIBeautyProducts::onBtnX);
        m_background->addChild(m_close);
    }
}

void UIBeautyProducts::setLabels() {
    Node* parent = m_background ? static_cast<Node*>(m_background) : this;
    // The old labels go first, so that calling this again replaces the balances instead of writing
    // over them.
    discard(m_gold);
    discard(m_points);
    const TextStyle style{10, kBalanceColor, kAnchorRight, {120, 10}, Align::Right};
    m_gold = addLabel(parent, format("%qi", player().getM_gold()), style, kGoldPosition, zorder::kLabel);
    m_points = addLabel(parent, format("%d", player().m_BMP), style, kPointsPosition, zorder::kLabel);
}

void UIBeautyProducts::setDPList() {
    m_list = cUICustomScroll::addTo(this, kListArea, kVisibleColumns, kCellsPerColumn);
    // The panel slides in to the window's origin like the others, yet rests in the middle of the window.
    const Size size = getContentSize();
    // The margin is the distance from the window's corner to a centred panel. For a window of 480
    // by 320 and a panel of 400 by 300 it is (240, 160) - (200, 150) = (40, 10). The anchor
    // becomes (-0.1, -0.033), which draws a panel positioned at the origin 40 to the right and 10
    // up. An empty size is skipped because it would be divided by.
    const Point margin = ZamUtility::getPointCenterOfWindow() - size.center();
    if (size.width > 0 && size.height > 0) {
        setRelativeAnchorPoint(true);
        setAnchorPoint({-margin.x / size.width, -margin.y / size.height});
    }
    // These two are given in the window's coordinates and do not follow the anchor, so the margin
    // is added by hand. The visit position is also multiplied by the content scale: a margin of
    // (40, 10) at scale 2 gives (80, 20).
    m_list->setTouchRect({kListArea.origin() + margin, kListArea.size()});
    m_list->SetVisitPosition((kListArea.x + margin.x) * kContentScale, (kListArea.y + margin.y) * kContentScale);
    const BeautyMtrlManager::List products = BeautyMtrlManager::getInstance()->getSortList();
    m_list->resizeScroll(static_cast<int>(products.size()));
    for (const BeautyMtrlData* product : products) {
        // The count before adding is the new cell's index, and cells fill one column before the
        // next. Index 5 lands in column 2, at x = 2 * 124 + 3 = 251, in the lower row.
        const int index = m_list->getItemCount();
        auto* cell = make<UIBeautyProductsDP>();
        cell->initDPBox(product, {static_cast<float>(index / kCellsPerColumn * UIBeautyProductsDP::kWidth) + kCellLeft,
                                  kCellHeights[index % kCellsPerColumn]});
        cell->setCommand(this, &UIBeautyProducts::onSelectBeautyProductsDPBox);
        m_list->addItem(cell);
    }
}

void UIBeautyProducts::onSelectBeautyProductsDPBox(UIBeautyProductsDP* cell) {
    // A tap counts only while this screen is the current popup, not while a message such as the
    // stock limit lies over it.
    if (ZamUtility::getGamePopupState() != GAME_POPUP_STATE::BeautyProducts || !cell->getProduct()) return;
    // Only the present points are compared, not what the delivery would add: with a limit of 500,
    // 499 points still allow an order and 500 do not.
    if (player().m_BMP < player().getM_BMPlimit()) {
        // Key and product are copied out first, because closing may destroy both this screen and
        // the cell. The product itself is a record from the manager's list, not a part of the
        // cell.
        const BeautyMtrlData* product = cell->getProduct();
        const int orderKey = m_orderKey;
        BackToGamePlay();
        sendMsg_BeautyProductsOrder(orderKey, product);
        return;
    }
    openScreen<PopupXmlOneButton>(GAME_POPUP_STATE::SystemMessage, zorder::kPopup, Entrance::PopIn,
                                  tPopXmlOneBtn::BeautyStockLimit);
}

void UIBeautyProducts::sendMsg_BeautyProductsOrder(int orderKey, const BeautyMtrlData* product) {
    if (product) ZamSendDataBeautyProducts::callDataBeautyProductsOrder(orderKey, *product);
}

void UIBeautyProducts::recvMsg_BeautyProductsOrder(int seconds) {
    openScreen<PopupBeautyProductsNotice>(GAME_POPUP_STATE::SystemMessage, zorder::kPopup, Entrance::None, seconds);
    // The order costs gold, so the balance on the heads-up display is drawn anew.
    if (GameSceneUI* hud = gameHud()) hud->LabelTTFWithGold();
}

void UIBeautyProducts::BackToGamePlay() { closeToPlay(); }

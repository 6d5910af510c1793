/*
 * Shows what one piece of clothing, or everything worn, costs in gold, gems and points. The
 * constructor lays out the question and the three amounts; the cancel button closes the popup and,
 * over the dress shop, gives that screen its controls back.
 */
#include "game/screens/shop/PopupDressShop.h"

#include <algorithm>

#include "game/scene/GameScene.h"
#include "game/screens/shop/ShopWidgets.h"
#include "game/screens/staff/UIClerkDressShop.h"

namespace {

constexpr float kTitleSize = 14;
constexpr float kValueSize = 11;
constexpr Size kValueBox{100, 11};
// On the design canvas.
constexpr Point kTitlePosition{279, 222};
constexpr Point kGoldPosition{139, 149};
constexpr Point kGemPosition{262, 149};
constexpr Point kPointsPosition{439, 149};

// Gold and gems pass through here and the points do not: prices of -1, 500 and -1 show as 0, 500
// and -1.
int shownPrice(int price) { return std::max(price, 0); }

}  // namespace

PopupDressShop::PopupDressShop(int kind, int gold, int gems, int points)
    : m_kind(kind), m_gold(shownPrice(gold)), m_gems(shownPrice(gems)), m_points(points) {
    takePanelTouches();
    loadCentered("UI_Resources/popup_S21.xml");
    createDefaultTTF(m_kind == kOneItem ? "是否要購買此道具？" : "是否要購買目前使用的所有道具？", kTitlePosition,
                     kTitleSize, color::kWalnut);
    // Each amount is aligned to the left of its own box, so a longer number grows to the right.
    for (const auto& [value, position] :
         {std::pair{m_gold, kGoldPosition}, std::pair{m_gems, kGemPosition}, std::pair{m_points, kPointsPosition}}) {
        createDefaultTTF(IntToStr(value), kValueBox, Align::Left, position, kValueSize, color::kWalnut);
    }
}

void PopupDressShop::createControl(UIResource* resource) {
    if (resource->id == "btn_yes") m_yes = addButton(*resource, "購買", kShopButtonText, &PopupDressShop::onSelectYes);
    if (resource->id == "btn_no") m_no = addButton(*resource, "取消", kShopButtonText, &PopupDressShop::onSelectNo);
}

void PopupDressShop::onSelectNo() {
    // Asked before leaveScreen, while the state below is still the one the popup was opened over.
    const bool overTheShop = ZamUtility::getGameOldPopupState() == GAME_POPUP_STATE::ClothesShop;
    leaveScreen();
    if (!overTheShop) return;
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::ClothesShop);
    const GameScene* scene = ZamUtility::getGameScenePtr();
    // The scene and its dress shop can each be null, even when the state names the shop.
    if (UIClerkDressShop* shop = scene ? scene->getM_isUIClerkDressShop() : nullptr) shop->setControlEnable(true);
}

/*
 * Runs a shop panel with tabs over one row of cards, leaving to subclasses which pieces a tab
 * holds, how a card is made and whether a piece may be taken. createControl ties a tab in the
 * layout to the index of its id in m_tabIds, and choosing a tab rebuilds the row through
 * setDPList. A tapped card goes through onSelectDP to admits and then to handOver. Subclasses call
 * build at the end of their constructors, as it needs their overrides.
 */
#include "game/furniture/shop/SupplyShop.h"

#include "game/furniture/shop/FurnitureCard.h"
#include "game/map/CIsometricMap.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameSceneTopAccumUI.h"
#include "game/ui/cUICustomScroll.h"

#include <algorithm>

namespace {

constexpr Rect kListArea{20, 0, 590, 255};
constexpr int kVisibleCells = 4;
constexpr float kCellY = 10;

constexpr TextStyle kRewardText{10, color::kSlate, kAnchorLeft};
constexpr Point kRewardPosition{24, 68};
constexpr TextStyle kPointsText{12, kWhite, kAnchorBottom};
constexpr Point kPointsPosition{85, 4};
constexpr TextStyle kPriceText{12, {149, 81, 28}, kAnchorRight};
constexpr Point kPricePosition{90, 11};
constexpr TextStyle kLockText{13, kWhite};
constexpr Point kLockTextPosition{64, 26};

}  // namespace

// Called from the subclass, since load leads to createControl and so to the virtual addPricePlate,
// whose override a base constructor would not reach. The outline is made by load and stays hidden
// until setDPList marks the target.
void SupplyShopCell::build(const char* script) {
    load(script);
    setOutlineVisible(false);
    furniture_card::addName(this, m_item.Name);
    if (!furniture_card::isLocked(m_item)) return;
    Sprite* lock = addImage(this, "UI_Resources/Image_ShopDeco/img_lock_shop_item", getPositionControl("bg_lock"),
                            kAnchorBottomLeft, zorder::kOverIcon);
    addLabel(lock, format("Lv.%d時解鎖", m_item.Level), kLockText, kLockTextPosition);
}

void SupplyShopCell::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "sp_bg") m_background = addSprite(*resource);
    if (id == "sp_textbox") m_textBox = addSprite(*resource);
    if (id == "sp_outline") m_outline = addSprite(*resource);
    if (id == "sp_newfur" && m_item.New != 0) addSprite(*resource, zorder::kOverIcon);
    // One of the two icons is built: experience for a piece that pays experience and no gold, gold
    // for the rest.
    if (id == (paysExperience() ? "icon_exp" : "icon_gold")) addSprite(*resource);
    if (id == "btn_" + furniture_card::currencyName(m_item)) {
        addLabel(addPricePlate(*resource), IntToStr(furniture_card::price(m_item)), kPriceText, kPricePosition);
    }
}

void SupplyShopCell::addEarnings() {
    const int gold = m_item.standard_xp == 0 ? m_item.standard_gold : 0;
    // 30 experience and no gold shows 30; 50 gold and no experience shows 50.
    addLabel(this, furniture_card::rewardText(paysExperience() ? m_item.standard_xp : gold), kRewardText,
             kRewardPosition);
    addLabel(m_textBox, format("+ %d", m_item.POP), kPointsText, kPointsPosition);
}

SupplyShop::SupplyShop(GAME_POPUP_STATE state, std::vector<std::string> tabIds, int targetObject)
    : m_state(state), m_tabIds(std::move(tabIds)), m_targetObject(targetObject) {
    playEffect(Sound::Open);
    ZamSendDataUser::callSaveActivityNew(0, 0, 0, true, false);
    takePanelTouches();
}

void SupplyShop::build(const char* script, int tab) {
    // The layout creates the tabs that initTab selects from, the list must exist before setDPList
    // fills it, and polling starts last because loopCheckTouched uses both.
    load(script);
    m_tabs.initTab(tab);
    m_currencyBar = make<GameSceneTopAccumUI>(true, true);
    addChild(m_currencyBar);
    m_list = cUICustomScroll::addTo(this, kListArea, kVisibleCells);
    setDPList(tab);
    startPolling();
}

void SupplyShop::createControl(UIResource* resource) {
    if (resource->id == "btn_close") m_close = addButton(*resource, &SupplyShop::onBtnX);
    if (resource->id == "title") addHelpButton(addSprite(*resource));
    if (const auto found = std::ranges::find(m_tabIds, resource->id); found != m_tabIds.end()) {
        m_tabs.addTab(createSpriteTabButton(resource->id), this,
                      [this, tab = static_cast<int>(found - m_tabIds.begin())] {
                          playEffect(Sound::Tap);
                          setDPList(tab);
                      });
    }
}

void SupplyShop::setDPList(int tab) {
    m_list->resizeScroll(0);
    for (const FurnitureData* item : itemsOfTab(tab)) {
        if (item->view < 0) continue;
        SupplyShopCell* cell = makeCell(*item);
        // The count is taken before the card is added, and hidden pieces don't raise it, so cards
        // 130 wide stand at 0, 130 and 260 without gaps.
        cell->setPosition({m_list->getItemCount() * cell->getItemWidth(), kCellY});
        cell->loadSprite();
        cell->setOutlineVisible(item->ObjectNum == m_targetObject);
        cell->setCommand(this, &SupplyShop::onSelectDP);
        m_list->addItem(cell);
    }
}

void SupplyShop::onSelectDP(SupplyShopCell* cell) {
    if (!admits(cell->getItem())) return;
    CIsometricMap::sharedMap()->setM_selectedFurnitureKey(kNoId);
    // The flag tells that the piece doesn't come from the player's own furniture; UIDecoShop
    // passes true when it does.
    handOver(cell->getItem(), false);
}

void SupplyShop::resetAccumUI() { m_currencyBar->resetLabel(); }

void SupplyShop::setControlEnable(bool enabled) {
    m_list->setEnable(enabled);
    m_tabs.setEnable(enabled);
}

void SupplyShop::loopCheckTouched(float) {
    const bool onTop = isOneOf(ZamUtility::getGamePopupState(), {m_state, GAME_POPUP_STATE::DecoShop});
    setControlEnable(onTop);
    if (!onTop) return unselectButtons({m_close});
    // The tabs are polled if the close button took nothing. A chosen tab acts through its
    // callback, so the result isn't needed.
    if (!pollButtons({m_close})) m_tabs.isSelected();
}

void SupplyShop::onBtnX() {
    UIDecoShopBackToGamePlay(false);
    playEffect(Sound::Close);
}

void SupplyShop::UIDecoShopBackToGamePlay(bool stayInDeco) {
    settleDecoration(stayInDeco);
    closeTo(GAME_POPUP_STATE::Play);
}

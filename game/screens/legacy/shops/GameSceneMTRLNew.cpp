/*
 * Builds a material shop from a layout script and fills its list with sixteen cells that carry no
 * material. The constructor loads the script, createControl turns the named entries into the close
 * button and two tabs, and makeList adds the cells. From then on loopCheckTouched polls the close
 * button and the tab control for as long as the popup state is that of the shop.
 */
#include "game/screens/legacy/shops/GameSceneMTRLNew.h"

#include "game/ui/UITabControl.h"
#include "game/ui/cUICustomScroll.h"

namespace {

constexpr Size kListSize{930 / 2, 528 / 2};
constexpr int kListColumns = 3;
constexpr int kListRows = 2;
constexpr int kCellsBuiltAtOnce = 10;
constexpr float kColumnStep = 120, kColumnMargin = 3;
constexpr float kRowY[kListRows] = {134, 16};
constexpr float kCloseTouchSize = 30;

}  // namespace

CPannelMTRLDPNew::CPannelMTRLDPNew() {
    auto* layout = make<UIBase>();
    layout->load("UI_Resources/Sub_Meterial_box_shop.xml");
    addChild(layout);
    m_layout = layout;
}

void CPannelMTRLDPNew::initDPBox(int id, Point position) {
    m_id = id;
    setPosition(position);
}

bool CPannelMTRLDPNew::touchEndedWithLocation(Point point) { return m_box && fireIfInside(m_box, point); }

// The tab control is made ahead of the body, because createControl adds the tabs to it while the
// script loads. The first tab can be chosen only after that.
GameSceneMTRLNew::GameSceneMTRLNew() : m_tabs(makeRef<UITabControl>()) {
    takePanelTouches();
    startPolling();
    load("UI_Resources/Sub_Meterial.xml");
    setPositionCenter();
    m_tabs->initTab(0);
    makeList();
}

void GameSceneMTRLNew::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_close") {
        m_close = addButton(*resource, &GameSceneMTRLNew::onBtnX);
        if (m_close) m_close->setMinTouchSize(kCloseTouchSize);
    } else if (id == "tab_shop" || id == "tab_inven") {
        // The script's entry names the tab, but the button is made from the background entry that
        // belongs to it.
        cUIButtonTab* tab = createSpriteTabButton(id == "tab_shop" ? "tab_shop_bg" : "tab_inven_bg");
        if (tab) m_tabs->addTab(tab, this, &GameSceneMTRLNew::onTab);
        (id == "tab_shop" ? m_shopTab : m_ownedTab) = tab;
        addSprite(*resource, 1);  // the tab's caption, over it
    }
}

void GameSceneMTRLNew::makeList() {
    m_list = cUICustomScroll::addTo(this, {getPosition(), kListSize}, kListColumns, kListRows);
    m_list->setPosition({});
    m_list->resizeScroll(kCells);
    for (int i = 0; i < kCells; ++i) {
        auto* cell = make<CPannelMTRLDPNew>();
        // Every cell gets id 0. The last, cell 15, lies in column 7 and the lower row, at x 3 + 7
        // * 120 = 843 and y 16.
        cell->initDPBox(0, {kColumnMargin + static_cast<float>(i / kListRows) * kColumnStep, kRowY[i % kListRows]});
        cell->setCommand(this, &GameSceneMTRLNew::onSelectDPBox);
        m_list->addItem(cell);
    }
    const int first = m_list->getCurrentIndex() * kListRows;
    for (int i = first; i < first + kCellsBuiltAtOnce; ++i) {
        if (cUIScrollitem* cell = m_list->getItemIdx(i)) cell->loadSprite();
    }
}

void GameSceneMTRLNew::onTab(cUIButtonTab* sender) {
    logLine("TAB SELECTED ****");
    // The sender is tested first, since a null sender would equal a tab that was never created.
    if (sender && sender == m_shopTab) logLine("TAB 1111 ****");
    if (sender && sender == m_ownedTab) logLine("TAB 222 ****");
}

void GameSceneMTRLNew::onSelectDPBox(CPannelMTRLDPNew*) { logLine("DP BOX SELECTED ****"); }

void GameSceneMTRLNew::loopCheckTouched(float) {
    // Outside the shop's own state the close button is released and neither it nor the tabs are
    // polled.
    if (ZamUtility::getGamePopupState() != GAME_POPUP_STATE::MaterialShop) return unselectButtons({m_close});
    if (pollButtons({m_close})) return;
    m_tabs->isSelected();
}

void GameSceneMTRLNew::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    stopPolling();
    restoreMainMenuTouches();
    closeTo(GAME_POPUP_STATE::Play);
    playEffect(Sound::Close);
}

/*
 * Runs the common frame of the staff screens: loading, money labels, tabs, lists and the polling
 * of touches. A derived class calls build, whose script load creates the tabs and buttons, and
 * then adds its lists. From then on loopCheckTouched decides from acceptsTaps whether tabs, lists
 * and buttons react at all. Closing brings the HUD up to date before play resumes.
 */
#include "game/screens/staff/StaffPanel.h"

#include "game/scene/GameSceneUI.h"
#include "game/scene/Shorthands.h"
#include "game/screens/shop/PopupChargeCash.h"

using namespace shorthand;

namespace {

constexpr TextStyle kTabText{11, kWhite};

}  // namespace

StaffPanel::StaffPanel(GAME_POPUP_STATE state) : m_state(state) { takePanelTouches(); }

bool StaffPanel::build(const std::string& script, const std::string& title) {
    if (!load(script)) return false;
    createDefaultTTF(title, {373, 20}, Align::Left, {20, 590}, 17, kWhite);
    // The tabs come from createControl during the load, so the first one can be selected only now.
    m_tabs->initTab(0);
    setPosition(kRestingPlace);
    startPolling();
    return true;
}

void StaffPanel::addMoneyLabels() {
    m_gold = createDefaultTTF({}, {120, 10}, Align::Right, {785, 597}, 10, kMoneyText);
    m_gems = createDefaultTTF({}, {70, 10}, Align::Right, {877, 597}, 10, kMoneyText);
    setLabelGold();
    setLabelCash();
}

void StaffPanel::setLabelGold() { setText(m_gold, format("%qi", player().getM_gold())); }

void StaffPanel::setLabelCash() { setText(m_gems, format("%u", player().getM_cash())); }

cUIButtonTab* StaffPanel::addTab(const UIResource& resource, const std::string& caption, Point designPosition,
                                 Handler picked, TextStyle idle) {
    // The caption is drawn twice: here in the idle style on the panel, and below on the tab itself
    // in the selected style.
    createDefaultTTF(caption, designPosition, idle.size, idle.color);
    cUIButtonTab* tab = createSpriteTabButton(resource.id, caption, kTabText.size, kTabText.color);
    m_tabs->addTab(tab, this, std::move(picked));
    return tab;
}

void StaffPanel::raiseLabel(cUIButtonTab* tab, float points) {
    tab->setLabelPosition(tab->getContentSize().center() + Point(0, points));
}

cUICustomScroll* StaffPanel::addList(Rect area, int cellWidth, int rows, int scrollId) {
    // At its far end a list shows one column more than its view count, and the last one has to fit whole.
    const int viewCount = static_cast<int>(area.width) / cellWidth - 1;
    // The scroll is created with its area in window coordinates, but as a child of the panel it is
    // positioned in the panel's own.
    const Rect onScreen{area.origin() + kRestingPlace, area.size()};
    cUICustomScroll* list = m_lists.emplace_back(cUICustomScroll::addTo(this, onScreen, viewCount, rows, scrollId));
    list->setPosition(area.origin());
    return list;
}

void StaffPanel::loopCheckTouched(float) {
    const bool listening = acceptsTaps();
    m_tabs->setEnable(listening);
    // Lists may share one area, and an empty one must not take the drags of the other.
    for (cUICustomScroll* list : m_lists) list->setEnable(listening && list->getItemCount() > 0);

    std::vector<ZamSpriteTouch*> polled = buttons();
    // m_close stays null on a panel that adds no close button, so the polled list can contain a
    // null entry.
    polled.insert(polled.begin(), m_close);
    // Buttons pressed at the moment the panel stops listening are released, so none stays drawn as
    // pressed.
    if (!listening) return unselectButtons(polled);
    // While a tab is being touched the buttons are skipped, so one touch does not work both.
    if (!m_tabs->isSelected()) pollButtons(polled);
}

bool StaffPanel::checkPrice(int price, bool inGems) {
    // Having exactly the price is enough.
    if ((inGems ? player().getM_cash() : player().getM_gold()) >= price) return true;
    // The panel ignores taps from here until something calls setControlEnable(true).
    setControlEnable(false);
    PopupChargeCash::open(inGems ? tCashShop::Gems : tCashShop::Gold);
    return false;
}

void StaffPanel::refreshHud() {
    GameSceneUI* hud = gameHud();
    if (!hud) return;
    hud->LabelTTFWithGold();
    hud->LabelTTFWithCash();
    hud->GaugingWithExp();
}

void StaffPanel::BackToGamePlay() {
    refreshHud();
    closeToPlay();
}

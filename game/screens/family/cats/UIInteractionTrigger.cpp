/*
 * Shows a cat's figure, name and bond level on a card and opens the bonding panel from its button.
 * createControl() builds the parts from the layout, and setInteractionLevel() then redraws the
 * gauge and decides which of two buttons with the same caption is visible. The level is kept so
 * that onBtn() can hand it to the panel it creates.
 */
#include "game/screens/family/cats/UIInteractionTrigger.h"

#include "game/data/staff/NpcInven.h"
#include "game/scene/Shorthands.h"
#include "game/screens/family/FamilyWidgets.h"
#include "game/screens/family/cats/UIInteraction.h"

namespace {
constexpr const char* kCaption = "心靈相通";
constexpr TextStyle kCaptionText{12, color::kCatCaption};
constexpr TextStyle kDisabledCaptionText{12, {185, 174, 165}};
constexpr TextStyle kNameText = standing(12, {78, 30, 0});
constexpr Point kNamePosition{96.5, 32.5};
constexpr Point kFigurePosition{-4, -6};
constexpr float kFigureScale = 1.2f;
}  // namespace

UIInteractionTrigger::UIInteractionTrigger(int catId) : m_catId(catId) {
    if (!loadCentered("CH_UI_Resources/Xml/catinfo_ui.xml")) return;
    const InvenNpcInfo* cat = NpcInven::getInstance()->getInvenCatUserKey(catId);
    addLabel(this, !cat ? "マイネコ" : cat->name.empty() ? cat->data->npc_nm : cat->name, kNameText, kNamePosition);
}

void UIInteractionTrigger::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "sp_cat_dummy_icon") addFigure(this, catFigure(m_catId), kFigurePosition, kFigureScale);
    if (id == "btn_trigger") m_trigger = addButton(*resource, kCaption, kCaptionText, &UIInteractionTrigger::onBtn);
    // Starts hidden, so the live button shows until a level arrives; it gets no callback and is
    // not polled.
    if (id == "btn_trigger_unable") m_disabledTrigger = hidden(addButton(*resource, kCaption, kDisabledCaptionText));
    m_gauge.createControl(*this, *resource);
}

void UIInteractionTrigger::loopCheckTouched(float) {
    if (!shorthand::inTutorial()) pollButtons({m_trigger});
}

void UIInteractionTrigger::setInteractionLevel(int level) {
    m_level = level;
    m_gauge.show(level);
    setShown(m_trigger, level < BondGauge::kFullBond);
    setShown(m_disabledTrigger, level >= BondGauge::kFullBond);
}

void UIInteractionTrigger::onBtn() {
    // An empty m_level compares as less than any number, so a card whose level was never set still
    // opens the panel, which then gets no level.
    if (m_level >= BondGauge::kFullBond) return;
    if (getTag() == tagOf(GAME_POPUP_STATE::TaskPopup)) leaveScreen();
    auto* panel = make<UIInteraction>(m_catId);
    showScreen(panel, GAME_POPUP_STATE::CatBonding, zorder::kPopup, Entrance::PopIn);
    if (m_level) panel->setInteractionLevel(*m_level, false);
}

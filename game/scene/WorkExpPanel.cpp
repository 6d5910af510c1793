/*
 * Builds the work rank display on a gauge sprite that is passed in by reference: the rank's name
 * on a plate, an icon and two tooltips that start hidden. The constructor leaves the labels empty,
 * so they say nothing about the rank until resetWorkExpUI() fills them. Filling the gauge is a
 * separate step, GaugingWithWorkExp(), so a change of work points needs both calls. Both look the
 * rank up afresh by the player's work level and leave the display as it was when no rank is found.
 */
#include "game/scene/WorkExpPanel.h"

#include "game/data/staff/WorkPointDataManager.h"
#include "game/scene/Gauge.h"
#include "game/scene/HudLook.h"
#include "game/scene/Shorthands.h"
#include "game/ui/cUIButton.h"

using namespace shorthand;

namespace {

constexpr Color kInk{69, 69, 95};
constexpr Color kRed{221, 63, 63};
// One colour for three rows of the rank table: row 7 gives 7 / 3 = 2, the green one. Rows from 15
// on share the last colour, because resetWorkExpUI() clamps the index to the array.
constexpr std::array<Color, 6> kRankColors{kInk, kRed, Color{48, 163, 26}, Color{44, 131, 214}, kInk, kRed};
constexpr int kRanksPerColor = 3;
constexpr int kBonusTooltipZ = 300;

const WorkPointData* currentRank() {
    return WorkPointDataManager::getInstance()->getItemById(player().getM_WorkLevel());
}

}  // namespace

WorkExpPanel::WorkExpPanel(Sprite& gauge) : m_gauge(gauge) {
    Sprite* plate = addImage(&m_gauge, "UI_Resources/Image_ShopDeco/bk_inven_interior2", {-8.5, 9}, kAnchorBottomLeft);
    m_rank = addLabel(plate, "", {12, kWhite, kAnchorBottom}, {31.5, 1});
    addImage(&m_gauge, hud::image("icon_work"), {10, 22.5}, kAnchorBottomLeft);
    addProgressTooltip();
    addBonusTooltip();
}

void WorkExpPanel::addProgressTooltip() {
    m_progressTooltip = addImage(&m_gauge, hud::image("bk_main_exp_work_tooltip"), {-45, -25}, kAnchorBottomLeft);
    setShown(m_progressTooltip, false);
    addImage(m_progressTooltip, "UI_Resources/Image_Common/icon_work_s", {20, 15}, kAnchorBottomLeft);
    addLabel(m_progressTooltip, "次回昇進", hud::kTooltipText, {56, 17.5});
    m_progress = addLabel(m_progressTooltip, "", hud::kTooltipText, {54, 6});
}

void WorkExpPanel::addBonusTooltip() {
    m_question = cUIButtonAction::createButton(hud::kQuestionImage);
    m_question->setName("btn_work_question");
    m_question->setPosition({40, 40});
    // The callback keeps a bare pointer to this panel, so the panel must live as long as the
    // button can be pressed.
    m_question->setCallback([this] { toggleWorkExp(Tooltip::Bonus); });
    m_gauge.addChild(m_question);

    // The tooltip is a child of the question button, not of the gauge, so it is placed relative to
    // the button and moves with it.
    m_bonusTooltip = addImage(m_question, hud::image("bk_buff_info_tooltip"), {38, 10}, {1, 1}, kBonusTooltipZ);
    setShown(m_bonusTooltip, false);
    addImage(m_bonusTooltip, hud::image("icon_gold_bonus.png"), {33.5, 6.5}, kAnchorBottomLeft);
    addLabel(m_bonusTooltip, "頭銜:", {12.5, kInk, kAnchorBottom}, {55.5, 27});
    addLabel(m_bonusTooltip, "(Max10%)", {9, {109, 109, 132}, kAnchorBottom}, {121, 5.5});
    m_bonusRank = addLabel(m_bonusTooltip, "", {12.5, kInk, kAnchorBottomLeft}, {87.5, 27});
    m_bonusRate = addLabel(m_bonusTooltip, "", {10, {116, 64, 203}, kAnchorBottom}, {84, 5.5});
    m_expectedRank = addLabel(m_bonusTooltip, "", {9, kInk, kAnchorBottom}, {88, 17.5});
}

void WorkExpPanel::resetWorkExpUI() {
    const WorkPointData* rank = currentRank();
    if (!rank) return;
    const WorkPointDataManager* ranks = WorkPointDataManager::getInstance();
    setText(m_rank, rank->work_name);
    setText(m_bonusRank, rank->work_name);
    setText(m_progress, format("%d/%d", player().getM_WorkExp(), rank->work_point));
    setText(m_bonusRate, format("%d%%UP", ranks->getBuffRateByMyLevel(playerLevel())));
    setText(m_expectedRank, format("Lv%d時的職稱是%s", playerLevel(), ranks->getRecommandGrade()));
    if (m_bonusRank)
        m_bonusRank->setColor(kRankColors[std::clamp<int>(rank->rowIndex / kRanksPerColor, 0, kRankColors.size() - 1)]);
}

void WorkExpPanel::GaugingWithWorkExp() {
    if (const WorkPointData* rank = currentRank()) fillGauge(&m_gauge, player().getM_WorkExp(), rank->work_point);
}

// Flips one tooltip by its own visibility and leaves the other alone, so both can be open at once.
void WorkExpPanel::toggleWorkExp(Tooltip tooltip) {
    if (Node* shown = tooltip == Tooltip::Progress ? m_progressTooltip : m_bonusTooltip)
        shown->setVisible(!shown->isVisible());
}

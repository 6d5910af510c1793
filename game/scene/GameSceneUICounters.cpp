// The numbers on the HUD.
#include "game/data/notice/CatEventDataManager.h"
#include "game/data/staff/WorkPointDataManager.h"
#include "game/furniture/deco/DecoPop.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/scene/Gauge.h"
#include "game/scene/HudLook.h"
#include "game/scene/Shorthands.h"
#include "game/scene/UIMain.h"
#include "game/scene/WorkExpPanel.h"

using namespace shorthand;

namespace {

// From a plate's corner to the right end of its number.
constexpr Point kMoneyOffset{76, 3.5};
// These offsets are added to the plate's own position in showCounter, so a moved plate needs no
// change here, while a resized plate picture does.
constexpr Point kHeartOffset{90, 3.5};
constexpr Point kDecoPointOffset{90, 5.5};

constexpr Point kLevelCentre{37, 40};
constexpr float kLevelDigitStep = 12;

constexpr Point kExpTitlePosition{56, 18};
constexpr Point kTopLevelTitlePosition{50, 18};
constexpr Point kExpPosition{54, 7};

constexpr const char* kCatEventText = "イベント中";
constexpr Point kCatEventLabelPosition{34.5, 10.5};

// A level above the maximum also counts as the top one.
bool isAtTopLevel() { return playerLevel() >= rules().max_level; }

}  // namespace

// Without a scene or its points object the current value reads 0. The maximum comes from a static
// call, so the text can be made in that state too.
std::string hud::decoPointText() {
    const DecoPop* points = GameScene::sInstance ? GameScene::sInstance->getDecoPop() : nullptr;
    return format("%d/%d", points ? points->getCurrentPopPoint() : 0, DecoPop::getPopPointMax());
}

// The label is made on the first call that has a plate. Before the menu is built the plate is
// null, so the member stays null and a later call can still fill it through the reference. The
// plate's visibility is copied at creation alone; after that, hiding or showing the plate does not
// carry over to the label.
void GameSceneUI::showCounter(Label*& label, Node* plate, Point offset, const std::string& text) {
    if (!label && plate) {
        label = addLabel(controls().topLayer, text, hud::kCounterText, plate->getPosition() + offset, zorder::kIcon);
        label->setVisible(plate->isVisible());
    }
    hud::setCounter(label, text);
}

void GameSceneUI::LabelTTFWithGold() {
    const std::int64_t gold = player().getM_gold();
    showCounter(m_goldLabel, controls().btn_gold, kMoneyOffset, std::to_string(gold));
    // Gold is 64 bits wide but the quest value is an int, so it is capped: 3,000,000,000 is
    // reported as 2,147,483,647 instead of wrapping round.
    quests().Change_Quest_Value(QUEST_KIND::HoldGold, static_cast<int>(std::min<std::int64_t>(gold, INT_MAX)));
}

void GameSceneUI::LabelTTFWithCash() {
    showCounter(m_gemLabel, controls().btn_cash, kMoneyOffset, std::to_string(player().getM_cash()));
}

void GameSceneUI::LabelTTFWithHeart() {
    showCounter(m_heartLabel, controls().bg_heart, kHeartOffset, std::to_string(player().m_socialHeart));
}

void GameSceneUI::LabelTTFWithPopul() {
    DecoPop* points = m_scene->getDecoPop();
    // The dirty flag is tested last because exchange also clears it. With no menu yet, the flag
    // stays set and the first call after the menu is built draws the value. A caller with a new
    // value must set the flag first, or this returns without drawing.
    if (!m_menu || !points || !std::exchange(points->m_isLabelDirty, false)) return;
    showCounter(m_decoPointLabel, controls().btn_deco, kDecoPointOffset, hud::decoPointText());
}

// The digits are pictures, so they are rebuilt from nothing: the old sprites leave their parent
// and the list is emptied in the same step.
void GameSceneUI::LabelTTFWithLevel() {
    for (Node* digit : std::exchange(m_levelDigits, {})) digit->removeFromParent();
    const std::string digits = std::to_string(playerLevel());
    // Starts half the row's width left of the centre. Level 25 has two digits, so 12 * 1 / 2 = 6
    // and they stand at x 31 and 43, either side of 37.
    Point position = kLevelCentre - Point{kLevelDigitStep * (digits.size() - 1) / 2, 0};
    for (const char digit : digits) {
        const std::string picture = hud::image(format("text_lv_%d.png", digit - '0'));
        if (Sprite* sprite = addImage(controls().top_back, picture, position, kAnchorCenter, hud::kButtonZ))
            m_levelDigits.push_back(sprite);
        // The position moves on even when a picture could not be added, so the remaining digits
        // keep their places.
        position.x += kLevelDigitStep;
    }
    // The level also sets the most decoration points.
    if (DecoPop* points = m_scene->getDecoPop()) points->m_isLabelDirty = true;
    LabelTTFWithPopul();
}

void GameSceneUI::LabelTTFWithExp() {
    Node* tooltip = controls().expTooltip;
    // Without the tooltip the gauge and the quest value below are not updated either.
    if (!tooltip) return;
    if (!m_expLabel) {
        m_expTitle = addLabel(tooltip, "經驗值", hud::kTooltipText, kExpTitlePosition, zorder::kIcon);
        m_expLabel = addLabel(tooltip, "", hud::kTooltipText, kExpPosition, zorder::kIcon);
    }
    // At the top level there is no next requirement to show, so both texts change, the icon goes
    // and the title moves 6 points left. No branch here puts these back.
    if (isAtTopLevel()) {
        m_expTitle->setString("等級已達上限");
        m_expTitle->setPosition(kTopLevelTitlePosition);
        m_expLabel->setString("請等待次回更新");
        setShown(tooltip->childByTag(UIMain::kExpIconTag), false);
    } else {
        m_expLabel->setString(format("%d/%d", player().getM_Exp(), ZamGameData::requiredExp(playerLevel())));
    }
    GaugingWithExp();
    quests().Change_Quest_Value(QUEST_KIND::HoldExp, player().getM_Exp());
}

void GameSceneUI::GaugingWithExp() {
    // The top level passes 0 as the requirement, so the table is not asked for a step that no
    // longer counts.
    fillGauge(controls().gauge_exp, player().getM_Exp(), isAtTopLevel() ? 0 : ZamGameData::requiredExp(playerLevel()));
}

void GameSceneUI::LabelTTF() {
    LabelTTFWithLevel();
    LabelTTFWithExp();
    LabelTTFWithPopul();
    LabelTTFWithWorkExp();
}

void GameSceneUI::updateTopInfo() {
    LabelTTFWithGold();
    LabelTTFWithCash();
    LabelTTFWithLevel();
    LabelTTFWithExp();
    LabelTTFWithWorkExp();
    LabelTTFWithHeart();
}

// ---- Work experience

void GameSceneUI::setWorkExpUI() {
    const MainMenuControls& menu = controls();
    // The panel is built once, and needs both its node and a data row for the player's work level.
    // If either is lacking nothing is stored, so the call can be repeated later.
    if (m_workExp || !menu.work_exp || !WorkPointDataManager::getInstance()->getItemById(player().getM_WorkLevel()))
        return;
    m_workExp = std::make_unique<WorkExpPanel>(*menu.work_exp);
    if (!menu.work_exp_bg) return;
    // The callback uses m_workExp unchecked, which holds because it is attached after the panel
    // has been made.
    menu.work_exp_bg->setCallback(this, [this] { m_workExp->toggleWorkExp(WorkExpPanel::Tooltip::Progress); });
}

void GameSceneUI::resetWorkExpUI() {
    if (m_workExp) m_workExp->resetWorkExpUI();
}

void GameSceneUI::GaugingWithWorkExp() {
    if (m_workExp) m_workExp->GaugingWithWorkExp();
}

void GameSceneUI::LabelTTFWithWorkExp() {
    resetWorkExpUI();
    GaugingWithWorkExp();
}

// ---- Cat event

void GameSceneUI::setCatEventButtonLabel() {
    if (m_catEventLabel) return;
    m_catEventLabel = addLabel(controls().catEvent, kCatEventText, {9, kWhite, kAnchorBottom}, kCatEventLabelPosition);
    setShown(m_catEventLabel, false);
}

// Copies the seconds left into a local countdown, so the ticks need not ask the event manager. The
// schedule is started only when time remains.
void GameSceneUI::resetCatEventButtonLabel() {
    CatEventDataManager* event = CatEventDataManager::getInstance();
    if (!m_menu || !event->get_bIsCatEventActive()) return;
    event->setBuffRemainTime();
    m_catBuffSeconds = event->m_buffSecondsLeft;
    m_menu->setCatEventPicture(m_catBuffSeconds > 0);
    if (m_catBuffSeconds > 0) schedule(&GameSceneUI::catBuffTimeTick, 1);
}

void GameSceneUI::catBuffTimeTick(float) {
    // With 3 seconds left, the third tick brings the count to 0 and goes on below.
    if (--m_catBuffSeconds > 0) return;
    // Must come before the reset, which schedules this same tick again if the manager still
    // reports time left. In the other order the new countdown would be cancelled at once.
    unschedule(&GameSceneUI::catBuffTimeTick);
    resetCatEventButtonLabel();
}

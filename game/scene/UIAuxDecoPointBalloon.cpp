/*
 * Fills the decoration point bubble and times its disappearance. Loading the layout creates the
 * labels, and reset() then writes the current points and bonus into them and starts the timer.
 * Showing the bubble refreshes its numbers; while it stays open they are not updated.
 */
#include "game/scene/UIAuxDecoPointBalloon.h"

#include "game/scene/HudLook.h"
#include "game/scene/Shorthands.h"

using namespace shorthand;

namespace {

constexpr float kShownTime = 6;
constexpr int kHighestTaskBonus = 40;

constexpr TextStyle kExplanation{8, {104, 121, 131}, kAnchorBottom};
constexpr TextStyle kFootnote{8, {132, 132, 132}, kAnchorBottom};
constexpr TextStyle kCaption{9, {39, 55, 64}, kAnchorBottomLeft};
constexpr TextStyle kValue{9, {42, 130, 180}, kAnchorBottomLeft};
constexpr TextStyle kMaxMark{9, {255, 50, 177}, kAnchorBottomLeft};

}  // namespace

UIAuxDecoPointBalloon::UIAuxDecoPointBalloon(bool mainScreen) : m_mainScreen(mainScreen) {
    // Loading comes before reset(), which writes to labels that createControl() makes.
    load(mainScreen ? "CH_UI_Resources/Xml/main_decopoint_bubble.xml" : "CH_UI_Resources/Xml/shop_edit_bubble.xml");
    setPositionCenter();
    reset(true, true);
}

void UIAuxDecoPointBalloon::createControl(UIResource* resource) {
    if (resource->id == "sp_main") {
        // Both variants have the bubble itself. The other parts are built for the main screen
        // alone, so m_gaugePoints stays null in decoration mode.
        writeTexts(addSprite(*resource));
    } else if (m_mainScreen) {
        Sprite* part = addSprite(*resource);
        if (resource->id == "sp_gauge") m_gaugePoints = addLabel(part, "", {11, kWhite, kAnchorBottom}, {51, -2.5});
    }
}

void UIAuxDecoPointBalloon::writeTexts(Node* bubble) {
    addLabel(bubble, "裝潢點數可以顯示", kExplanation, {86, 145});
    addLabel(bubble, "能將家與公司佈置的多酷炫。", kExplanation, {86, 134});
    addLabel(bubble, "佈置愈多家具的話點數也會提升。", kExplanation, {86, 123});
    addLabel(bubble, "家和公司的裝潢點數是個別計算的。", kFootnote, {85.5, 11});
    addLabel(bubble, "裝潢點數 :", kCaption, {19.5, 37.5});
    addLabel(bubble, "使喚任務的獎勵:", kCaption, {19.5, 22.5});
    m_points = addLabel(bubble, "", kValue, {90, 37.5});
    m_bonus = addLabel(bubble, "", kValue, {105, 22.5});
    m_maxMark = addLabel(bubble, "MAX", kMaxMark, {127.5, 22.5});
}

void UIAuxDecoPointBalloon::reset(bool force, bool show) {
    // With force, `show` decides; without it, a visible bubble hides and a hidden one shows.
    if (!(force ? show : !isVisible())) {
        setVisibleFalse();
        return;
    }
    setVisible(true);
    const int bonus = player().getTaskBonusByDecoPopPoint();
    setText(m_points, hud::decoPointText());
    setText(m_gaugePoints, hud::decoPointText());
    setText(m_bonus, format("%d%%", bonus));
    // The mark appears at a bonus of exactly 40 percent.
    setShown(m_maxMark, bonus == kHighestTaskBonus);
    // Dropping the old timer first gives a bubble that is shown again its full six seconds.
    unscheduleVisibleFalse();
    scheduleVisibleFalse();
}

void UIAuxDecoPointBalloon::scheduleVisibleFalse() { schedule(&UIAuxDecoPointBalloon::setVisibleFalse, kShownTime); }

void UIAuxDecoPointBalloon::unscheduleVisibleFalse() { unschedule(&UIAuxDecoPointBalloon::setVisibleFalse); }

// Removing the timer here makes the repeating schedule fire once. The default argument lets
// reset() call this directly as well.
void UIAuxDecoPointBalloon::setVisibleFalse(float) {
    setVisible(false);
    unscheduleVisibleFalse();
}

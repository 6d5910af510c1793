/*
 * Presents the drawn theme beside a mannequin of the customer and lets the player start or cancel.
 * All parts sit on one centred panel, so their positions count from its lower left corner. The
 * theme must have been drawn before showWindow() runs, since its name and description are read
 * from SmainVars.
 */
#include "game/screens/legacy/cody/CtitleWindow.h"

namespace {

constexpr Size kPanelSize{270, 268};
constexpr struct {
    const char* image;
    Point corner;
} kPictures[] = {{"Image_UI_popup/phone/pop_l/box_3", {14, 68}},
                 {"Image_UI_popup/phone/pop_l/theme", {101, 174}},
                 {"Image_UI/phone/shadow", {16, 70}},
                 {"CoodiGame/step_back", {14, 210}}};

constexpr Color kInk{84, 26, 0};
constexpr TextStyle kTitleText{12, kWhite, kAnchorLeft};
constexpr TextStyle kThemeText{14, kInk, kAnchorLeft};
constexpr TextStyle kDescriptionText{12, kInk, kAnchorCenter, {150, 70}};
constexpr TextStyle kButtonText{13};
constexpr Point kTitlePosition{9, 250};
constexpr Point kThemePosition{156, 182};
constexpr Point kDescriptionPosition{170, 120};
constexpr Point kStartPosition{90, 40};
constexpr Point kCancelPosition{180, 40};
// The figure becomes a child of the panel, so this too is measured from the panel's corner and not
// from that of the screen.
constexpr Point kMannequinPosition = kOldScreenCentre + Point(-245, -90);

}  // namespace

Node* CtitleWindow::addPanel() {
    auto* panel = make<Node>();
    // Half the size is taken off the centre, which puts the corner of the 270 by 268 panel 135 to
    // the left of and 134 below it.
    panel->setPosition(kOldScreenCentre - kPanelSize.center());
    addChild(panel);
    // The picture is that of the small questions, and so has to stretch.
    if (cZamSprite* back = addImage(panel, "Image_UI_popup/phone/pop_l/popup_main", {}, kAnchorBottomLeft)) {
        back->setScaleX(back->getScaleByWidth(kPanelSize.width));
        back->setScaleY(back->getScaleByHeight(kPanelSize.height));
    }
    for (const auto& [image, corner] : kPictures) addImage(panel, image, corner, kAnchorBottomLeft);
    return panel;
}

void CtitleWindow::showWindow() {
    // The last value keeps the names of levels not yet reached visible, while their bars stay
    // hidden.
    static constexpr LevelSteps kSteps{
        "CoodiGame/step%d_pop", {14, 62, 110, 158, 206}, 212, {28, 10}, {11, {255, 207, 190}}, true};

    Node* panel = addPanel();
    edgeLetters(addLabel(panel, "搭配遊戲", kTitleText, kTitlePosition));
    addLevelSteps(panel, kSteps);
    m_start = hand_built::addButton(panel, "Image_UI/phone/btn_pink.png", kStartPosition, {}, "開始搭配", kButtonText);
    m_cancel = hand_built::addButton(panel, "Image_UI/phone/btn_orange.png", kCancelPosition, {}, "取消", kButtonText);

    addLabel(panel, vars().getTheme(), kThemeText, kThemePosition);
    // The description table marks line breaks with "^", so each one becomes a real line break
    // here.
    addLabel(panel, replaceAll(vars().getDesc(), "^", "\n"), kDescriptionText, kDescriptionPosition);
    makeMannequin(kMannequinPosition, anim::kIdle);
    // makeMannequin() leaves the copy without a parent; it appears only once it is added here.
    panel->addChild(m_mannequin->getZamCharacter());
}

void CtitleWindow::touchEndedWithLocation(Point point) {
    if (ZamUtility::PtInRectToSpace(m_start, point)) {
        // Replaces this window, so no other button may be tested afterwards.
        m_game->showGameWindow();
    } else if (ZamUtility::PtInRectToSpace(m_cancel, point)) {
        m_game->exitCodyGame();
    }
}

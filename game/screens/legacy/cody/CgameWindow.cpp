/*
 * Builds the play screen and turns touches into picks. showWindow() lays out the buttons, tabs,
 * clock and rotating notice, and a tab then selects the category whose items are drawn as cells.
 * Cells and the category's item list run in parallel, so the index of a touched cell finds the
 * item to store in the shared SmainVars, and the tints are read back from there. Closing leaves
 * the game, while the finish button or a clock that has run out hands over to the result window.
 */
#include "game/screens/legacy/cody/CgameWindow.h"

#include "game/core/ClicenseData.h"

namespace {

constexpr Point kThemePosition = kOldScreenCentre + Point(140, 105);
constexpr Point kNoticePosition = kOldScreenCentre + Point(30, 142);
constexpr Point kFinishPosition = kOldScreenCentre + Point(160, -140);
constexpr Point kClosePosition = kOldScreenCentre + Point(220, 142);
constexpr TextStyle kFinishText{11};

constexpr Point kFirstTab{50, 266};
constexpr float kTabStep = 55;
constexpr Color kTabColor{167, 76, 183};
constexpr Color kShownTabColor{123, 52, 159};

constexpr float kFirstColumn = 11;
constexpr float kColumnStep = 100;
constexpr float kRowY[] = {126, 9};
constexpr int kRows = std::size(kRowY);
constexpr float kIconScale = 1.4f;
constexpr Color kPickedTint{255, 214, 232};

constexpr float kTimerTick = 0.05f;
constexpr Point kGaugePosition = kOldScreenCentre + Point(130, 78);
constexpr Point kLastDigitPosition = kOldScreenCentre + Point(183, 78);
constexpr float kDigitStep = 9;

constexpr const char* kNotices[] = {"請在每個類別各挑選一件衣服，並用假人模特兒進行穿戴搭配吧！",
                                    "根據搭配的分數，會提高人氣度。", "搭配等級變高，就會出現各種主題衣服。"};
constexpr float kNoticeFade = 1;
constexpr float kNoticeStay = 2;

}  // namespace

// The box is added before the license is checked, so an unknown license number leaves a plain box
// without an icon.
void CodiGameDP::initDP(Node* parent, Point position, int licenseNumber) {
    m_box = addImage(parent, "CoodiGame/box", position, kAnchorBottomLeft, zorder::kIcon);
    const PlistRow* license = findRow(ClicenseData::getLicensePtr(), "LicenseNum", licenseNumber);
    if (!m_box || !license) return;
    m_box->setName("box");
    const std::string file = format("%s.png", ZamUtility::valueForKey("ImageName", license));
    m_box->addChild(make<DownloadedIcon>("/Icon/MannequinItem", file, m_box->getContentSize().center(), kIconScale),
                    zorder::kIcon);
}

void CodiGameDP::setPicked(bool picked) {
    if (m_box) m_box->setColor(picked ? kPickedTint : kWhite);
}

void CgameWindow::showWindow() {
    static constexpr TextStyle kThemeText{13, kThemeColor, kAnchorLeft};

    addImage(this, "CoodiGame/main_back_2", kOldScreenCentre);
    addLabel(this, vars().getTheme(), kThemeText, kThemePosition);
    m_notice = addLabel(this, {}, {}, kNoticePosition);
    m_finish =
        hand_built::addButton(this, "Image_UI/phone/btn_pink_s.png", kFinishPosition, {}, "搭配完成", kFinishText);
    m_close = hand_built::addButton(this, "Image_UI/phone/btn_x.png", kClosePosition);
    addTabs();
    startTimer();
    showNextNotice();
}

void CgameWindow::addTabs() {
    logLine("vars->CATEGORYINFO->count()  :%d", static_cast<int>(vars().getCategories().size()));
    Point position = kFirstTab;
    for (const CodyCategory category : vars().getCategories()) {
        m_tabs.push_back({hand_built::addButton<cUIButton>(this, "CoodiGame/btn_tab.png", position),
                          addLabel(this, codyCategoryName(category), {}, position)});
        position.x += kTabStep;
    }
    // Tabs and categories are equal in number; with no tabs there would be no category 0 for
    // itemsOnOffer() to index.
    if (!m_tabs.empty()) showCategory(0);
}

void CgameWindow::showCategory(int position) {
    m_category = position;
    for (int i = 0; i < std::ssize(m_tabs); ++i) {
        m_tabs[i].picture->setVisible(i == position);
        m_tabs[i].name->setColor(i == position ? kShownTabColor : kTabColor);
    }
    setIcons();
}

const SmainVars::Items& CgameWindow::itemsOnOffer() const {
    return vars().getIcons(vars().getCategories()[m_category]);
}

void CgameWindow::setIcons() {
    // The boxes are children of the window and the cells hold them only weakly, so clearing the
    // vector alone would leave the previous category on screen.
    for (CodiGameDP* cell : m_cells) cell->RemoveSprite();
    m_cells.clear();
    for (const CodyItem& item : itemsOnOffer()) {
        const int i = std::ssize(m_cells);
        CodiGameDP* cell = m_cells.emplace_back(make<CodiGameDP>());
        // Cells fill downwards, then to the right: item 3 gets column 3 / 2 = 1 and row 3 % 2 = 1,
        // which is (111, 9). An item with a negative license number gets no box but keeps its
        // cell, so that later indices still match the item list.
        if (item.LicenseNum >= 0)
            cell->initDP(this, {kFirstColumn + i / kRows * kColumnStep, kRowY[i % kRows]}, item.LicenseNum);
    }
    markPicks();
}

// Tints every cell, not just the touched one, because a new pick can push out an earlier pick of
// the same category.
void CgameWindow::markPicks() {
    for (std::size_t i = 0; i < m_cells.size(); ++i) m_cells[i]->setPicked(vars().isPicked(itemsOnOffer()[i]));
}

void CgameWindow::startTimer() {
    m_remaining = vars().getTimeLimit();
    // A limit of 0 means a game without a clock: nothing is scheduled, and drawTimer() never gets
    // to divide by 0.
    if (m_remaining == 0) return;
    addImage(this, "Image_UI/phone/category/guage_back", kGaugePosition, kAnchorLeft);
    m_timeGauge = addImage(this, "Image_UI/phone/category/guage_level", kGaugePosition, kAnchorLeft);
    m_timeDigits = make<Node>();
    addChild(m_timeDigits);
    drawTimer();
    schedule(&CgameWindow::tickTimer, kTimerTick);
}

void CgameWindow::tickTimer() {
    // Time stands still while another popup state is in force, which also keeps the clock from
    // ending the game twice.
    if (!isInFront()) return;
    // Counts nominal ticks, not measured time: 30 seconds are 600 ticks of 0.05.
    m_remaining -= kTimerTick;
    m_remaining > 0 ? drawTimer() : m_game->showResultWindow();
}

void CgameWindow::drawTimer() {
    hand_built::cutWidth(m_timeGauge, m_remaining / vars().getTimeLimit());
    const int seconds = static_cast<int>(m_remaining);
    // The last digit stays in place and the number grows to the left: 35 has two digits, so its
    // first digit sits one step of 9 before kLastDigitPosition.
    const Point first = kLastDigitPosition - Point((std::ssize(IntToStr(seconds)) - 1) * kDigitStep, 0);
    m_timeDigits->removeAllChildren();
    hand_built::addDigits(m_timeDigits, "Image_UI/phone/category/guage", seconds, first, kDigitStep);
}

void CgameWindow::showNextNotice() {
    m_notice->setString(kNotices[m_noticeIndex]);
    m_noticeIndex = (m_noticeIndex + 1) % std::size(kNotices);
    // One notice takes 1 + 2 + 1 = 4 seconds, and the call at the end of the sequence starts the
    // next one.
    m_notice->runAction(act::sequence({act::fadeIn(kNoticeFade), act::delay(kNoticeStay), act::fadeOut(kNoticeFade),
                                       act::call(this, &CgameWindow::showNextNotice)}));
}

void CgameWindow::touchEndedWithLocation(Point point) {
    const bool closes = ZamUtility::PtInRectToSpace(m_close, point);
    if (closes || ZamUtility::PtInRectToSpace(m_finish, point)) {
        playEffect(Sound::Tap);
        // Nothing of this window may be used after these calls, since both of them close it.
        return closes ? m_game->exitCodyGame() : m_game->showResultWindow();
    }
    for (int i = 0; i < std::ssize(m_tabs); ++i) {
        // The pictures of unchosen tabs are hidden, yet their boxes are still tested, which is how
        // another tab can be chosen.
        if (!m_tabs[i].picture->worldBox().contains(point)) continue;
        playEffect(Sound::Tap);
        return showCategory(i);
    }
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        if (!m_cells[i]->touchEndedWithLocation(point)) continue;
        vars().pick(itemsOnOffer()[i]);
        return markPicks();
    }
}

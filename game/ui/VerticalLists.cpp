#include "game/ui/VerticalLists.h"

#include <algorithm>
#include <cmath>

namespace {

/// Unless their owner says otherwise, these lists take touches from this corner of the screen.
constexpr Point kTouchOrigin{5, 4};

// Shares of a row's height that decide where a list settles.
constexpr double kNearShare = 0.3;
constexpr double kHalfShare = 0.5;
constexpr double kFarShare = 0.7;

/// A row list keeps this many cells built, from its top row on.
constexpr int kBuiltCells = 10;

constexpr float kUp = 1;
constexpr float kDown = -1;

}  // namespace

void VerticalList::initRows(float rowHeight) {
    m_fItemBoxHeight = rowHeight;
    m_rcTouch = {kTouchOrigin, m_sizeView};
    initList(kSlowTick);
}

void VerticalList::setItem(int index) {
    if (!getItemIdx(index)) return;
    m_pContent->setPositionY(index * m_fItemBoxHeight);
    m_nCurrent = index;
}

void VerticalList::onEnter() {
    ZamUtility::addTargetedDelegateSafely(this, touch_priority::verticalList(ZamUtility::getGamePopupState()), true);
    ScrollList::onEnter();
}

bool VerticalList::ccTouchBegan(const Touch& touch) {
    m_bDragging = m_bEnable && !ZamUtility::isNetworkLocked() && m_rcTouch.contains(touch.location);
    if (!m_bDragging) return false;
    m_ptLastTouch = touch.location;
    if (m_bAccelerating) finishAccelerator();
    return true;
}

void VerticalList::ccTouchMoved(const Touch& touch) {
    if (!m_bEnable || !m_bScrollable || !m_bDragging) return;
    const float step = touch.location.y - std::exchange(m_ptLastTouch, touch.location).y;
    if (std::abs(step) > kLongestDragStep) return;
    m_fVelocity = step;
    moveScroll(step);
}

void VerticalList::ccTouchEnded(const Touch&) {
    if (!m_bEnable) return;
    if (m_fVelocity != 0) m_nAccelMode = Motion::Released;
    m_bAccelerating = m_fVelocity != 0 || updatePosition();
}

void VerticalList::moveScroll(float step) { m_pContent->setPositionY(contentY() + step); }

float VerticalList::lastRowY(int cellsPerRow) const {
    return std::max(getItemCount() - 1, 0) / cellsPerRow * m_fItemBoxHeight;
}

VerticalList::RowOffset VerticalList::rowOffset() const {
    const int height = static_cast<int>(m_fItemBoxHeight);
    if (height <= 0) return {};
    const int y = static_cast<int>(contentY());
    const int past = y % height;
    const auto share = [height](double part) { return static_cast<int>(part * height); };

    RowOffset::Zone zone = RowOffset::AlmostNext;
    if (past <= share(kFarShare)) zone = RowOffset::Beyond;
    if (past <= share(kHalfShare)) zone = RowOffset::Before;
    if (past < share(kNearShare)) zone = RowOffset::JustPast;
    if (past == 0) zone = RowOffset::OnRow;
    return {zone, y / height, past, height - past};
}

bool VerticalList::updatePosition() {
    const float y = contentY();
    if (y > lastRowY() || y < 0) {
        startGlide(y < 0 ? Motion::ToStart : Motion::ToEnd, y < 0 ? -y : y - lastRowY(), -y);
        return true;
    }
    const RowOffset offset = rowOffset();
    if (offset.zone == RowOffset::OnRow) return false;

    const int row = offset.zone == RowOffset::AlmostNext ? offset.row + 1 : offset.row;
    settlingOn(row);
    if (offset.zone == RowOffset::Before) {
        startGlide(Motion::ToStart, offset.past, kDown);
    } else if (offset.zone == RowOffset::Beyond) {
        startGlide(Motion::ToEnd, offset.rest, kUp);
    } else {
        m_pContent->setPositionY(row * m_fItemBoxHeight);
    }
    return true;
}

void RowList::resizeRows(int count) {
    resetList();
    m_nPageCount = count / m_nLineCols;
}

void RowList::resetSize(int width, int height) {
    setViewSize(width, height);
    m_bDragging = false;
    m_fItemBoxHeight = 0;
    m_selItemNum = 0;
}

void RowList::setItem(int index) {
    VerticalList::setItem(index);
    if (getItemIdx(index)) m_selItemNum = index;
}

void RowList::moveScroll(float step) {
    VerticalList::moveScroll(step);
    const int cellHeight = m_itemList.empty() ? 0 : m_itemList.front()->getItemHeight();
    const float height = cellHeight > 0 ? cellHeight : m_fItemBoxHeight;  // an unloaded cell may not know its own
    if (height <= 0) return;

    const int row = static_cast<int>(std::max(contentY(), 0.0f) / height);
    if (contentY() > 0) logLine("%f, %d", contentY(), cellHeight);
    if (std::exchange(m_nCurrent, row) == row) return;

    // Built are the row above the top one, the rows in view and some more. Past the last full view nothing changes.
    const int top = std::min(row, std::max(m_nPageCount - m_nViewCount, 0));
    const int first = (top - 1) * m_nLineCols;
    const int end = (top + 1) * m_nLineCols + std::max(kBuiltCells, m_nViewCount * m_nLineCols);
    loadCells(first, end);
    if (row > top) return;
    unloadCells(0, first);
    unloadCells(end, getItemCount());
}

void RowList::advance() {
    if (m_nAccelMode == Motion::Released) {
        const int spareRows = std::max(std::min(m_nLineCols, m_nEndLines) - 1, 0);
        const float end = std::max(lastRowY(m_nLineCols) - spareRows * m_fItemBoxHeight, 0.0f);
        logLine("tempEndDown : %f, %f", m_pContent->getPosition().x, contentY() - end);
        // From beyond this end the way back is one step. Both ends are tested whatever the speed, so that a
        // release slower than a point a tick does not leave the list beyond an end.
        if (contentY() > end) moveScroll(end - contentY());
        if (contentY() < 0) startGlide(Motion::ToStart, -contentY(), kUp);
    }
    if (!glide(kFriction)) return;
    logSettled();
    finishAccelerator();
}

void RowList::logSettled() const { logLine("Current Index:%d, m_selItemNum: %d", m_nCurrent, m_selItemNum); }

cUITextScroll::~cUITextScroll() {
    logLine("cUITextScroll::~cUITextScroll() start");
    releaseAllItems();
    logLine("cUITextScroll::~ccUITextScroll() end");
}

bool cUITextScroll::initScroll(float lineHeight, int viewLines, int lines, int cols, int endLines) {
    m_nViewCount = viewLines;
    m_nPageCount = lines;
    m_nEndLines = endLines;
    initLineScroll(cols);
    initRows(lineHeight);
    return true;
}

void cUITextScroll::resizeScroll(int count, bool) {
    resizeRows(count);
    logLine("%d, %d", count, m_nLineCols);
    logLine(">> cUITextScroll::resizeScroll() end");
}

QmScroll::~QmScroll() {
    logLine("QmScroll::~QmScroll() start");
    removeAllItems();
    logLine("QmScroll::~cQmScroll() #1");
    releaseAllItems();
    logLine("QmScroll::~cQmScroll() end");
}

bool QmScroll::initScroll(int visibleRows, int rows, int cellsPerRow, float rowHeight) {
    logLine("m_nLimitItem: %d m_nMaxItem %d m_lineCnt: %d", visibleRows, rows, cellsPerRow);
    m_nViewCount = visibleRows;
    m_nPageCount = rows;
    initLineScroll(cellsPerRow);
    initRows(rowHeight);
    m_rcTouch = {{}, m_sizeView};
    logLine("m_layerScroll : %f - %f", m_pContent->getPosition().x, m_pContent->getPosition().y);
    return true;
}

void QmScroll::SetVisitPosition(float x, float y) {
    RowList::SetVisitPosition(x, y);
    m_rcTouch = {Point(x, y) / kContentScale, m_sizeView};
}

void QmScroll::resizeScroll(int count, bool) {
    logLine(">> QmScroll::resizeScroll() start");
    resizeRows(count);
    logLine("m_itemList->removeAllObjects()");
    logLine(">> QmScroll::resizeScroll() end");
}

void QmScroll::removeAllItems() {
    logLine("QmScroll::removeAllItems");
    detachAllItems();
}

bool QmScroll::ccTouchBegan(const Touch& touch) {
    logLine("QmScroll->ccTouchBegan");
    m_bDragging = false;
    if (ZamUtility::isNetworkLocked()) return false;
    if (offerTouchBegan(touch.location)) return true;
    return RowList::ccTouchBegan(touch) && ZamUtility::getGamePopupState() != GAME_POPUP_STATE::Clever;
}

void QmScroll::ccTouchEnded(const Touch& touch) {
    logLine("--------QmScroll->ccTouchEnded-------------");
    if (!m_bDragging) return;
    const bool isTap = m_fVelocity == 0;
    RowList::ccTouchEnded(touch);
    if (!isTap) {
        cancelCellTouches();
    } else if (m_rcTouch.contains(touch.location)) {
        offerTouchEnded(touch.location);
    }
}

void QmScroll::moveScroll(float step) {
    const Point content = m_pContent->getPosition();
    logLine("moveScroll-_pos x:%f y:%f", 0.0f, step);
    logLine("moveScroll-layerPos x:%d y:%d", static_cast<int>(content.x), static_cast<int>(content.y));
    RowList::moveScroll(step);
}

void QmScroll::logSettled() const { logLine("Current Index:: %d", m_selItemNum); }

cUIPickerScroll::~cUIPickerScroll() {
    logLine("cUIPickerScroll::~cUIPickerScroll() start");
    detachAllItems();
    logLine("cUIPickerScroll::~ccUIPickerScroll() #1");
    releaseAllItems();
    logLine("cUIPickerScroll::~ccUIPickerScroll() end");
}

bool cUIPickerScroll::initScroll(int, int itemCount, float itemHeight) {
    m_nItemCount = itemCount;
    initRows(itemHeight);
    return true;
}

void cUIPickerScroll::resizeScroll(int itemCount) {
    resetList();
    m_nItemCount = itemCount;
    m_nNotified = 0;
}

void cUIPickerScroll::removeAllItems() {
    detachAllItems();
    releaseAllItems();
}

void cUIPickerScroll::setItem(int index) {
    VerticalList::setItem(index);
    if (getItemIdx(index)) m_nNotified = index;
}

void cUIPickerScroll::setItemOnCallFn(int index) {
    setItem(index);
    if (cUIScrollitem* cell = getItemIdx(index)) cell->onCallFn();
}

void cUIPickerScroll::visit() {
    m_ptVisit = convertToWorldSpace({}) * kContentScale;
    VerticalList::visit();
}

void cUIPickerScroll::ccTouchMoved(const Touch& touch) {
    if (!m_bEnable || !m_bScrollable) return;
    m_fVelocity = touch.location.y - std::exchange(m_ptLastTouch, touch.location).y;
    logLine("moveScroll-_pos x:%f y:%f", 0.0f, m_fVelocity);
    moveScroll(m_fVelocity);
}

void cUIPickerScroll::advance() {
    if (m_nAccelMode == Motion::Released) {
        if (contentY() > lastRowY()) startGlide(Motion::ToEnd, contentY() - lastRowY(), kDown);
        if (contentY() < 0) startGlide(Motion::ToStart, -contentY(), kUp);
    }
    if (!glide(kFriction)) return;

    const RowOffset offset = rowOffset();
    m_nCurrent = offset.zone == RowOffset::AlmostNext ? offset.row + 1 : offset.row;
    if (offset.zone == RowOffset::Before || offset.zone == RowOffset::Beyond) {
        logLine(offset.zone == RowOffset::Beyond ? "2.Snap move" : "4.Snap move");
        m_distance += offset.zone == RowOffset::Before ? offset.past : offset.rest;
        return;
    }
    logLine(offset.zone == RowOffset::AlmostNext ? "1.Snap" : "3.Snap");
    m_pContent->setPositionY(m_nCurrent * m_fItemBoxHeight);
    logLine("Current Index:: %d", m_nCurrent);
    finishAccelerator();
}

void cUIPickerScroll::finishAccelerator() {
    VerticalList::finishAccelerator();
    cUIScrollitem* cell = m_nCurrent < m_nItemCount ? getItemIdx(m_nCurrent) : nullptr;
    if (cell && std::exchange(m_nNotified, m_nCurrent) != m_nCurrent) cell->onCallFn();
}

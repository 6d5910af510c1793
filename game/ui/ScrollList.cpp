/*
 * Keeps a row of cells on one moving layer, draws it through a clip and runs its glides. A derived
 * list decides the direction in moveScroll() and what a tick does in advance(), calling
 * startGlide() and then glide() until the distance is covered. Cells can be loaded and unloaded by
 * range, and m_bReleased on each cell records which, so that touches pass over unloaded ones.
 */
#include "game/ui/ScrollList.h"

#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>

namespace {

/// A glide sets off at this share of its distance a tick.
constexpr float kFirstStepShare = 0.1f;
// The cells round the current one that hear of a touch's beginning and its moves.
constexpr int kTouchedCellsBefore = 2;
// With cell 5 current, cells 3 to 9 are asked.
constexpr int kTouchedCellsAfter = 4;

}  // namespace

ScrollList::ScrollList(int width, int height) : m_pContent(make<Layer>()) {
    setViewSize(width, height);
    m_pContent->setAnchorPoint(kAnchorBottomLeft);
    addChild(m_pContent);
}

ScrollList::~ScrollList() { removeAllItems(); }

// Has to run before the list enters the scene, since onEnter() schedules with this tick.
void ScrollList::initList(float tickSeconds) {
    setContentSize(m_sizeView);
    setAnchorPoint(kAnchorBottomLeft);
    m_tickSeconds = tickSeconds;
}

void ScrollList::onEnter() {
    // Here rather than at set-up, so that a list whose screen is kept between visits still glides on the next.
    schedule(&ScrollList::updateAcceleration, m_tickSeconds);
    Layer::onEnter();
}

void ScrollList::setViewSize(int width, int height) {
    m_sizeView = {width, height};
    // The clip is in pixels: at a scale of 2, a view of 320 by 200 gives 640 by 400.
    m_sizeClip = m_sizeView * kContentScale;
}

void ScrollList::addItem(cUIScrollitem* cell) {
    if (!cell) return;
    m_pContent->addChild(cell);
    m_itemList.emplace_back(cell);
}

cUIScrollitem* ScrollList::getItemIdx(int index) const {
    return index >= 0 && index < getItemCount() ? m_itemList[index].get() : nullptr;
}

int ScrollList::indexOfItem(const cUIScrollitem* cell) const {
    const auto found = std::ranges::find(m_itemList, cell, &Ref<cUIScrollitem>::get);
    return found != m_itemList.end() ? static_cast<int>(found - m_itemList.begin()) : -1;
}

void ScrollList::removeAllItems() {
    for (const auto& cell : getItems()) cell->removeSprites();
    releaseAllItems();
}

void ScrollList::detachAllItems() {
    const auto cells = getItems();
    for (std::size_t index = 0; index < cells.size(); ++index) {
        logLine("scroll item remove index -> %d", static_cast<int>(index));
        cells[index]->removeSprites();
        logLine("scroll item removeSprite");
        cells[index]->removeFromParent();
        logLine("scroll item removechild");
    }
}

void ScrollList::releaseAllItems() {
    // The list is emptied before the first cell leaves, and the old contents keep the cells alive
    // until the loop ends.
    for (const auto& cell : std::exchange(m_itemList, {})) cell->removeFromParent();
}

void ScrollList::resetList() {
    removeAllItems();
    // The qualified name bypasses an override in a derived list.
    ScrollList::finishAccelerator();
    m_nCurrent = 0;
    m_pContent->stopAllActions();
    m_pContent->setPosition({});
}

void ScrollList::setItemEnable(bool enabled) {
    for (const auto& cell : m_itemList) cell->setEnable(enabled);
}

void ScrollList::visit() {
    renderer().pushScissor({m_ptVisit, m_sizeClip});
    Layer::visit();
    renderer().popScissor();
}

// Disabling pauses a glide without losing it; it goes on once the list is enabled.
void ScrollList::updateAcceleration() {
    if (m_bEnable && m_bAccelerating) advance();
}

void ScrollList::finishAccelerator() {
    m_nAccelMode = Motion::Idle;
    m_fVelocity = m_distance = m_covered = 0;
    m_bAccelerating = false;
}

// A distance of 200 with a negative direction starts at -20 a tick. The distance itself must be
// positive, as glide() measures against it.
void ScrollList::startGlide(Motion motion, float distance, float direction) {
    m_nAccelMode = motion;
    m_distance = distance;
    m_covered = 0;
    m_fVelocity = std::copysign(distance * kFirstStepShare, direction);
    m_bAccelerating = true;
}

// The last step is cut to what remains, so the total matches the distance. The motion is still
// marked as running afterwards; the caller has to finish it.
bool ScrollList::glide(const Friction& friction) {
    const auto inDirection = [this](float speed) { return m_fVelocity > 0 ? speed : -speed; };
    const bool lastStep = m_covered + std::abs(m_fVelocity) > m_distance;
    if (lastStep) m_fVelocity = inDirection(m_distance - m_covered);
    m_covered += std::abs(m_fVelocity);
    moveScroll(m_fVelocity);

    m_fVelocity *= friction.keep;
    // Friction alone may never arrive: 100 points start at 10 a tick, and at a keep of 0.8 the
    // steps add up to less than 50. The floor, which must be above zero, covers the rest.
    if (std::abs(m_fVelocity) < friction.slowest) m_fVelocity = inDirection(friction.floor);
    return lastStep;
}

// Indexes past an end load the end cell again: of ten cells, the range 8 to 12 loads 8, 9, 9, 9.
// An empty list must stop the loop, as there is no range to clamp to.
void ScrollList::loadCells(int first, int end) {
    for (int index = first; index < end && !m_itemList.empty(); ++index) {
        cUIScrollitem* cell = m_itemList[std::clamp(index, 0, getItemCount() - 1)];
        cell->loadSprite();
        cell->m_bReleased = false;
    }
}

void ScrollList::unloadCells(int first, int end) {
    for (int index = first; index < end; ++index) {
        cUIScrollitem* cell = getItemIdx(index);
        // Marks and tests in one step, so a cell already released is not unloaded twice.
        if (cell && !std::exchange(cell->m_bReleased, true)) cell->removeSprites();
    }
}

std::vector<Ref<cUIScrollitem>> ScrollList::cellsNearCurrent() const {
    std::vector<Ref<cUIScrollitem>> cells;
    for (int index = m_nCurrent - kTouchedCellsBefore; index <= m_nCurrent + kTouchedCellsAfter; ++index) {
        if (cUIScrollitem* cell = getItemIdx(index); cell && !cell->m_bReleased) cells.emplace_back(cell);
    }
    return cells;
}

// The first cell to use the touch ends the search. A beginning also requires the cell to be
// loaded.
bool ScrollList::offerTouchBegan(Point point) {
    return std::ranges::any_of(cellsNearCurrent(),
                               [&](auto& cell) { return cell->m_bLoaded && cell->touchBeganWithLocation(point); });
}

bool ScrollList::offerTouchMoved(Point point) {
    return std::ranges::any_of(cellsNearCurrent(), [&](auto& cell) { return cell->touchMovedWithLocation(point); });
}

// Asks the whole list, because the current index may have moved since the touch began.
bool ScrollList::offerTouchEnded(Point point) {
    return std::ranges::any_of(getItems(),
                               [&](auto& cell) { return !cell->m_bReleased && cell->touchEndedWithLocation(point); });
}

void ScrollList::cancelCellTouches() {
    for (const auto& cell : getItems()) {
        if (!cell->m_bReleased) cell->touchCancelled();
    }
}

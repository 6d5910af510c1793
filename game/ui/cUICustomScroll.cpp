#include "game/ui/cUICustomScroll.h"

#include "game/data/quest/QuestBook.h"
#include "game/screens/staff/UILicense.h"
#include "game/ui/UIClippingPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Less movement than this is still a tap.
constexpr float kTapTolerance = 4;
/// A flick carries this many percent of its last step, plus up to 99 more by chance.
constexpr int kFlickPercent = 400;
constexpr int kAlterFlickPercent = 600;
constexpr int kWhole = 100;
constexpr float kJumpSecondsPerPoint = 0.2f / 30;
/// Cells built beyond the column that is about to come into view.
constexpr int kCellsBuiltAhead = 3;

// Two screens have their list's touch area fixed here.
constexpr Point kTaskListOrigin{21, 234};
constexpr Rect kCharacterCreationArea{60, 100, 400, 100};

constexpr float kBarY = 10;
constexpr float kBubbleLift = 5;
constexpr float kBubbleTextY = 13;
constexpr TextStyle kBubbleText{10, {255, 108, 155}};

// The marks that tell of cells beyond an edge of the view. A cell hidden by less than the slack is only its margin.
constexpr const char* kMoreLeft = "CH_UI_Resources/Image_Common/list_more_left";
constexpr const char* kMoreRight = "CH_UI_Resources/Image_Common/list_more_right";
constexpr float kMoreSlack = 6;
constexpr float kMoreInset = 8;  // half the mark's width and a point
/// How far a row's last whole card may reach past its view, into the panel's margin, rather than leave a bare column.
constexpr float kReachPastTheView = 12;
/// Nearer than this to the row's left edge, a card stands at it.
constexpr float kStandsAtTheEdge = 0.5f;
constexpr int kMoreZ = 10;
// Under a mark, the card that the edge cuts fades out towards it, over no more than this, so that it reads as going
// on beyond the edge rather than as cut off.
constexpr const char* kVeilLeft = "CH_UI_Resources/Image_Common/list_veil_left";
constexpr const char* kVeilRight = "CH_UI_Resources/Image_Common/list_veil_right";
constexpr float kWidestVeil = 48;
constexpr int kVeilZ = kMoreZ - 1;

/// Stretches the veil over `width` from the edge at x, into the view (leftwards for the right edge's), and over the
/// height of the card it fades.
void spreadVeil(Node* veil, float x, float width, float low, float high) {
    veil->setVisible(width > 0 && high > low);
    if (!veil->isVisible()) return;
    const Size picture = veil->getContentSize();
    veil->setScaleX(width / picture.width);
    veil->setScaleY((high - low) / picture.height);
    veil->setPosition({x, (low + high) / 2});
}

/// From a cell's left edge to its right one: its step, or what its script draws where that is wider.
float widthOf(cUIScrollitem* cell) {
    const float step = static_cast<float>(cell->getItemWidth());
    return cell->getScript() ? std::max(step, cell->getScript()->size.width) : step;
}

Point topCentre(const Node* node, float lift) {
    return node ? Point(node->getContentSize().width / 2, node->getContentSize().height + lift) : Point();
}

}  // namespace

void cUISCroll::initScroll(Size view, int maxRange, bool large) {
    const std::string common = "CH_UI_Resources/Image_Common/";
    Node* back =
        addImage(this, large ? common + "scroll_back" : "Image_UI/phone/scroll_back_s", {view.width / 2, kBarY});
    Node* thumb = addImage(back, common + "scroll", {}, kAnchorBottomLeft);
    Node* bubble = addImage(thumb, common + "scroll_bubble", topCentre(thumb, kBubbleLift));
    m_label = addLabel(bubble, "0", kBubbleText, {topCentre(bubble, 0).x, kBubbleTextY});
    setMaxRange(maxRange);
}

void cUISCroll::setMaxRange(int maxRange) {
    m_max = std::max(maxRange, 0);
    setCurrentRange(m_current);
}

void cUISCroll::setCurrentRange(int range) {
    m_current = std::min(range, m_max);
    setText(m_label, IntToStr(m_current));
}

HorizontalList::HorizontalList(int width, int height, int scrollId, int flickPercent)
    : ScrollList(width, height), m_nScrollId(scrollId), m_flickPercent(flickPercent) {
    const Ref<Layer> content{m_pContent};
    m_pContent->removeFromParent(false);
    m_pShelf = make<UIClippingPanel>(Rect{{}, kWindowSize});
    m_pShelf->setAnchorPoint(kAnchorBottomLeft);
    m_pShelf->addChild(m_pContent);
    addChild(m_pShelf);
}

void HorizontalList::initColumns(int viewCount, int count, int rows, Rect touchArea, float tickSeconds) {
    m_nViewCount = viewCount;
    m_nRows = std::max(rows, 1);
    m_nPageCount = count / m_nRows;
    m_rcTouch = touchArea;
    initList(tickSeconds);
}

void HorizontalList::setUseSubScroll(bool, bool large) {
    discard(m_pScrollBar);
    m_pScrollBar = make<cUISCroll>();
    m_pScrollBar->initScroll(m_sizeView, lastColumnAtRest() - 1, large);
    addChild(m_pScrollBar);
}

void HorizontalList::setSubScrollVisible(bool visible) { setShown(m_pScrollBar, visible); }

void HorizontalList::resizeScroll(int count) {
    resetList();
    m_nPageCount = count / m_nRows;
    if (!m_pScrollBar) return;
    m_pScrollBar->setMaxRange(lastColumnAtRest() - 1);
    m_pScrollBar->setCurrentRange(0);
}

void HorizontalList::jumpToColumn(int column) {
    m_nCurrent = column;
    if (const Node* cell = getItemIdx(column * m_nRows)) m_pContent->setPositionX(-cell->getPosition().x);
}

void HorizontalList::onEnter() {
    ZamUtility::addTargetedDelegateSafely(this, touch_priority::horizontalList(ZamUtility::getGamePopupState()), true);
    ScrollList::onEnter();
}

// The shelf clips the cards; the marks beside them are drawn whole, though they may stand past the view's edge.
void HorizontalList::visit() {
    fitRow();
    if (m_moreMarks) placeMoreMarks();
    Layer::visit();
}

Rect HorizontalList::getVisibleArea() const {
    return m_drawnWindow.width > 0 ? m_drawnWindow : ScrollList::getVisibleArea();
}

// A row longer than its view shows only whole cards, from where its owner put the first: as many as fit, or one more
// where that one would reach past the view by no more than a margin's worth, and its far end is where the last card
// stands whole at the right of that window. A row that fits stands centred in its view, or at its left edge where the
// owner asked for that. Either way no card is cut at rest, and the marks stand beside the cards rather than over them.
void HorizontalList::fitRow() {
    // The view in the list's space. The clip stays where it is on the screen while a panel slides or grows in with
    // the list, so the view is only taken from it while nothing moves the list; until it has once been so, the row
    // is fitted to the list's own width and moves with its panel.
    const Rect view = ScrollList::getVisibleArea().intersection({{}, kWindowSize});
    const Point low = convertToNodeSpace(view.origin());
    const Point high = convertToNodeSpace({view.right(), view.top()});
    const Rect clipped{low, Size(high.x - low.x, high.y - low.y)};
    const auto moving = [this] {
        for (const Node* node = this; node; node = node->getParent()) {
            if (node->runningActionCount() > 0) return true;
        }
        return false;
    };
    const bool still = !moving();
    if (still) m_restingView = clipped;
    const Rect frame = m_restingView.width > 0 ? m_restingView : Rect{0, clipped.y, m_sizeView.width, clipped.height};
    m_frame = frame;
    if (m_itemList.empty() || !(frame.width > 0) || !std::isfinite(frame.width)) {
        m_pShelf->setPositionX(0);
        m_cardsWindow = m_drawnWindow = {};
        m_rowOverflows = false;
        m_fittedFor = {};
        m_pShelf->setClippingRect(view);
        return;
    }
    // The cards' left edges and right edges, column by column, and the narrowest gap between two columns. A card
    // whose script is wider than its step ends where the next column begins.
    const auto endOf = [this](std::size_t index) {
        const cUIScrollitem* cell = m_itemList[index];
        const float end = cell->getPosition().x + widthOf(m_itemList[index]);
        const cUIScrollitem* next = getItemIdx(static_cast<int>(index) + m_nRows);
        return next && next->getPosition().x > cell->getPosition().x ? std::min(end, next->getPosition().x) : end;
    };
    float first = std::numeric_limits<float>::max(), last = std::numeric_limits<float>::lowest();
    float gap = std::numeric_limits<float>::max();
    for (std::size_t index = 0; index < m_itemList.size(); ++index) {
        cUIScrollitem* cell = m_itemList[index];
        const float end = endOf(index);
        first = std::min(first, cell->getPosition().x);
        last = std::max(last, end);
        if (const cUIScrollitem* next = getItemIdx(static_cast<int>(index) + m_nRows)) {
            gap = std::min(gap, std::max(next->getPosition().x - end, 0.0f));
        }
    }
    if (gap == std::numeric_limits<float>::max()) gap = 0;

    // In the list's space: where the shelf stands, and the cards' window. A row that scrolls keeps the window it was
    // given when it was filled or its view changed, so that it does not change under a moving row.
    m_rowOverflows = last - first > frame.width + kMoreSlack;
    const RowKey key{getItemCount(), m_itemList.front().get(), frame.x, frame.width};
    if (!m_rowOverflows) {
        // A row longer than its view by less than the slack reaches a little past it at each side, and is seen whole.
        const bool fromTheLeft = m_rowFromTheLeft && last - first <= frame.width;
        m_shelfX = frame.x + (fromTheLeft ? 0 : (frame.width - (last - first)) / 2) - first;
        m_rowFrom = std::min(frame.x, m_shelfX + first);
        m_rowTo = std::max(frame.right(), m_shelfX + last);
    } else {
        // The last whole card may reach a little past the view, as long as the mark beside it stays on the screen.
        // A card whose pictures spill past its step counts only where all of them fit, and the window ends before the
        // first card that does not count. `shift` is where the content stands for the count.
        const float screenRight = convertToNodeSpace({kWindowSize.width, 0}).x;
        const float limit = std::min(frame.right() + kReachPastTheView, screenRight - 2 * kMoreInset - 2);
        const auto wholeCardsEnd = [&](float shift, float from) {
            float whole = std::numeric_limits<float>::lowest(), next = std::numeric_limits<float>::max();
            for (const auto& cell : m_itemList) {
                const float start = cell->getPosition().x + shift, end = start + widthOf(cell);
                if (start < from - kStandsAtTheEdge) continue;
                if (end <= limit || whole < from) {
                    whole = std::max(whole, end);
                } else {
                    next = std::min(next, start);
                }
            }
            return std::max(std::min(whole, next), from);
        };
        // The first card that the row's left edge does not cut, where the content stands now.
        const float offset = m_pContent->getPosition().x;
        int lead = -1;
        for (int index = 0; index < getItemCount(); ++index) {
            const float start = m_itemList[index]->getPosition().x + offset;
            if (start >= first - kMoreSlack && (lead < 0 || start < m_itemList[lead]->getPosition().x + offset)) {
                lead = index;
            }
        }
        const float leadStart = lead < 0 ? first : m_itemList[lead]->getPosition().x + offset;
        if (key != m_fittedFor || m_fittedMoving) {
            // Counted from that card where it stands a few points from the left edge, as a list that was made to
            // start at some column has it; from further in, as though it stood at the edge. The whole cards stand
            // centred in the room from there to the view's right edge.
            const bool nearTheEdge = std::abs(leadStart - first) <= kMoreSlack;
            const float from = nearTheEdge ? leadStart : first;
            const float whole = wholeCardsEnd(nearTheEdge ? offset : offset - (leadStart - first), from);
            m_shelfX = std::max(0.0f, (frame.right() - whole) / 2);
            m_rowFrom = m_shelfX + from;
            m_rowTo = m_shelfX + whole;
            m_fittedLead = lead;
        } else if (lead != m_fittedLead && std::abs(m_shelfX + leadStart - m_rowFrom) < kStandsAtTheEdge &&
                   !m_bAccelerating && !m_touchDown && m_pContent->runningActionCount() == 0) {
            // Cards of different widths fit the window differently at each column: once the row comes to rest with a
            // card at its left edge, the window's right end moves to the last whole card from there.
            m_rowTo = m_shelfX + wholeCardsEnd(offset, leadStart);
            m_fittedLead = lead;
        }
    }
    m_fittedFor = key;
    m_fittedMoving = !still;
    const float from = m_rowFrom, to = m_rowTo;
    m_pShelf->setPositionX(m_shelfX);

    // The cards' window, and what is drawn: that and half the gap at each side, for the cards' shadows.
    const auto onScreen = [this](float left, float right, const Rect& height) {
        const Point a = convertToWorldSpace({left, height.y});
        const Point b = convertToWorldSpace({right, height.top()});
        return Rect{a, Size(b.x - a.x, b.y - a.y)};
    };
    m_cardsWindow = onScreen(from, to, frame);
    m_drawnWindow = onScreen(from - gap / 2, to + gap / 2, frame).intersection({{}, kWindowSize});
    m_pShelf->setClippingRect(m_drawnWindow);
}

/// From a cell's origin, the height it covers: its script's scene, or else what its pictures cover; failing both,
/// `whole`.
std::pair<float, float> heightsOf(cUIScrollitem* cell, float whole) {
    if (cell->getScript()) return {0, cell->getScript()->size.height};
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (const auto& child : cell->getChildren()) {
        const Rect box = child->boundingBox();
        if (!child->isVisible() || box.height <= 0) continue;
        low = std::min(low, box.y);
        high = std::max(high, box.top());
    }
    return high > low ? std::pair(low, high) : std::pair(0.0f, whole);
}

// What is seen is the cards' window once the row is laid out, else the list's clip, cut by the window. Some lists
// place their first cells left of their own origin and clip further out, so the list's own area does not bound it.
Rect HorizontalList::seenArea() const {
    const Rect clip =
        m_cardsWindow.width > 0 ? m_cardsWindow : ScrollList::getVisibleArea().intersection({{}, kWindowSize});
    const Point low = m_pShelf->convertToNodeSpace(clip.origin());
    const Point high = m_pShelf->convertToNodeSpace({clip.right(), clip.top()});
    return {low, Size(high.x - low.x, high.y - low.y)};
}

void HorizontalList::placeMoreMarks() {
    if (!m_moreLeft) m_moreLeft = addImage(this, kMoreLeft, {}, kAnchorCenter, kMoreZ);
    if (!m_moreRight) m_moreRight = addImage(this, kMoreRight, {}, kAnchorCenter, kMoreZ);
    if (!m_veilLeft) m_veilLeft = addImage(this, kVeilLeft, {}, kAnchorLeft, kVeilZ);
    if (!m_veilRight) m_veilRight = addImage(this, kVeilRight, {}, kAnchorRight, kVeilZ);
    if (!m_moreLeft || !m_moreRight || !m_veilLeft || !m_veilRight) return;

    const Rect area = seenArea();
    const float left = area.x;
    const float right = area.right();
    const float middle = area.center().y;

    float first = std::numeric_limits<float>::max();
    float last = std::numeric_limits<float>::lowest();
    // How much shows of the cards that an edge cuts, and what they cover of the view's height: in a grid of several
    // rows the edge cuts a card in each row, and the veil fades them all.
    struct Cut {
        float width = 0, low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
        void add(float shown, float from, float to) {
            width = std::max(width, shown);
            low = std::min(low, from);
            high = std::max(high, to);
        }
    } atLeft, atRight;
    for (const auto& cell : m_itemList) {
        const Point at = m_pContent->getPosition() + cell->getPosition();
        const float end = at.x + widthOf(cell);
        first = std::min(first, at.x);
        last = std::max(last, end);
        const auto [foot, top] = heightsOf(cell.get(), area.height);
        const float low = std::max(at.y + foot, area.y);
        const float high = std::min(at.y + top, area.top());
        if (at.x < left - kMoreSlack && end > left + kMoreSlack) atLeft.add(std::min(end, right) - left, low, high);
        if (at.x < right - kMoreSlack && end > right + kMoreSlack) atRight.add(right - std::max(at.x, left), low, high);
    }
    const bool seen = right - left > 2 * kMoreInset && !m_itemList.empty();
    const bool moreLeft = seen && first < left - kMoreSlack;
    const bool moreRight = seen && last > right + kMoreSlack;
    m_moreLeft->setVisible(moreLeft);
    m_moreRight->setVisible(moreRight);
    // The marks stand beside the cards' window: in the middle of the free strip of the view there, or, where that is
    // too narrow, just outside the window.
    const float shelf = m_pShelf->getPosition().x;
    const float markLeft = shelf + left - std::max(kMoreInset + 1, (shelf + left - m_frame.x) / 2);
    const float markRight = shelf + right + std::max(kMoreInset + 1, (m_frame.right() - shelf - right) / 2);
    m_moreLeft->setPosition({markLeft, middle});
    m_moreRight->setPosition({markRight, middle});
    spreadVeil(m_veilLeft.get(), shelf + left, moreLeft ? std::min(atLeft.width, kWidestVeil) : 0, atLeft.low,
               atLeft.high);
    spreadVeil(m_veilRight.get(), shelf + right, moreRight ? std::min(atRight.width, kWidestVeil) : 0, atRight.low,
               atRight.high);
}

bool HorizontalList::ccTouchBegan(const Touch& touch) {
    if (!m_bEnable || !m_pScrollBar || ZamUtility::isNetworkLocked() ||
        ZamUtility::getGamePopupState() == GAME_POPUP_STATE::SystemMessage) {
        return false;
    }
    m_bDragging = false;
    m_fTouchBeganX = touch.location.x;
    if (offerTouchBegan(touch.location)) return true;
    if (!m_rcTouch.contains(touch.location)) return false;

    m_ptLastTouch = touch.location;
    m_bDragging = true;
    m_touchDown = true;
    finishAccelerator();
    return true;
}

void HorizontalList::ccTouchMoved(const Touch& touch) {
    if (!m_bEnable || !m_bScrollable || !scrolls()) return;
    if (QuestBook::getInstance()->HoldScrollForQuest(m_nScrollId)) return;
    if (std::abs(touch.location.x - m_fTouchBeganX) < kTapTolerance) return;

    if (!m_bDragging && offerTouchMoved(touch.location)) return;
    const float step = touch.location.x - std::exchange(m_ptLastTouch, touch.location).x;
    // A move along y alone keeps the last speed, so that a drag never ends as a tap on the cell under the finger.
    if (m_bDragging && step != 0 && std::abs(step) <= kLongestDragStep) {
        // The speed is zero from the touch's beginning to its first step: the drag takes the touch from the cells.
        if (std::exchange(m_fVelocity, step) == 0) cancelCellTouches();
        moveScroll(step);
    }
}

void HorizontalList::ccTouchEnded(const Touch& touch) {
    m_touchDown = false;
    if (!m_bEnable) return;
    // A list too short to scroll ignores the moves, but a finger that went across it has not tapped: lifting it over
    // another card must not fire that card.
    if (!scrolls() && std::abs(touch.location.x - m_fTouchBeganX) >= kTapTolerance) {
        cancelCellTouches();
        return;
    }
    if (m_bDragging && m_fVelocity != 0) {
        const int percent = m_flickPercent + Random::below(kWhole);
        startGlide(Motion::Released, std::abs(m_fVelocity) * percent / kWhole, m_fVelocity);
    } else {
        offerTouchEnded(touch.location);
    }
}

void HorizontalList::moveScroll(float step) {
    const float x = m_pContent->getPosition().x + step;
    m_pContent->setPositionX(x);
    if (m_itemList.empty()) return;

    const int column = x < 0 ? columnAt(-x) : 0;
    if (std::exchange(m_nCurrent, column) == column) return;
    if (column <= lastColumnAtRest()) columnChanged(step < 0);
    if (m_pScrollBar) m_pScrollBar->setCurrentRange(column);
}

void HorizontalList::advance() {
    constexpr Friction kInertia{0.9f, 1, 3};
    const float x = m_pContent->getPosition().x;
    const float end = m_itemList.empty() ? 0 : std::min(farEnd(), 0.0f);
    if (m_nAccelMode == Motion::Released) {
        if (m_fVelocity > 0 && x + m_fVelocity > 0) {
            startGlide(Motion::ToStart, std::abs(x), -x);
        } else if (m_fVelocity < 0 && x < end) {
            startGlide(Motion::ToEnd, end - x, 1);
        }
    }
    if (!glide(kInertia)) return;
    // The steps add up with rounding errors.
    if (m_nAccelMode != Motion::Released) m_pContent->setPositionX(m_nAccelMode == Motion::ToStart ? 0 : end);
    finishAccelerator();
}

void HorizontalList::finishAccelerator() {
    if (m_nAccelMode == Motion::ToStart) m_nCurrent = 0;
    if (m_nAccelMode == Motion::ToEnd) m_nCurrent = std::max(lastColumnAtRest(), 0);
    ScrollList::finishAccelerator();
}

cUICustomScroll* cUICustomScroll::addTo(Node* parent, Rect area, int viewCount, int rows, int scrollId) {
    auto* list = make<cUICustomScroll>(static_cast<int>(area.width), static_cast<int>(area.height), scrollId);
    list->initScroll(viewCount, 0, rows, area.origin());
    list->setPosition(area.origin());
    list->SetVisitPosition(area.x * kContentScale, area.y * kContentScale);
    list->setUseSubScroll(true, true);
    list->setSubScrollVisible(false);
    parent->addChild(list);
    return list;
}

cUICustomScroll::cUICustomScroll(int width, int height, int scrollId)
    : HorizontalList(width, height, scrollId, kFlickPercent) {
    if (ZamUtility::getGamePopupState() == GAME_POPUP_STATE::Task) m_sizeClip.width = m_sizeView.width;
}

cUICustomScroll::~cUICustomScroll() {
    logLine("cUICustomScroll::~cUICustomScroll() start");
    removeAllItems();
    logLine("cUICustomScroll::~cUICustomScroll() #1");
    logLine("cUICustomScroll::~cUICustomScroll() end");
}

bool cUICustomScroll::initScroll(int viewCount, int count, int rows, Point origin) {
    const GAME_POPUP_STATE state = ZamUtility::getGamePopupState();
    const Rect area{state == GAME_POPUP_STATE::Task ? kTaskListOrigin : origin, m_sizeView};
    // The tick is 1/60 s, which is every frame.
    initColumns(viewCount, count, rows, state == GAME_POPUP_STATE::CharacterCreation ? kCharacterCreationArea : area,
                0);
    return true;
}

void cUICustomScroll::resizeScroll(int count) {
    logLine(">> cUICustomScroll::resizeScroll() start");
    HorizontalList::resizeScroll(count);
    logLine("m_itemList->removeAllObjects()");
    logLine("m_itemList->count() = %d", getItemCount());
}

void cUICustomScroll::setMoveCurrentIndex(int column) {
    if (column >= 0 && column <= m_nPageCount) jumpToColumn(column);
}

int cUICustomScroll::columnAt(float offset) {
    const int width = m_itemList.front()->getItemWidth();
    return width > 0 ? static_cast<int>(offset) / width : 0;
}

// The far end puts the last cell's left edge a view's count of columns in from the list's left edge. Where the row
// has been fitted to whole cards, the far end is where the last of them stands whole at the window's right edge, so
// that the row ends as it began; otherwise, where the view is as wide as those columns or narrower, the last cell
// would stand partly or wholly past the right edge and never be seen whole, and the list goes on until the cell's
// right edge meets the edge of what is seen.
float cUICustomScroll::farEnd() {
    cUIScrollitem* last = m_itemList.back();
    const float lastWhole = seenArea().right() - last->getPosition().x - widthOf(last);
    if (rowFitted()) return lastWhole;
    const float columnsIn = m_nViewCount * last->getItemWidth() - last->getPosition().x;
    return std::min(columnsIn, lastWhole);
}

void cUICustomScroll::columnChanged(bool movingLeft) {
    const int first = (movingLeft ? m_nCurrent + m_nViewCount + 1 : m_nCurrent) * m_nRows;
    loadCells(first, first + m_nRows + (movingLeft ? kCellsBuiltAhead : 0));
}

void cUICustomScroll::moveScroll(float step) {
    if (ZamUtility::getGamePopupState() == GAME_POPUP_STATE::License) {
        if (auto* licences = ZamUtility::findScreen<UILicense>(GAME_POPUP_STATE::License)) licences->removeLineSprite();
    }
    HorizontalList::moveScroll(step);
}

UICustomAlterScroll::UICustomAlterScroll(int width, int height, int scrollId)
    : HorizontalList(width, height, scrollId, kAlterFlickPercent) {}

UICustomAlterScroll::~UICustomAlterScroll() {
    logLine("UICustomAlterScroll::~UICustomAlterScroll() start");
    removeAllItems();
    logLine("UICustomAlterScroll::~UICustomAlterScroll() #1");
    logLine("UICustomAlterScroll::~UICustomAlterScroll() end");
}

bool UICustomAlterScroll::initScroll(int viewCount, int count, int rows, Point origin) {
    initColumns(viewCount, count, rows, {origin, m_sizeView}, kSlowTick);
    return true;
}

void UICustomAlterScroll::setUseSubScroll(bool use, bool large) {
    if (use) HorizontalList::setUseSubScroll(use, large);
}

void UICustomAlterScroll::setMoveCurrentIndex(int column) {
    if (column < 0 || column >= m_nPageCount) return;
    jumpToColumn(column);
    loadCells(0, getItemCount());
}

void UICustomAlterScroll::setAniMoveCurrentIndex(int column) {
    const Node* cell = column < m_nPageCount ? getItemIdx(column * m_nRows) : nullptr;
    if (!cell) return;
    m_nCurrent = column;
    const Point from = m_pContent->getPosition();
    const Point to{-cell->getPosition().x, from.y};
    m_pContent->runAction(act::moveTo(std::abs(to.x - from.x) * kJumpSecondsPerPoint, to));
    loadCells(column, column + m_nViewCount + 1);
}

int UICustomAlterScroll::columnAt(float offset) {
    int rightEdge = 0;
    for (int index = 0; index < getItemCount(); ++index) {
        rightEdge += m_itemList[index]->getItemWidth();
        if (offset >= rightEdge) continue;
        logLine("%f, %d", offset, index);
        if (index > m_nCurrent) logLine("change");
        return index;
    }
    return m_nCurrent;
}

float UICustomAlterScroll::farEnd() {
    cUIScrollitem* last = m_itemList.back();
    return seenArea().right() - last->getPosition().x - last->getItemWidth();
}

void UICustomAlterScroll::columnChanged(bool movingLeft) {
    constexpr int kSpareColumns = 2;
    const int entering = movingLeft ? m_nCurrent + m_nViewCount : m_nCurrent;
    loadCells(entering * m_nRows, (entering + 1) * m_nRows);

    if (m_nCurrent <= 1 || (!movingLeft && m_nCurrent >= lastColumnAtRest() - kSpareColumns)) return;
    const int leaving = movingLeft ? m_nCurrent - 1 : m_nCurrent + m_nViewCount + kSpareColumns;
    unloadCells(leaving * m_nRows, (leaving + 1) * m_nRows);
}

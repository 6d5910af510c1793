// The horizontal lists: dragged, flicked with inertia, and building their cells as columns come into view.
//
//     m_list = cUICustomScroll::addTo(this, {20, 0, 590, 255}, 4);
//     m_list->resizeScroll(count);
//     for each item: cell->setPosition(...); cell->setCommand(this, &Shop::onSelect); m_list->addItem(cell);
#pragma once

#include "game/ui/ScrollList.h"

class UIClippingPanel;

/// The scroll bar, which shows the current column in a bubble. The current screens all hide it.
class cUISCroll : public cUICmdTarget {
public:
    void initScroll(Size view, int maxRange, bool large);
    void setMaxRange(int maxRange);
    void setCurrentRange(int range);

private:
    int m_current = 0;
    int m_max = 0;
    Label* m_label = nullptr;
};

class HorizontalList : public ScrollList {
public:
    /// `origin` is the lower-left corner, on the screen, of the area in which a drag can start.
    virtual bool initScroll(int viewCount, int count, int rows, Point origin) = 0;
    /// A list without a bar takes no touches.
    virtual void setUseSubScroll(bool use, bool large);
    void setSubScrollVisible(bool visible);
    /// A panel that draws its own arrow beside the list turns the list's marks of further cells off.
    void setMoreMarks(bool shown) { m_moreMarks = shown; }
    /// A row that fits its view stands centred in it, unless the list goes on from cards that stand to its left, as
    /// the friend list goes on from the player's own card: such a row begins at the view's left edge.
    void setRowFromTheLeft(bool fromTheLeft) { m_rowFromTheLeft = fromTheLeft; }
    /// Empties the list and prepares it for `count` cells.
    virtual void resizeScroll(int count);

    void onEnter() override;
    /// Also lays the row out in its view (see fitRow), marks each edge beyond which more cells lie, and fades out the
    /// card that such an edge cuts.
    void visit() override;
    /// The cards' window inside the view: whole cards only, between the marks.
    Rect getVisibleArea() const override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

protected:
    HorizontalList(int width, int height, int scrollId, int flickPercent);
    void initColumns(int viewCount, int count, int rows, Rect touchArea, float tickSeconds);
    void jumpToColumn(int column);
    int lastColumnAtRest() const { return m_nPageCount - m_nViewCount; }
    /// More cells than the view's count, or a row wider than its view: a view count too large for the view must not
    /// leave the last cells out of reach.
    bool scrolls() const { return getItemCount() > m_nViewCount || m_rowOverflows; }
    /// A row that scrolls and has been fitted to whole cards in its view.
    bool rowFitted() const { return m_rowOverflows && m_cardsWindow.width > 0; }
    /// What is seen of the cells, in the space of the layer that holds the moving content.
    Rect seenArea() const;

    /// The column at the view's left edge when the content has moved that far to the left.
    virtual int columnAt(float offset) = 0;
    /// Where the content stands at the far end.
    virtual float farEnd() = 0;
    virtual void columnChanged(bool movingLeft) = 0;
    void moveScroll(float step) override;
    void advance() override;
    void finishAccelerator() override;

    int m_nPageCount = 0;
    int m_nViewCount = 0;
    int m_nRows = 1;

private:
    void fitRow();
    void placeMoreMarks();

    int m_nScrollId;  // for the tutorial, which holds lists still
    int m_flickPercent;
    float m_fTouchBeganX = 0;
    cUISCroll* m_pScrollBar = nullptr;
    Weak<Node> m_moreLeft;
    Weak<Node> m_moreRight;
    Weak<Node> m_veilLeft;
    Weak<Node> m_veilRight;
    // Holds the moving content, shifted so that the row stands centred in the view, and clips it to the cards' window.
    UIClippingPanel* m_pShelf = nullptr;
    Rect m_cardsWindow;  // in window points; empty until the row is first laid out
    Rect m_drawnWindow;
    Rect m_frame;  // the view, in the list's space
    Rect m_restingView;
    // What the row was last fitted for: its cells and its view.
    struct RowKey {
        int count = 0;
        const void* front = nullptr;
        float x = 0, width = 0;
        bool operator==(const RowKey&) const = default;
    } m_fittedFor;
    float m_shelfX = 0, m_rowFrom = 0, m_rowTo = 0;  // in the list's space
    bool m_fittedMoving = false;  // the fit was made while the list moved, and is made again once it stands
    int m_fittedLead = -1;        // the card that stood at the row's left edge when the window was last fitted
    bool m_touchDown = false;     // a finger that began a drag on the list is still down
    bool m_rowOverflows = false;
    bool m_moreMarks = true;
    bool m_rowFromTheLeft = false;
};

/// For cells of one width.
class cUICustomScroll : public HorizontalList {
public:
    /// The whole usual set-up, for a parent that comes to rest at the window's origin: a list that fills `area`, is
    /// clipped to it and has a hidden bar.
    static cUICustomScroll* addTo(Node* parent, Rect area, int viewCount, int rows = 1, int scrollId = 0);

    cUICustomScroll(int width, int height, int scrollId = 0);
    ~cUICustomScroll() override;

    bool initScroll(int viewCount, int count, int rows, Point origin) override;
    void resizeScroll(int count) override;
    /// Jumps there without building any cell.
    void setMoveCurrentIndex(int column);

private:
    int columnAt(float offset) override;
    float farEnd() override;
    void columnChanged(bool movingLeft) override;
    void moveScroll(float step) override;
};

/// For cells of different widths. It also unloads the cells that have left the view.
class UICustomAlterScroll : public HorizontalList {
public:
    UICustomAlterScroll(int width, int height, int scrollId = 0);
    ~UICustomAlterScroll() override;

    bool initScroll(int viewCount, int count, int rows, Point origin) override;
    void setUseSubScroll(bool use, bool large) override;
    /// Jumps there and builds every cell.
    void setMoveCurrentIndex(int column);
    void setAniMoveCurrentIndex(int column);

private:
    int columnAt(float offset) override;
    float farEnd() override;
    void columnChanged(bool movingLeft) override;
};

// The horizontal lists: dragged, flicked with inertia, and building their cells as columns come into view.
//
//     m_list = cUICustomScroll::addTo(this, {20, 0, 590, 255}, 4);
//     m_list->resizeScroll(count);
//     for each item: cell->setPosition(...); cell->setCommand(this, &Shop::onSelect); m_list->addItem(cell);
#pragma once

#include "game/ui/ScrollList.h"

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
    /// Empties the list and prepares it for `count` cells.
    virtual void resizeScroll(int count);

    void onEnter() override;
    /// Also marks each edge beyond which more cells lie, and fades out the card that such an edge cuts.
    void visit() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

protected:
    HorizontalList(int width, int height, int scrollId, int flickPercent);
    void initColumns(int viewCount, int count, int rows, Rect touchArea, float tickSeconds);
    void jumpToColumn(int column);
    int lastColumnAtRest() const { return m_nPageCount - m_nViewCount; }
    /// What is seen of the list, in its own space.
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
    void placeMoreMarks();

    int m_nScrollId;  // for the tutorial, which holds lists still
    int m_flickPercent;
    float m_fTouchBeganX = 0;
    cUISCroll* m_pScrollBar = nullptr;
    Weak<Node> m_moreLeft;
    Weak<Node> m_moreRight;
    Weak<Node> m_veilLeft;
    Weak<Node> m_veilRight;
    bool m_moreMarks = true;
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

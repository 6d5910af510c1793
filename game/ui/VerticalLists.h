// The vertical lists. They follow the finger one to one, without inertia, and settle on a row. Row 0 is at the top:
// owners place row i at -i row heights, and the content moves up as the list scrolls.
#pragma once

#include "game/ui/ScrollList.h"

class VerticalList : public ScrollList {
public:
    void SetItemBoxHeight(float height) { m_fItemBoxHeight = height; }
    /// Jumps to a row without telling anyone.
    virtual void setItem(int index);

    void onEnter() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

protected:
    static constexpr Friction kFriction{39.0f / 40, 5, 5};

    /// Where the content stands between two rows, and so which way it settles.
    struct RowOffset {
        enum Zone { OnRow, JustPast, Before, Beyond, AlmostNext } zone = OnRow;
        int row = 0;
        int past = 0;  // points past that row
        int rest = 0;  // points left to the next
    };

    using ScrollList::ScrollList;
    void initRows(float rowHeight);
    float contentY() const { return m_pContent->getPosition().y; }
    RowOffset rowOffset() const;
    /// Where the content stands with the last cell's row at the top.
    float lastRowY(int cellsPerRow = 1) const;
    /// After a release at rest: starts the way back from beyond an end, or onto a row. False when already on one.
    bool updatePosition();
    void moveScroll(float step) override;
    /// The row that a release at rest has chosen.
    virtual void settlingOn(int) {}

    float m_fItemBoxHeight = 0;
};

/// Rows of equal cells that are built and unloaded as they pass through the view.
class RowList : public VerticalList {
public:
    /// The owner sets the row height again afterwards.
    void resetSize(int width, int height);
    void initLineScroll(int cellsPerRow) { m_nLineCols = std::max(cellsPerRow, 1); }
    void setItem(int index) override;
    /// The row that the list last settled on or was set to.
    int getSelectedRow() const { return m_selItemNum; }

protected:
    using VerticalList::VerticalList;
    /// Empties the list and prepares it for `count` cells.
    void resizeRows(int count);
    void moveScroll(float step) override;
    void advance() override;
    void settlingOn(int row) override { m_selItemNum = row; }
    /// Logs where a motion has ended.
    virtual void logSettled() const;

    int m_nLineCols = 1;
    int m_nEndLines = 0;
    int m_nPageCount = 0;
    int m_nViewCount = 0;
    int m_selItemNum = 0;
};

/// Its cells get no touches from it: they have buttons of their own.
class cUITextScroll : public RowList {
public:
    cUITextScroll(int width, int height) : RowList(width, height) {}
    ~cUITextScroll() override;

    bool initScroll(float lineHeight, int viewLines, int lines, int cols, int endLines = 0);
    /// Empties the list and prepares it for `count` cells.
    void resizeScroll(int count, bool = false);
};

/// Passes taps on to its cells.
class QmScroll : public RowList {
public:
    QmScroll(int width, int height) : RowList(width, height) {}
    ~QmScroll() override;

    bool initScroll(int visibleRows, int rows, int cellsPerRow, float rowHeight);
    /// Also moves the touch area there.
    void SetVisitPosition(float x, float y) override;
    /// Empties the list and prepares it for `count` cells.
    void resizeScroll(int count, bool = false);
    /// Unloads the cells and takes them out of the view, but keeps them: getItemIdx still finds them.
    void removeAllItems();

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    void moveScroll(float step) override;
    void logSettled() const override;
};

/// Always comes to rest with one cell aligned, and fires that cell's command. It clips to wherever it stands.
class cUIPickerScroll : public VerticalList {
public:
    cUIPickerScroll(int width, int height) : VerticalList(width, height) {}
    ~cUIPickerScroll() override;

    /// Only the first `itemCount` cells are ever notified.
    bool initScroll(int, int itemCount, float itemHeight);
    /// Empties the picker for `itemCount` new cells.
    void resizeScroll(int itemCount);
    void removeAllItems();
    void setItem(int index) override;
    void setItemOnCallFn(int index);

    void visit() override;
    void ccTouchMoved(const Touch& touch) override;

private:
    void advance() override;
    void finishAccelerator() override;
    void settlingOn(int row) override { m_nCurrent = row; }

    int m_nItemCount = 0;
    int m_nNotified = 0;
};

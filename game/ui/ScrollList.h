// What the five lists share: cells on a moving layer, clipped to the view, and a glide that covers a set distance.
#pragma once

#include "game/ui/cUIScrollitem.h"

#include <vector>

class ScrollList : public Layer {
public:
    ~ScrollList() override;

    /// The owner has placed the cell, in the moving layer's space.
    void addItem(cUIScrollitem* cell);
    /// Null outside the list.
    cUIScrollitem* getItemIdx(int index) const;
    int getItemCount() const { return static_cast<int>(m_itemList.size()); }
    /// -1 for a cell that is not in the list.
    int indexOfItem(const cUIScrollitem* cell) const;
    /// The cells that are Ts. A copy, so a cell's command may refill the list during the walk.
    template <class T = cUIScrollitem>
    std::vector<Ref<T>> getItems() const {
        std::vector<Ref<T>> cells;
        for (const auto& item : m_itemList) {
            if (T* cell = dynamic_cast<T*>(item.get())) cells.emplace_back(cell);
        }
        return cells;
    }
    /// Unloads the cells, takes them off the list and forgets them.
    void removeAllItems();
    /// The same without unloading them.
    void releaseAllItems();
    void setItemEnable(bool enabled);
    /// The callback is only kept.
    void loadItemFn(Callback callback) { m_loadItem = std::move(callback); }

    /// A disabled list takes no touches and stands still; one that is not scrollable still takes taps.
    bool getEnable() const { return m_bEnable; }
    void setEnable(bool enabled) { m_bEnable = enabled; }
    void setScrollable(bool scrollable) { m_bScrollable = scrollable; }
    /// The lower-left corner of what is drawn, in window pixels: twice the points.
    virtual void SetVisitPosition(float x, float y) { m_ptVisit = {x, y}; }
    /// Where a drag can start, in window points.
    void setTouchRect(Rect area) { m_rcTouch = area; }
    /// What is drawn of the cells, in window points.
    virtual Rect getVisibleArea() const { return Rect(m_ptVisit, m_sizeClip) * (1 / kContentScale); }
    Layer* getContentLayer() const { return m_pContent; }
    /// The first visible column or row.
    int getCurrentIndex() const { return m_nCurrent; }
    bool isMoving() const { return m_bAccelerating; }

    void onEnter() override;
    void visit() override;

protected:
    enum class Motion { Idle, Released, ToStart, ToEnd };
    /// A glide keeps `keep` of its speed each tick; once slower than `slowest`, it goes on at `floor`.
    struct Friction {
        float keep;
        float slowest;
        float floor;
    };

    /// A longer step between two events is a jump of the finger, not a drag.
    static constexpr float kLongestDragStep = 100;
    static constexpr float kSlowTick = 1.0f / 30;

    ScrollList(int width, int height);
    void initList(float tickSeconds);
    void setViewSize(int width, int height);
    /// Empties the list and puts it back at its start.
    void resetList();

    /// Moves the content along the list's direction.
    virtual void moveScroll(float step) = 0;
    /// One tick of a running motion.
    virtual void advance() = 0;
    virtual void finishAccelerator();
    /// Sets off over `distance`, at a tenth of it a tick; a negative direction goes left or down.
    void startGlide(Motion motion, float distance, float direction);
    /// Moves one tick further; true when that was the last step.
    bool glide(const Friction& friction);

    /// Unloads every cell and takes it off the moving layer, logging each; the list still holds them.
    void detachAllItems();
    /// For the lists' windows of built cells, which may reach past either end.
    void loadCells(int first, int end);
    void unloadCells(int first, int end);
    /// Offers a touch to the cells round the current one, or to all; true when one has used it.
    bool offerTouchBegan(Point point);
    bool offerTouchMoved(Point point);
    bool offerTouchEnded(Point point);
    /// Once a touch drags the list, the cells that heard it begin hear that it will not end as a tap on them.
    void cancelCellTouches();

    std::vector<Ref<cUIScrollitem>> m_itemList;
    Layer* m_pContent = nullptr;
    Size m_sizeView;
    Size m_sizeClip;  // in pixels
    Point m_ptVisit;
    Rect m_rcTouch;
    Point m_ptLastTouch;
    int m_nCurrent = 0;
    Motion m_nAccelMode = Motion::Idle;
    float m_fVelocity = 0;  // points a tick
    float m_distance = 0;
    float m_covered = 0;
    bool m_bEnable = true;
    bool m_bScrollable = true;
    bool m_bAccelerating = false;
    bool m_bDragging = false;

private:
    void updateAcceleration();
    std::vector<Ref<cUIScrollitem>> cellsNearCurrent() const;

    float m_tickSeconds = kSlowTick;
    Callback m_loadItem;
};

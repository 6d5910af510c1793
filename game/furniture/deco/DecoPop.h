// The decoration points of the map shown, and the bar that shows them in decoration mode.
#pragma once

#include "game/core/Engine.h"

#include <optional>
#include <vector>

class DecoPop;
class Furniture;
class UIAuxDecoPointBalloon;

// The top bar of decoration mode: points, gold, gems and hearts.
class DecoPopPointUI : public Layer {
public:
    bool init(DecoPop* owner);
    void setLabelGoldCash();
    void setDecoPopPointBubble(bool force, bool show);
    bool isOnPointBox(Point point) const;

private:
    DecoPop* m_owner = nullptr;
    Sprite* m_pointBox = nullptr;
    Label* m_points = nullptr;
    Label* m_gold = nullptr;
    Label* m_gems = nullptr;
    Label* m_hearts = nullptr;
    UIAuxDecoPointBalloon* m_bubble = nullptr;
};

// Counts the points of the furniture that stands in the rooms.
class DecoPopPoint : public Object {
public:
    DecoPopPoint();
    ~DecoPopPoint() override;

    bool init(DecoPop* owner);
    void showUI();
    void hideUI();
    // True when the touch hit the bar's point box.
    bool touchPopPointEnded(Point point);

    int getCurrentPoints() const { return m_currentPoints; }
    void setPopPointWithShopDeco();
    // A popularity icon has landed: recounts and tells the quest book.
    void addFurniturePopPoint(int points);
    // The layout changed: forgets the known paths and recounts.
    void updatePoint(bool onlyIfMoved);
    void setM_ClerkClothPopularPoint(int points);

    const std::vector<Ref<Furniture>>& getAllDecoFurnitures();
    void removeAllDecoFurnitures();

private:
    DecoPop* m_owner = nullptr;
    int m_currentPoints = 0;
    int m_clerkClothPopularPoint = 0;
    std::vector<Ref<Furniture>> m_decoFurnitures;
};

class DecoPop : public Object {
public:
    ~DecoPop() override;

    bool init();
    static int getPopPointMax();
    int getCurrentPopPoint() const { return m_point->getCurrentPoints(); }
    DecoPopPoint* getDecoPopPoint() const { return m_point.get(); }
    DecoPopPointUI* getDecoPopPointUI() const { return m_topBar.get(); }

    // Set whenever the points may have changed; the HUD clears it when it has redrawn its label.
    bool m_isLabelDirty = false;

private:
    Ref<DecoPopPoint> m_point;
    Ref<DecoPopPointUI> m_topBar;
};

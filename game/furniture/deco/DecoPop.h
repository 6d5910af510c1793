// The decoration points of the map shown, and the bar that shows them in decoration mode.
#pragma once

#include "game/core/Engine.h"
#include "game/core/Plist.h"
#include "game/core/TilePos.h"

#include <array>

#include <optional>
#include <vector>

class DecoPop;
class Furniture;
class UIAuxDecoPointBalloon;
class cZamSprite;

// The top bar of decoration mode: points, gold, gems and hearts.
class DecoPopPointUI : public Layer {
public:
    bool init(DecoPop* owner);
    void setLabelGoldCash();
    void setDecoPopPointBubble(bool force, bool show);
    bool isOnPointBox(Point point) const;

    // ---- The gauge panel, which is built hidden and which nothing shows yet

    Sprite* getInteriorPanel() const { return m_interiorPanel; }
    // The gauge shows the points against the level's maximum; the argument is not used.
    void UpdateDecoPointGauge(int);
    void setLabelPopularity();
    // The reward and ten times it, in the label slots i and i + 4, when those labels exist.
    void setRewardBubble(int index);
    void setReward() {}
    void runActionDecoPopIcon();
    void resetDecoPopPointBubble();

private:
    static constexpr int kRewardLabels = 8;

    void initInteriorPanel();

    DecoPop* m_owner = nullptr;
    Sprite* m_pointBox = nullptr;
    Label* m_points = nullptr;
    Label* m_gold = nullptr;
    Label* m_gems = nullptr;
    Label* m_hearts = nullptr;
    UIAuxDecoPointBalloon* m_bubble = nullptr;
    Sprite* m_interiorPanel = nullptr;
    Sprite* m_gaugeBack = nullptr;
    Sprite* m_gauge = nullptr;
    Size m_gaugeSize;
    Sprite* m_interiorIcon = nullptr;
    Label* m_commentLabel = nullptr;
    std::array<Label*, kRewardLabels> m_rewardLabels{};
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

    // The tiles up-left, up-right, down-left and down-right of the piece.
    static std::vector<TilePos> getArroundPoints(const Furniture& furniture);
    // The piece that was selected when the next copy of a bought item was made; nothing reads it yet.
    int getM_notInstalledSlctFurnId() const { return m_notInstalledSlctFurnId; }
    void setM_notInstalledSlctFurnId(int id) { m_notInstalledSlctFurnId = id; }

private:
    DecoPop* m_owner = nullptr;
    int m_currentPoints = 0;
    int m_clerkClothPopularPoint = 0;
    int m_notInstalledSlctFurnId = -1;
    std::vector<Ref<Furniture>> m_decoFurnitures;
};

class DecoPop : public Object {
public:
    ~DecoPop() override;

    bool init();
    static int getPopPointMax();
    // The popularity bonus of the player's level, from the bonus table; 0 past its end.
    static int getPopBonusMax();
    static int getRewardByPopPoint();
    // The points against the level's maximum, and the rate of the popularity drops that it earns.
    int getPopPointPercent() const;
    int getPopPointDropRate() const { return dropRateAt(getPopPointPercent()); }
    static int dropRateAt(int percent);
    // Reads the bonus table from the tuning values into the player record.
    static void savePlistDataToZamDataBase();
    // The tuning row that holds the key; null without one.
    static const PlistRow* getRecordFromDataTable(const std::string& key);
    int getCurrentPopPoint() const { return m_point->getCurrentPoints(); }
    DecoPopPoint* getDecoPopPoint() const { return m_point.get(); }
    DecoPopPointUI* getDecoPopPointUI() const { return m_topBar.get(); }

    // Set whenever the points may have changed; the HUD clears it when it has redrawn its label.
    bool m_isLabelDirty = false;

private:
    Ref<DecoPopPoint> m_point;
    Ref<DecoPopPointUI> m_topBar;
};

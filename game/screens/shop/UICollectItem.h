// The page of one collection: its points, drawn as a filling water tower, and six pieces of furniture to exchange
// them for. Arrows lead to the collections before and after it.
#pragma once

#include <array>
#include <vector>

#include "game/ui/UIBase.h"

struct CollectData;
class UICollectItemDP;

class UICollectItem : public UIBase {
public:
    static constexpr int kSlots = 6;

    explicit UICollectItem(int collectionId);

    // The collections on either side of it in the list; -1 where there is none.
    static std::pair<int, int> neighboursOf(int collectionId);
    // How tall the middle of the tower is drawn for the points.
    static float towerScale(int points);

    // Both after a reply has stored the new points.
    void loadBox();
    void resetloadWaterTower(int count);

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void loadWaterTower();
    void loadArrows();
    void loadTextComment();
    void initBanner();
    void onBtnControl(cUIButton* button);
    void onShare();
    void onStep(int collectionId);

    int m_id;
    const CollectData* m_record = nullptr;
    int m_previous = -1;
    int m_next = -1;
    int m_points = 0;
    bool m_busy = false;
    std::array<UICollectItemDP*, kSlots> m_boxes{};
    std::vector<Node*> m_tower;
    cUIButton* m_close = nullptr;
    cUIButton* m_share = nullptr;
    cUIButton* m_left = nullptr;
    cUIButton* m_right = nullptr;
    Label* m_pointsLabel = nullptr;
};

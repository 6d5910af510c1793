// The road of the salon's classes, on which the player's photo stands at the player's level.
// After a level-up the photo moves on, and closing the screen starts what the new level brings.
#pragma once

#include <optional>

#include "game/ui/UIBase.h"

class UICustomAlterScroll;
struct ShopClassData;

class UIShopClass : public UIBase {
public:
    explicit UIShopClass(bool afterLevelUp);

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void InitScrollView();
    void setDPList();
    void moveListBy(int cells);
    std::optional<Point> markPosition(int level) const;  // on the list's moving layer
    Node* setLevelMark(int level);

    bool upgradeShopClass(const ShopClassData& oldStep);
    void animateLevelMarkMove(const ShopClassData& oldStep);
    void animateLevelMarkEffect(Node* mark);
    void startNpcInfoPop();
    void followUpLevel() const;

    bool m_isLevelUp;
    int m_level;
    bool m_isUpgraded = false;  // the level-up has passed a picture of a finer salon
    bool m_markIsMoving = false;
    UICustomAlterScroll* m_list = nullptr;
    ZamSpriteTouch* m_close = nullptr;
};

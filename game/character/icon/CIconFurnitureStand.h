// The bubble with a sale stand's time left and takings, and the owner of all such bubbles.
#pragma once

#include "game/character/icon/IconList.h"
#include "game/data/Singleton.h"
#include "game/ui/UIBase.h"

class CFurnitureStand;

class CIconFurnitureStand : public UIBase {
public:
    explicit CIconFurnitureStand(CFurnitureStand* stand);
    ~CIconFurnitureStand() override;

    void createControl(UIResource* resource) override;
    void BackToGamePlay() override;

    CFurnitureStand* getStand() const;
    void placeAt(Point standPosition);
    void showIconFurnitureStand();  // for five seconds
    // The parameter has a default so that onTouchBalloon() can call this without a time.
    void hideIconFurnitureStand(float = 0);
    void changeVisiblility(Point standPosition);
    void onTouchBalloon() { hideIconFurnitureStand(); }
    void onTouchRewardGold();

private:
    void loopCheckTouched(float) override;
    void updateLeftTime(float);
    void writeLabels();
    void showParts(bool bubble, bool reward);
    bool hasTimeLeft() const;

    // Weak, so an icon does not keep its stand alive; expect null from it once the stand is gone.
    Weak<CFurnitureStand> m_stand;
    ZamSpriteTouch* m_bubble = nullptr;
    ZamSpriteTouch* m_reward = nullptr;
    Node* m_gold = nullptr;
    Label* m_timeLabel = nullptr;
    Label* m_rewardLabel = nullptr;
};

// Inherits IconList privately, so outside code can change the list only through the methods below.
// The list holds a Ref to each icon, which keeps a listed icon alive even when it has no parent.
class CIconFurnitureStandMng : public Singleton<CIconFurnitureStandMng>, IconList<CIconFurnitureStand> {
public:
    static CIconFurnitureStandMng* sharedMng() { return getInstance(); }

    void createIconFurnitureStand(CFurnitureStand* stand, Point point);
    CIconFurnitureStand* getIconWithTargetFurniture(const CFurnitureStand* stand) const;
    void removeIconFurnitureStand(const CFurnitureStand* stand);
    // The icon must not be null, because remove() calls through it. It may be destroyed by the
    // time this returns, so don't use the pointer afterwards.
    void removeIconFurnitureStand(CIconFurnitureStand* icon) { remove(icon); }
    // The list is already empty when the first icon leaves its parent.
    void removeAllIconFurnitureStand() { removeAll(); }
};

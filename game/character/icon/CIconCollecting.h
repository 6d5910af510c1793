// The coin bubble over finished work, and the owner of all such bubbles. A tap collects the work.
#pragma once

#include "engine/ProgressBar.h"
#include "game/character/icon/IconList.h"
#include "game/data/Singleton.h"
#include "game/ui/UIBase.h"

enum class IconCollectingType { Furniture, Clerk };

class CIconCollecting : public UIBase {
public:
    CIconCollecting(IconCollectingType type, Node* target, int gold, int exp, int clerkKey, int furnitureKey);

    void createControl(UIResource* resource) override;
    void onTouchBackground();
    void BackToGamePlay() override;  // pays out once the work holdings confirm the collection
    bool DoRunCollecting(int clerkKey);
    int getFurnitureKey() const { return m_furnitureKey; }

private:
    void loopCheckTouched(float) override;
    void checkAgain(float) { BackToGamePlay(); }
    bool collectFurniture();
    void collectClerk();
    void payOut(int gold, int exp);

    IconCollectingType m_type;
    Point m_targetPosition;
    int m_gold;
    int m_exp;
    int m_clerkKey;
    int m_furnitureKey;
    ZamSpriteTouch* m_back = nullptr;
    ProgressBar* m_progress = nullptr;
    bool m_touched = false;
    int m_retries = 0;
};

class CIconCollectingMng : public Singleton<CIconCollectingMng>, IconList<CIconCollecting> {
public:
    static CIconCollectingMng* sharedMng() { return getInstance(); }

    void createIconCollecting(IconCollectingType type, Node* target, int gold, int exp, int clerkKey, int furnitureKey);
    // These tap the icon for the player, and answer whether there was one.
    bool ActiveIconCollecting(int clerkKey);
    bool ActiveIconCollectingWithFurnitureKey(int furnitureKey);
    void removeIconCollecting(CIconCollecting* icon) { remove(icon); }
    void DeleteIconAll();
};

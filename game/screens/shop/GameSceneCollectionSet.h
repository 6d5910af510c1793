// The collection sets of one kind: the five things that the chosen set asks for, and the clerk that it earns.
#pragma once

#include <array>

#include "game/data/items/CollectionSetManager.h"
#include "game/ui/UIBase.h"

class CStorePicker;
class GameSceneCollectionSetDP;
class GameSceneTopAccumUI;
class cUIPickerScroll;

class GameSceneCollectionSet : public UIBase {
public:
    // With selectCurrent, it opens on the set that earns that clerk.
    GameSceneCollectionSet(int npcId, int type, bool selectCurrent);

    // The reward has been granted.
    void receiveCompleteMsg() { setDPList(); }
    void resetGoldCash();
    // Switches to the other kind, on the set that earns that clerk.
    void changeTabByOpenBtn(int npcId);
    static Point getPointCollectionDP(int slot);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;
    void BackToGamePlay() override;

private:
    void createSprite(const UIResource& resource);
    void InitPickerView(const CollectionSetData* wanted);
    void setDPList();
    void setRewardBoard();
    void setRewardCharacter();

    void onSelectScrollDP(CStorePicker* row);
    void onBtnList() { setShown(m_otherKind, m_otherKind && !m_otherKind->isVisible()); }
    void onBtnTab() { switchKind(nullptr); }
    void switchKind(const CollectionSetData* wanted);
    void onBtnRewardCheck() { openReward(false); }
    void onBtnRewardReceive() { openReward(true); }
    void openReward(bool receive);
    void onBtnX();

    eConditionType m_type;
    CollectionSetManager::List m_sets;
    const CollectionSetData* m_set = nullptr;

    cUIButton* m_close = nullptr;
    cUIButton* m_preview = nullptr;
    cUIButton* m_receive = nullptr;
    cUIButton* m_shownKind = nullptr;
    cUIButton* m_otherKind = nullptr;
    Sprite* m_furnitureBackground = nullptr;
    Sprite* m_clerkBackground = nullptr;
    Sprite* m_shadow = nullptr;
    Sprite* m_portrait = nullptr;
    Sprite* m_pickerFrame = nullptr;
    Sprite* m_pointer = nullptr;
    Sprite* m_completedFrame = nullptr;
    Label* m_name = nullptr;
    Label* m_bonus = nullptr;
    cUIPickerScroll* m_picker = nullptr;
    GameSceneTopAccumUI* m_currencies = nullptr;
    std::array<GameSceneCollectionSetDP*, kCollectionConditions> m_cells{};
};

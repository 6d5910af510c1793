// Greets the player at a new level with the furniture, the clerks and the room that it unlocks.
#pragma once

#include <vector>

#include "game/ui/UIBase.h"

struct FurnitureData;
struct NpcData;
struct RoomData;

class PopupLevelUpNew : public UIBase {
public:
    PopupLevelUpNew();

    void onBtnOk();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    void addDigit(const UIResource& place, int digit);
    void fillFurnitureSection();
    void fillClerkSection();
    void fillRoomSection();
    void finishDownloadFIconDP(Sprite& icon);
    void FurnitureRepeatAction();
    void setRemovable(float = 0);

    int m_level;
    GAME_POPUP_STATE m_stateBelow;
    std::vector<const FurnitureData*> m_furniture;
    std::vector<const NpcData*> m_clerks;  // none when more arrive than there is room for
    const RoomData* m_room = nullptr;
    std::vector<Ref<Sprite>> m_icons;
    std::size_t m_nextIcon = 0;
    bool m_removable = false;
    ZamSpriteTouch* m_ok = nullptr;
};

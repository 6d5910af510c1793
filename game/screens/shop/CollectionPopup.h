// What the two popups about a collection set share: the portrait of the clerk that it earns.
#pragma once

#include "game/ui/UIBase.h"

struct NpcData;

class CollectionPopup : public UIBasePopup {
public:
    virtual void onBtnConfirm() = 0;

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::SystemMessage, {m_confirm, m_reward}); }

protected:
    explicit CollectionPopup(const char* script);

    // Shows the clerk. For one that the catalogue lacks, the popup closes and this gives false.
    bool initCutScene(int npcId);
    // Also has the clerks fetched again, since the set may have added one.
    void closeFor(GAME_POPUP_STATE state);

    const NpcData* m_clerk = nullptr;
    cUIButton* m_confirm = nullptr;
    cUIButton* m_reward = nullptr;
    Sprite* m_titleFrame = nullptr;
    Sprite* m_textFrame = nullptr;

private:
    Sprite* m_cutScene = nullptr;
};

// A clerk's card: name, portrait and a few lines of introduction.
#pragma once

#include "game/ui/UIBase.h"

struct NpcData;

class PopupNpcInfo : public UIBase {
public:
    // `opener` is the popup state to return to.
    PopupNpcInfo(int npcId, GAME_POPUP_STATE opener);

    void BackToGamePlay() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void introduce(Node* nameplate);

    const NpcData* m_pNpcRecord;
    GAME_POPUP_STATE m_opener;
    ZamSpriteTouch* m_pBtnOk = nullptr;
};

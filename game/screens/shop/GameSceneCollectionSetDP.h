// One of the five things that a collection set asks for, with the way to get it.
#pragma once

#include "game/data/items/CollectionSetManager.h"
#include "game/ui/UIBase.h"

struct FurnitureData;
struct NpcData;

class GameSceneCollectionSetDP : public UIBase {
public:
    GameSceneCollectionSetDP(const CollectionSetData* set, int slot);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::CollectionSet, {m_open, m_buy}); }

private:
    void createBuyButton(const UIResource& resource);
    void onBtnOpen();
    void onBtnBuy();

    bool m_done;
    // One of the two, or neither when the catalogue lacks the id.
    const FurnitureData* m_piece = nullptr;
    const NpcData* m_clerk = nullptr;
    cUIButton* m_open = nullptr;
    cUIButton* m_buy = nullptr;
};

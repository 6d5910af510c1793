// Announces that a clerk or a piece of furniture has been upgraded, and by how much its rewards have grown.
// It sets its own popup state, and gives back the one it found.
#pragma once

#include "game/ui/UIBase.h"

#include <vector>

class PopupUpgradeComp : public UIBase {
public:
    /// For the piece with that key, after these materials were used up for it.
    static void announceFurniture(int furnitureKey, std::vector<int> materials);

    explicit PopupUpgradeComp(int clerkId);
    PopupUpgradeComp(int furnitureKey, std::vector<int> materials);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::UpgradeNotice, {m_ok}); }
    void BackToGamePlay() override;

private:
    void build(Sound sound);
    void initMent(const char* text, int bonusPercent);

    GAME_POPUP_STATE m_stateBelow = ZamUtility::getGamePopupState();
    bool m_forClerk = false;
    std::vector<int> m_usedMaterials;
    cUIButton* m_ok = nullptr;
    Sprite* m_pictureBox = nullptr;
    Sprite* m_textBox = nullptr;
};

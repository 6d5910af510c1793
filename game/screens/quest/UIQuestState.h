// The badge beside a quest icon: a bouncing "new" or "complete" mark, or for a few seconds the quest's progress.
#pragma once

#include <array>

#include "game/ui/UIBase.h"

enum class tUiQuestState { New = 0, InProgress = 1, Complete = 2 };

class UIQuestState : public UIBase {
public:
    explicit UIQuestState(int slot);

    void AddSprite(int unused);
    // Shows one badge beside the icon at that point. False when a picture is missing.
    bool setMoveAni(tUiQuestState state, Point icon, Point offset);
    // Shows the badge when that position of the column lies on the current page, or on the first page.
    void SetPosArrage(int position);
    void SetShiftArrage(int position);
    void SetVisibleAllIcon(bool visible);
    void stopAni();
    void removeArrow();

    void BackToGamePlay() override;

private:
    cZamSprite* partOf(tUiQuestState state) const { return m_parts[static_cast<int>(state)]; }
    void writeProgress();

    int m_slot;
    std::array<Ref<cZamSprite>, 3> m_parts;  // by state
    cZamSprite* m_shown = nullptr;
};

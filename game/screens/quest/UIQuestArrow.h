// The two arrows and the page number with which the column of quest icons is leafed through.
#pragma once

#include <vector>

#include "game/ui/UIBase.h"

class UIQuestArrow : public UIBase {
public:
    static inline UIQuestArrow* sInstance = nullptr;

    UIQuestArrow();
    ~UIQuestArrow() override;

    // Pages count from 0.
    void SetPageNum(int page);
    void onBtnArrowTop();
    void onBtnArrowDown();
    // Does nothing on a visit.
    void ShowQuestArrow();
    void HideQuestArrow() { VisibleQuestArrow(false); }
    void VisibleQuestArrow(bool visible);
    // Slides the control in, or out to the left.
    void questPageControlArrowMove(bool in);

    void loopCheckTouched(float) override { pollButtons({m_up, m_down}); }

private:
    struct Part {
        Node* node;
        Point home;
    };

    cUIButtonAction* addArrow(const char* name, Point position, float touchWidthShare, Handler handler);

    cUIButtonAction* m_up = nullptr;
    cUIButtonAction* m_down = nullptr;
    cZamSprite* m_pageImage = nullptr;
    std::vector<Part> m_parts;
    int m_page = 0;
};

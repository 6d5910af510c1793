// Today's notices, shown on the title screen from the last to the first. Closing the window starts the game.
#pragma once

#include "game/ui/UIBase.h"

class MenuSceneNotice : public UIBase {
public:
    MenuSceneNotice();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtons({m_next, m_previous, m_notToday, m_close}); }
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    struct Page {
        Node* picture;
        std::string url;
    };

    void showPage(int index, const char* counterFormat);
    void turnPage(int by);
    void onClose();
    int pageCount() const { return static_cast<int>(m_pages.size()); }

    cUIButtonAction* m_next = nullptr;
    cUIButtonAction* m_previous = nullptr;
    cUIButtonAction* m_notToday = nullptr;  // a check mark, hidden while it is off
    cUIButtonAction* m_close = nullptr;
    Label* m_counter = nullptr;
    Rect m_pictureArea{100, 78, 300, 188};
    std::vector<Page> m_pages;
    int m_index = 0;
};

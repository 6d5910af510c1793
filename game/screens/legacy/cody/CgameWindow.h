// The play window of the coordination game: a tab for each category, its items, and the clock.
#pragma once

#include "game/screens/legacy/cody/CodyWindow.h"

#include <vector>

/// The box of one item on offer.
class CodiGameDP : public Object {
public:
    void initDP(Node* parent, Point position, int licenseNumber);
    bool touchEndedWithLocation(Point point) const { return ZamUtility::PtInRectToSpace(m_box, point); }
    void setPicked(bool picked);
    void RemoveSprite() { discard(m_box); }

private:
    // Weak, because the parent node keeps the sprite; RemoveSprite() has to be called to take it
    // off the screen.
    Weak<Sprite> m_box;
};

class CgameWindow : public CodyWindow {
public:
    CgameWindow() : CodyWindow(GAME_POPUP_STATE::CodyGamePlay) {}

    void showWindow() override;
    void touchEndedWithLocation(Point point) override;

private:
    struct Tab {
        // Visible on the chosen tab only, while the name shows on all of them.
        Sprite* picture;
        Label* name;
    };

    void addTabs();
    void showCategory(int position);
    void setIcons();
    const SmainVars::Items& itemsOnOffer() const;
    void markPicks();
    void startTimer();
    void tickTimer();
    void drawTimer();
    void showNextNotice();

    Sprite* m_finish = nullptr;
    Sprite* m_close = nullptr;
    std::vector<Tab> m_tabs;
    // Cell i belongs to itemsOnOffer()[i]; both change together in setIcons().
    std::vector<Ref<CodiGameDP>> m_cells;
    // A position in vars().getCategories(), not the value of a CodyCategory.
    int m_category = 0;

    Sprite* m_timeGauge = nullptr;
    Node* m_timeDigits = nullptr;
    // Seconds left; it stays 0 in a game without a time limit.
    float m_remaining = 0;
    Label* m_notice = nullptr;
    int m_noticeIndex = 0;
};

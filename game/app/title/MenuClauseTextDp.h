// A cell of text on a plain picture, for the terms window's list.
#pragma once

#include "game/ui/cUIScrollitem.h"

// Touches count only on the picture, so a cell without one ignores them. The list gets a fixed
// width, whatever getDpContentSize says.
class MenuClauseTextDp : public cUIScrollitem {
public:
    MenuClauseTextDp() = default;

    void initDPBox(const std::string* text, Point point);
    void initVariables();
    void onBtnAction(Object* sender = nullptr);
    void setVisible(bool visible) override;
    Size getDpContentSize() const;

    int getItemWidth() override { return kWidth; }
    bool touchEndedWithLocation(Point point) override;
    void loadSprite() override;
    void removeSprites() override;
    void loopCheckTouched(float) override {}

private:
    static constexpr int kWidth = 124;

    // True once loadSprite has run, even if m_picture stayed null.
    bool m_loaded = false;
    Sprite* m_picture = nullptr;
    Sprite* m_second = nullptr;
    int m_first = 0;
    Label* m_label = nullptr;
    int m_last = 0;
};

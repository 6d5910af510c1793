// One form of a clerk in the strip along the top of the task panel.
#pragma once

#include "game/ui/cUIScrollitem.h"

struct InvenNpcInfo;
struct NpcData;

class UITaskNpcDP : public cUIScrollitem {
public:
    explicit UITaskNpcDP(const NpcData& clerk);

    const NpcData& clerk() const { return m_clerk; }
    void onBtnOpen();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;
    int getItemWidth() override { return static_cast<int>(getContentSize().width); }
    int getItemHeight() override { return static_cast<int>(getContentSize().height); }
    bool touchEndedWithLocation(Point point) override;
    void loadSprite() override;

private:
    int bonusPercent() const;

    // Held by reference, so the record must outlive this item.
    const NpcData& m_clerk;
    // Null when the player does not own the form. It is not looked up again, so a form gained
    // later needs a new item to show as owned.
    const InvenNpcInfo* m_owned;
    Weak<Node> m_background;
    // Stays empty for an owned form.
    Weak<ZamSpriteTouch> m_open;
};

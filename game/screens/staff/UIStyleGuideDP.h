// One licence of a licence set in the style guide: its picture, greyed unless it is in service, and a hint.
#pragma once

#include "game/ui/cUIScrollitem.h"

struct LicenseData;
struct LicenseSetData;

class UIStyleGuideDP : public cUIScrollitem {
public:
    void initDPBox(const LicenseSetData* set, Point position, int index);
    void touchState(bool blocked) { m_touchBlocked = blocked; }

    void showBubble();  // for two seconds
    void hideBubble(float = 0);
    void onSelectBox() { showBubble(); }
    void onSelectGetLicense() { onCallFn(); }
    static void onSelectYes();

    void createControl(UIResource* resource) override;
    void loadSprite() override;
    bool ccTouchBegan(const Touch& touch) override;
    bool touchEndedWithLocation(Point point) override { return fireIfInside(m_box, point); }

private:
    void initIconLicense();
    void initBubble();

    const LicenseData* m_license = nullptr;
    bool m_touchBlocked = false;
    Weak<Node> m_box;
    Weak<Node> m_bubble;
};

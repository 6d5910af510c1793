// The terms window of the title screen. The platform shows the text of the terms; the player ticks both boxes to
// agree, once on each device, and the title goes on to its tap text.
#pragma once

#include "game/ui/cUIScrollitem.h"

class cUITextScroll;

class MenuSceneClause : public UIBase {
public:
    MenuSceneClause();
    ~MenuSceneClause() override;

    // Builds a list with one text cell. Nothing calls it: the platform's page shows the terms.
    void InitPickerView(bool);
    // The command of both boxes and of the text cell.
    void moveItem(Object* sender);
    void onBtnX();
    bool isTicked(bool right) const;

    void createControl(UIResource* resource) override;
    bool load(const std::string& path = {}) override { return UIBase::load(path); }
    void loopCheckTouched(float) override;
    void BackToGamePlay() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(const Touch&) override { return false; }
    void ccTouchMoved(const Touch&) override {}
    void ccTouchEnded(const Touch&) override {}

private:
    // Leaves for the tap text.
    void finish();

    cUITextScroll* m_list = nullptr;
    cUIButtonAction* m_rightMark = nullptr;
    cUIButtonAction* m_leftMark = nullptr;
    bool m_agreed = false;
};

// The last six visitors of the player's home. A tap on one opens their profile.
#pragma once

#include "game/screens/social/ProfileType.h"
#include "game/ui/UIBase.h"

class PopupRecentVisitor : public UIBase {
public:
    PopupRecentVisitor();
    void onClose();
    void onSelectProfile_Callback(PROFILE_TYPE whose);

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::RecentVisitors, m_buttons); }

private:
    void setVisitorList();
    void onSelectProfile(Node* button);

    std::vector<ZamSpriteTouch*> m_buttons;
};

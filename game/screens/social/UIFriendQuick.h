// The strip shown during a visit: the friends before and after the host, each one tap away.
#pragma once

#include "game/core/Property.h"
#include "game/net/friends/tFriendInfo.h"
#include "game/ui/UIBase.h"

class UIFriendQuickDP : public UIBase {
public:
    explicit UIFriendQuickDP(tFriendInfo info) : m_info(std::move(info)) {}
    /// Slot 0 is the left one.
    void initDPBox(int slot, Point position);
    void loadSprite();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void addThumb(const UIResource& place);
    /// The id of the one mark that says what is left to do there; empty for nothing.
    std::string taskMark() const;
    void onBtnMainBox();

    tFriendInfo m_info;
    int m_slot = -1;
    cUIButton* m_button = nullptr;
};

class UIFriendQuick : public UIBase {
public:
    UIFriendQuick();
    void ShowFriendQuick();
    void Move_DPList() { setDPList_Direct(); }
    void createControl(UIResource* resource) override;

    /// The slot of the card that was tapped last.
    PROPERTY(int, Direction, -1);

private:
    struct Side {
        Point place;
        cZamSprite* arrow = nullptr;
        UIFriendQuickDP* card = nullptr;
    };

    void setDPList_Direct();

    std::array<Side, 2> m_sides;
};

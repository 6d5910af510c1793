// The friend list along the bottom of the screen. It has no popup state of its own.
#pragma once

#include "game/net/friends/cFriendManager.h"
#include "game/ui/UIBase.h"

class cUICustomScroll;
class UIFriendListDP;
class UITabControl;

// While friendListWindow() finds this list, UIFriendShop keeps its own buttons hidden, and
// UIFriendSortMenu hands its choice back through the same lookup.
class UIFriendList : public UIBase {
public:
    // The values start at 1, so a value-initialised ProfileOf names neither of the two.
    enum class ProfileOf { Player = 1, Stranger = 2 };

    UIFriendList();

    void resetDPList() { setDPList(FriendSort::Last); }
    void setDPList(FriendSort sortKind);
    void onAddedFriends(bool hasAny);

    void onBtnProfile_Callback(ProfileOf whose);
    /// The profile that was asked for has been closed, or will not come.
    void endProfileWait();
    void resetMyProfilePic(Texture* photo);
    void setVisibleNewIcon(bool visible);
    void setM_bonusBubble(bool open) { m_bonusBubble = open; }

    // The choices of the sort menu.
    void onFriendEdit_Sort(FriendSort sortKind);
    // Reached from the one choice of the sort menu that carries no order. The menu has closed
    // itself and called setControlEnable(true) before this runs.
    void onFriendEdit_Delete();

    void BackToGamePlay() override;
    // UIFriendSortMenu passes true each time it closes, whether or not something was chosen.
    void setControlEnable(bool enabled) override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    enum class Tab { All, Favorites, Requests, Ranking };

    void addOwnPhoto(const UIResource& frame);
    void addProfileButton(const UIResource& resource);
    void addGuestBookAlarm(const UIResource& resource);
    cFriendManager::FriendList friendsOnTab(FriendSort sortKind) const;
    // What a tap on a card does depends on whether its delete mark is visible, which
    // UIFriendListDP::setFriendDpEdit() switches: with the mark it asks about deleting the friend,
    // without it the tap leads to a visit or a profile.
    void setFriendEdit(bool deleting);
    void closeTooltips();

    void onSelectTab();
    void onSelectDP(UIFriendListDP* card);
    void onBtnClose();
    void onBtnProfile();
    void onBtnAddFriend();
    void onBtnBonus();
    void onBtnCode();
    void onBtnInfo();
    void onFriendEdit();

    Ref<UITabControl> m_tabs;
    cUICustomScroll* m_list = nullptr;
    cZamSprite* m_photo = nullptr;
    cZamSprite* m_help = nullptr;
    cZamSprite* m_guestBookAlarm = nullptr;
    cUIButton* m_close = nullptr;
    cUIButton* m_rewards = nullptr;
    cUIButton* m_sort = nullptr;
    cUIButton* m_code = nullptr;
    cUIButton* m_add = nullptr;
    cUIButton* m_profile = nullptr;
    cUIButton* m_info = nullptr;
    Point m_sortMenuPosition;
    Tab m_tab = Tab::All;
    bool m_awaitsProfile = false;
    bool m_deleting = false;
    bool m_bonusBubble = false;
};

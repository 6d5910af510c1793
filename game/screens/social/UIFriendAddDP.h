// The rows of the add-friend window: a messenger friend with one action, and a player found by nickname.
#pragma once

#include "game/net/friends/tFriendInfo.h"
#include "game/ui/cUIScrollitem.h"

/// What the add-friend window lists.
enum class tTabItem { Invite, Search, CollectRequest, CatSearchHelp };
/// A row's action. Asking for help counts as Add, and asking someone who does not play for an item as Invite.
enum class FriendAddBoxKind { Add = 0, Invite = 2, Request = 3 };

class UIFriendAddDP : public cUIScrollitem {
public:
    UIFriendAddDP(tFriendInfo* info, FriendAddBoxKind box, tTabItem kind);

    const tFriendInfo& record() const { return *m_info; }
    /// Gives the row its disabled look for good.
    void setTextureBtn(bool wasMessaged);

    void loadSprite() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    bool startsActive() const;
    cUIButton* addActionButton(const UIResource& resource, bool isActiveLook);
    void dressRequestButton(cUIButton& button, Color color) const;
    void showLook();

    void onBtnAddFriend();
    void askToSendMessage();
    void openMessage();
    void OnNoInvitePopup();

    tFriendInfo* m_info;
    FriendAddBoxKind m_box;
    tTabItem m_kind;
    bool m_active;
    Weak<cUIButton> m_button;
    Weak<cUIButton> m_disabledLook;
};

class UIFriendFindDp : public cUIScrollitem {
public:
    explicit UIFriendFindDp(tFriendInfo info) : m_info(std::move(info)) { startPolling(); }

    void loadSprite() override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void onBtnAddFriend();

    tFriendInfo m_info;  // a copy, since the next search frees the results
    bool m_active = true;
    Weak<cUIButton> m_add;
};

// The window in which friends are invited and searched for. It also picks the friends to ask for a collect item or
// for help with a lost cat.
#pragma once

#include "game/core/Property.h"
#include "game/screens/social/UIFriendAddDP.h"

class cUITextScroll;
class LinkNotice;
class UITabControl;

class UIFriendAdd : public UIBase {
public:
    /// For a request and for help the tabs are locked.
    static UIFriendAdd* open(tTabItem kind);
    explicit UIFriendAdd(tTabItem kind);

    tTabItem getTabSeletItem() const { return m_kind; }
    void setLockTap(bool enabled);
    void resetDPList();
    void resetAddFriendCount();
    void setViewAddRewardPopup(int kind, int id, int amount);
    void setM_bonusBubble(bool open) { m_bonusBubble = open; }

    void onBtnFind(bool isFound);
    /// Shows the search hint for the platform's alert of that number.
    void ClearMessage(int kind);

    void onSelectDP(UIFriendAddDP* row);
    /// Null before a row has been pressed, and once the list has been rebuilt.
    UIFriendAddDP* selectedRow() const { return m_selectedRow; }

    void LinkSocialPlatformPopup(const std::string& nickname, const std::string& note, int level);

    void BackToGamePlay() override;
    void setControlEnable(bool enabled) override;
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

    /// Whether the window waits for the platform's login.
    PROPERTY(bool, m_netState, false);

private:
    void addLabels();
    void addPlatformLogin();
    void InitScrollView();
    void setDPList();
    void addRow(cUIScrollitem* row);
    void addMessengerRow(tFriendInfo* info);

    void onSelectTab();
    void showInviteTab();
    void showSearchTab();
    void onBtnClose();
    void onBtnSendFind();
    void onBtnkeyboard();
    void onBtnBonus();
    void onSocialPlatformConfirm();
    void onSocialPlatformCancel();

    tTabItem m_kind;
    GAME_POPUP_STATE m_stateBelow = stateBelow(GAME_POPUP_STATE::FriendAdd);
    Ref<UITabControl> m_tabs;
    cUITextScroll* m_list = nullptr;
    Weak<UIFriendAddDP> m_selectedRow;
    LinkNotice* m_linkNotice = nullptr;
    Node* m_inviteLabels = nullptr;
    Label* m_invitationsLeft = nullptr;
    Label* m_hint = nullptr;
    Label* m_description = nullptr;
    cZamSprite* m_textBox = nullptr;
    cZamSprite* m_loginPicture = nullptr;
    cUIButton* m_login = nullptr;
    cUIButton* m_bonus = nullptr;
    cUIButton* m_close = nullptr;
    cUIButton* m_find = nullptr;
    cUIButton* m_keyboard = nullptr;
    bool m_tabsEnabled = true;
    bool m_bonusBubble = false;
};

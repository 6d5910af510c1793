// A player's guest book, and one of its messages.
#pragma once

#include "game/net/friends/tFriendInfo.h"
#include "game/ui/cUIScrollitem.h"

// Declares the popup that lists one player's guest book and the scroll row that shows a single
// message. The popup holds the list, each row one entry. Both carry the owner's user id, and a row
// is told when it is built whether its message may be deleted.
class QmScroll;

enum class GUESTBOOK_TYPE { Own, Other };

class QmPopupGuestBook : public UIBase {
public:
    static void open(int ownerUserId);
    QmPopupGuestBook(GUESTBOOK_TYPE type, int ownerUserId);

    /// Asks for the messages; the reply calls createScroll.
    void requestPage();
    void createScroll();

    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override { pollButtonsIn(GAME_POPUP_STATE::GuestBook, {m_write, m_close, m_profile}); }

private:
    void backFromGuestBook();
    void onBtnCancel();
    void onBtnProfile();
    void onBtnEdit();

    GUESTBOOK_TYPE m_type;
    int m_owner;
    // Fixed when the popup is built, so it records the state the guest book was opened over.
    GAME_POPUP_STATE m_stateBelow = stateBelow(GAME_POPUP_STATE::GuestBook);
    QmScroll* m_list = nullptr;
    cUIButton* m_write = nullptr;
    cUIButton* m_close = nullptr;
    cUIButton* m_profile = nullptr;
};

class QmPopupGuestBookDP : public cUIScrollitem {
public:
    // Also the height that getItemHeight reports for each row.
    static constexpr int kRowStep = 75;

    QmPopupGuestBookDP(GUEST_BOOK_FILE entry, int ownerUserId, bool mayDelete);

    void loadSprite() override;
    int getItemHeight() override { return kRowStep; }
    void createControl(UIResource* resource) override;
    void loopCheckTouched(float) override;

private:
    void onBtnDelete();
    void onBtnDeleteOK();

    GUEST_BOOK_FILE m_entry;
    int m_owner;
    bool m_mayDelete;
    Weak<cUIButton> m_delete;
};

/*
 * Runs the popup for writing into a guest book. The constructor loads the panel and opens the
 * keyboard, and createControl picks up the buttons. Both sending and cancelling end in
 * backFromGuestBookEdit, which brings the owner's guest book back.
 */
#include "game/screens/social/QmPopupGuestBookEdit.h"

#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/screens/social/QmPopupGuestBook.h"
#include "game/screens/social/SocialWidgets.h"

constexpr TextStyle kSecretText{11, {253, 255, 110}};
constexpr Point kSecretCaption{40, 7};

QmPopupGuestBookEdit::QmPopupGuestBookEdit(int ownerUserId) : m_owner(ownerUserId) {
    takePanelTouches(PanelTouches::Swallow);
    loadCentered("UI_Resources/Xml/pop_guest_book_write.xml");
    // With the edit step already at the guest book, the keyboard is not asked for a second time.
    if (platform().getEditStep() == eEDIT_STEP_GUEST_BOOK) return;
    platform().setEditStep(eEDIT_STEP_GUEST_BOOK);
    platform().OpenKeyBoardGuestBook();
}

bool QmPopupGuestBookEdit::mayBeSecret() const {
    const tFriendInfo* owner = friends().GetFriendInfoByUserID(m_owner);
    // An owner missing from the friend list gives null and so no secret button, except in the
    // player's own book.
    return m_owner == playerRecord().m_userID || (owner && owner->nBycrossFriend == 1);
}

void QmPopupGuestBookEdit::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "img_bg") addSprite(*resource);
    if (id == "btn_ok") m_send = addButton(*resource, &QmPopupGuestBookEdit::onBtnSend);
    if (id == "btn_cancle") m_cancel = addButton(*resource, &QmPopupGuestBookEdit::onBtnCancel);
    if (id == "img_check") setShown(m_check = addSprite(*resource), false);
    if (id == "img_bg_check" && mayBeSecret()) {
        m_secretToggle = addPlainButton(*resource, "秘密訊息", kSecretText, &QmPopupGuestBookEdit::onBtnSecret);
        m_secretToggle->setLabelPosition(kSecretCaption);
    }
}

void QmPopupGuestBookEdit::onBtnSecret() {
    playEffect(Sound::Tap);
    m_isSecret = !m_isSecret;
    setShown(m_check, m_isSecret);
}

void QmPopupGuestBookEdit::onBtnSend() {
    playEffect(Sound::Tap);
    // The send call takes no arguments, so the owner and the secret flag have to be in the record
    // first.
    socialRecord().setGuestBookSendId(m_owner);
    socialRecord().setGuestBookKey(m_isSecret);
    platform().SendGuestBookMessage();
    backFromGuestBookEdit();
}

void QmPopupGuestBookEdit::onBtnCancel() {
    playEffect(Sound::Close);
    socialRecord().setGuestBookMent("");
    backFromGuestBookEdit();
}

void QmPopupGuestBookEdit::backFromGuestBookEdit() {
    // Left at the guest book step, the next popup's constructor would return before opening the
    // keyboard.
    platform().setEditStep(eEDIT_STEP_NONE);
    platform().CloseKeyBoard();
    BackToGamePlay();
    closeTo(m_stateBelow);
    QmPopupGuestBook::open(m_owner);
}

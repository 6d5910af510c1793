/*
 * Shows one player's guest book as a scrolling list and leads on to writing an entry or to a
 * profile. The constructor builds the empty list and requests the first page; createScroll then
 * makes a row for each entry held by the friend manager. Each row loads its own layout, polls its
 * own delete button and asks before it sends a deletion. The owner's user id runs through the
 * whole path: it selects the book, and goes along with page requests, deletions and the editor.
 */
#include "game/screens/social/QmPopupGuestBook.h"

#include "game/screens/social/PopupCleverQm.h"
#include "game/screens/social/QmPopupGuestBookEdit.h"
#include "game/screens/social/QmPopupProfile.h"
#include "game/screens/social/SocialWidgets.h"
#include "game/ui/VerticalLists.h"

namespace {

using State = GAME_POPUP_STATE;

constexpr int kFirstPage = 1;
constexpr int kListWidth = 280, kListHeight = 170;
constexpr Point kListClipCorner{450, 170};  // pixels
constexpr Point kTopRow{70, 130};
constexpr Point kProfileCaption{19, 15};
/// A row can be deleted while it stands between these heights.
constexpr float kLowestLiveRow = 30, kHighestLiveRow = 190;

constexpr Color kMessageColor{94, 23, 15};
constexpr Point kWriterPosition{82, 55.5}, kMessagePosition{120, 27.5}, kDatePosition{185, 3}, kSecretPosition{35, 7};
constexpr TextStyle kMessageText{.size = 6, .color = kMessageColor, .box = {135, 32}};
constexpr TextStyle kSecretText{5, {253, 255, 108}};

}  // namespace

// The book counts as the player's own by user id alone, and that type later decides about
// deleting, the new mark and the profile that is opened.
void QmPopupGuestBook::open(int ownerUserId) {
    const GUESTBOOK_TYPE type = ownerUserId == playerRecord().m_userID ? GUESTBOOK_TYPE::Own : GUESTBOOK_TYPE::Other;
    openScreen<QmPopupGuestBook>(State::GuestBook, zorder::kPopup, Entrance::None, type, ownerUserId);
}

QmPopupGuestBook::QmPopupGuestBook(GUESTBOOK_TYPE type, int ownerUserId) : m_type(type), m_owner(ownerUserId) {
    takePanelTouches(PanelTouches::Swallow);
    loadCentered("UI_Resources/Xml/pop_guest_book.xml");
    m_list = make<QmScroll>(kListWidth, kListHeight);
    m_list->initScroll(1, 0, 1, QmPopupGuestBookDP::kRowStep);
    m_list->SetVisitPosition(kListClipCorner.x, kListClipCorner.y);
    addChild(m_list);
    // Requested last, when the list that createScroll fills is in place.
    requestPage();
}

void QmPopupGuestBook::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "bbs_list_bg") addSprite(*resource);
    if (id == "btn_ok") m_write = addButton(*resource, &QmPopupGuestBook::onBtnEdit);
    if (id == "btn_cancle") m_close = addButton(*resource, &QmPopupGuestBook::onBtnCancel);
    if (id == "tap_profile") {
        m_profile = addPlainButton(*resource, "Profile", {9, kSteelBlue}, &QmPopupGuestBook::onBtnProfile);
        m_profile->setLabelPosition(kProfileCaption);
    }
    // Showing the mark uses it up: the flag is cleared at once, so the next opening has no mark
    // until the flag is set again. Another player's book leaves the flag alone.
    if (id == "new_mark" && m_type == GUESTBOOK_TYPE::Own && socialRecord().getNewGuestBook()) {
        addSprite(*resource);
        socialRecord().setNewGuestBook(false);
    }
}

void QmPopupGuestBook::requestPage() { ZamSendDataSocial::callGusetBookList(m_owner, kFirstPage); }

void QmPopupGuestBook::createScroll() {
    const std::vector<GUEST_BOOK_FILE> entries = friends().GetGuestBoolList();
    m_list->resizeScroll(static_cast<int>(entries.size()));
    for (const GUEST_BOOK_FILE& entry : entries) {
        // In the own book each entry may be deleted, in another's just those the player wrote. The
        // writer is compared by social id, not by the user id that identifies the owner.
        const bool mayDelete = m_type == GUESTBOOK_TYPE::Own || entry.writerMemberNo == socialRecord().getSocialID();
        auto* row = make<QmPopupGuestBookDP>(entry, m_owner, mayDelete);
        // The item count is read before the row is added, so it is the number of rows above: the
        // first row stands at {70, 130}, the second one kRowStep lower.
        row->setPosition(kTopRow - Point(0, QmPopupGuestBookDP::kRowStep * m_list->getItemCount()));
        row->loadSprite();
        m_list->addItem(row);
    }
}

void QmPopupGuestBook::backFromGuestBook() {
    BackToGamePlay();
    closeTo(m_stateBelow);
}

void QmPopupGuestBook::onBtnCancel() {
    playEffect(Sound::Close);
    backFromGuestBook();
}

void QmPopupGuestBook::onBtnProfile() {
    playEffect(Sound::Tap);
    // The book closes before the next screen opens; in the other order, restoring the state below
    // would come after the new screen's own.
    backFromGuestBook();
    QmPopupProfile::open(m_type == GUESTBOOK_TYPE::Own ? PROFILE_TYPE::Own : PROFILE_TYPE::GameFriend);
}

void QmPopupGuestBook::onBtnEdit() {
    playEffect(Sound::Tap);
    backFromGuestBook();
    openScreen<QmPopupGuestBookEdit>(State::GuestBookEdit, zorder::kPopup, Entrance::None, m_owner);
}

// The row starts polling before loadSprite has given it any controls, so m_delete may still be
// empty in loopCheckTouched.
QmPopupGuestBookDP::QmPopupGuestBookDP(GUEST_BOOK_FILE entry, int ownerUserId, bool mayDelete)
    : m_entry(std::move(entry)), m_owner(ownerUserId), m_mayDelete(mayDelete) {
    startPolling();
}

void QmPopupGuestBookDP::loadSprite() {
    if (beginLoading()) load("UI_Resources/Xml/pop_guest_book_list.xml");
}

void QmPopupGuestBookDP::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "text_bubble") {
        Node* bubble = addSprite(*resource);
        addLabel(bubble, m_entry.writerNickname, {11, kMessageColor}, kWriterPosition);
        addLabel(bubble, m_entry.message, kMessageText, kMessagePosition);
        addLabel(bubble, m_entry.date, {9, kSteelBlue}, kDatePosition);
    }
    if (id == "secret_icon" && m_entry.secret != 0)
        addLabel(addSprite(*resource), "ヒミツのメッセージ", kSecretText, kSecretPosition);
    if (id == "img_stroke") addFramedPhoto(*this, *resource, m_entry.writerMemberNo, kThumbPhotoWidth);
    if (id == "btn_delete" && m_mayDelete) m_delete = addButton(*resource, &QmPopupGuestBookDP::onBtnDelete);
}

// The row's height within the list plus the list content's own offset gives where it stands now,
// so the button follows the scrolling. A row at -50 in content moved up by 100 stands at 50 and
// can be deleted; at 190 the button is hidden, at 30 it is still shown. A row that the player may
// not delete has no button, and both calls get null.
void QmPopupGuestBookDP::loopCheckTouched(float) {
    const float y = getPosition().y + getParent()->getPosition().y;
    setShown(m_delete, y >= kLowestLiveRow && y < kHighestLiveRow);
    pollButtonsIn(State::GuestBook, {m_delete.get()});
}

// The Yes answer is bound to this row, which still holds the entry's message id, so the row has to
// remain while the question is open.
void QmPopupGuestBookDP::onBtnDelete() {
    auto* question = make<PopupCleverQm>("メッセージを削除しますか？", POPUP_BTN_CNT::Two);
    question->setYesSelector(this, &QmPopupGuestBookDP::onBtnDeleteOK);
    question->open(zorder::kPopup, Entrance::PopIn);
}

// The owner of the book on show: at home that may be a friend's, opened from a visitor's card.
void QmPopupGuestBookDP::onBtnDeleteOK() { ZamSendDataSocial::callGusetBookDelete(m_owner, m_entry.messageId); }

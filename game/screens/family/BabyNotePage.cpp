/*
 * The shared behaviour of the baby book's pages: sounds, the popup state and the turns from one
 * page to another. The constructor claims the popup state for the page, and isListening() later
 * compares the global state with it, so a page goes deaf once another screen has set its own. A
 * turn first leaves the current page and then makes the next one, whose constructor claims the
 * state in its turn.
 */
#include "game/screens/family/BabyNotePage.h"

#include "game/screens/family/PopupBabyNoteAlbum.h"
#include "game/screens/family/PopupBabyNoteStamp.h"
#include "game/screens/family/PopupBabynote.h"

namespace {
constexpr TextStyle kCaptionText{9, {100, 123, 147}};
constexpr Point kButtonCaption{18.5, 13};
// The negative y puts the captions of the arrows below them, while the caption of a button lies
// inside it.
constexpr Point kPreviousCaption{9.25, -7};
constexpr Point kNextCaption{8.5, -7};
}  // namespace

BabyNotePage::BabyNotePage(GAME_POPUP_STATE state) : m_state(state) {
    playEffect(Sound::Open);
    ZamUtility::setGamePopupState(state);
    takePanelTouches();
}

void BabyNotePage::onExit() {
    playEffect(Sound::Close);
    UIBasePopup::onExit();
}

bool BabyNotePage::isListening() const {
    return ZamUtility::getGamePopupState() == m_state && !ZamUtility::isNetworkLocked();
}

cUIButtonAction* BabyNotePage::addTurnButton(const UIResource& resource, const std::string& caption, Handler handler) {
    cUIButtonAction* button = addButton(resource, std::move(handler));
    addLabel(button, caption, kCaptionText, kButtonCaption);
    return button;
}

Sprite* BabyNotePage::addTurnArrow(const UIResource& resource, bool forward) {
    Sprite* arrow = addSprite(resource);
    addLabel(arrow, forward ? "下一個" : "上一個", kCaptionText, forward ? kNextCaption : kPreviousCaption);
    return arrow;
}

void BabyNotePage::turnToProfile() {
    leaveScreen();
    showScreen(make<PopupBabynote>(), GAME_POPUP_STATE::BabyNote, zorder::kPopup);
}

void BabyNotePage::turnToStamps() {
    leaveScreen();
    showScreen(make<PopupBabyNoteStamp>(), GAME_POPUP_STATE::BabySticker, zorder::kOverPopup);
}

void BabyNotePage::turnToAlbum() {
    leaveScreen();
    showScreen(PopupBabyNoteAlbum::create(), GAME_POPUP_STATE::BabyAlbum, zorder::kOverPopup);
}

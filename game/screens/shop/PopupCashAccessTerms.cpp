/*
 * Puts a titled frame with a close button around one of four legal pages, whose content the
 * platform shows. A kind is an index into kPages, which pairs the title with the platform call.
 * The constructor asks for the page, onBtnClose asks for it to be hidden, and BackToGamePlay
 * removes the frame and restores the state below.
 */
#include "game/screens/shop/PopupCashAccessTerms.h"

#include <array>

#include "game/app/platform/MobileZamImpl.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/scene/GameScene.h"

namespace {

// Rows stand in the order of the kind constants. The table is sized by kKinds, so raising that
// number without adding a row would leave null pointers that isKnown lets through.
struct Page {
    const char* title;
    void (MobileZamImplAndroid::*show)();
};

// The last title is spelt as the store's pages spell it.
const std::array<Page, PopupCashAccessTerms::kKinds> kPages{{
    {"特定商取引法及び資金決済法に基づく表記", &MobileZamImplAndroid::showCashInfo1},
    {"ルビー利用規約", &MobileZamImplAndroid::showCashInfo2},
    {"利用規約", &MobileZamImplAndroid::showCashInfo3},
    {"プライバシ-ポリシ-", &MobileZamImplAndroid::showCashInfo4},
}};

constexpr int kOverPanel = 100;
constexpr Point kTitlePosition{158, 258};
constexpr TextStyle kTitleText{11, kWhite};

MobileZamImplAndroid* portal() { return ZMPManagerAndroid::getInstance()->velora(); }

bool isKnown(int kind) { return kind >= 0 && kind < PopupCashAccessTerms::kKinds; }

}  // namespace

const char* PopupCashAccessTerms::titleOf(int kind) { return isKnown(kind) ? kPages[kind].title : ""; }

PopupCashAccessTerms* PopupCashAccessTerms::open(int kind, Node* panel) {
    if (!panel || !isKnown(kind)) return nullptr;
    // The close button is polled only in this state, and the constructor already starts the
    // polling, so the state is set before the page is made.
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::CashTerms);
    auto* page = make<PopupCashAccessTerms>(kind);
    panel->addChild(page, kOverPanel, tagOf(GAME_POPUP_STATE::CashTerms));
    return page;
}

PopupCashAccessTerms::PopupCashAccessTerms(int kind) : m_kind(kind) {
    playEffect(Sound::Tap);
    takePanelTouches(PanelTouches::Swallow);
    load("UI_Resources/Xml/pop_info.xml");
    // The options screen places its pages itself.
    if (m_kind < kTermsOfUse) setPositionCenter();
    startPolling();
    // A popup made directly, without open, can carry an unknown kind. It keeps an untitled frame
    // that can still be closed, and the table is not read out of range.
    if (!isKnown(m_kind)) return;
    edgeLetters(addLabel(this, kPages[m_kind].title, kTitleText, kTitlePosition));
    if (MobileZamImplAndroid* pages = portal()) (pages->*kPages[m_kind].show)();
}

void PopupCashAccessTerms::createControl(UIResource* resource) {
    if (resource->id == "btn_close") m_close = addButton(*resource, &PopupCashAccessTerms::onBtnClose);
}

// Whichever page is showing, the platform is asked to hide the first: it has one page view for all four.
void PopupCashAccessTerms::onBtnClose() {
    if (MobileZamImplAndroid* pages = portal()) pages->hideCashInfo1();
    BackToGamePlay();
}

// Takes down only the frame; hiding the platform's page is left to onBtnClose, which does it
// first.
void PopupCashAccessTerms::BackToGamePlay() {
    stopPolling();
    // Read before the screen is left and set again at the end, so that leaving cannot alter where
    // the player returns.
    const GAME_POPUP_STATE below = ZamUtility::getGameOldPopupState();
    leaveScreen();
    playEffect(Sound::Close);
    ZamUtility::setGamePopupState(below);
}

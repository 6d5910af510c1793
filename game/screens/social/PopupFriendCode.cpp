/*
 * Builds the code popup from its layout and adds the texts, then polls up to four buttons that
 * createControl has collected. What the platform's keyboard holds arrives through setEnteredText
 * and waits in m_enteredText until OK sends it. The player's own code is the user id in decimal,
 * made by one helper for both the label and the copy button, so the two agree.
 */
#include "game/screens/social/PopupFriendCode.h"

#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/screens/social/SocialWidgets.h"

namespace {

constexpr const char* kRules =
    "1. 獎勵兌換將會送至您的禮物信箱。\n2. 兌換獎勵前，請留意您的禮物信箱空間是否已滿。\n"
    "3. 輸入邀請碼可獲得10寶石，被輸入方可獲得2寶石。\n4. 每位玩家只能輸入一次邀請碼。\n"
    "5. 您的邀請碼至多將可被30位不同玩家輸入。";
constexpr TextStyle kLineText{12, kWhite, kAnchorLeft};
constexpr TextStyle kRulesText{10, kWhite, kAnchorLeft, {260, 0}, Align::Left};
constexpr Point kPromptPosition{194.5, 241.75}, kRulesPosition{194.5, 172};
constexpr Point kOwnCodePosition{217, 126.75}, kCopyPosition{406.75, 127};

std::string ownCode() { return IntToStr(playerRecord().m_userID); }

}  // namespace

PopupFriendCode::PopupFriendCode() {
    load("CH_UI_Resources/Xml/popup_code.xml");
    addLabel(this, "請輸入獲得的邀請碼", kLineText, kPromptPosition);
    addLabel(this, kRules, kRulesText, kRulesPosition);
    addLabel(this, format("我的推薦碼: %s", ownCode()), kLineText, kOwnCodePosition);
    addLabel(this, "複製推薦碼", {12}, kCopyPosition);
    startPolling();
}

void PopupFriendCode::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    if (id == "btn_close") m_buttons.push_back(addButton(*resource, &PopupFriendCode::onBtnClose));
    if (id == "btn_ok") m_buttons.push_back(addButton(*resource, &PopupFriendCode::onBtnOK));
    if (id == "btn_copy") m_buttons.push_back(addButton(*resource, &PopupFriendCode::onBtnCopy));
    if (id == "btn_textbox") m_buttons.push_back(addPlainButton(*resource, &PopupFriendCode::onBtnTextbox));
}

// The server's answer lies over this popup without a state of its own.
void PopupFriendCode::loopCheckTouched(float) {
    // While that message is up, the buttons are released instead of polled, so a tap on it cannot
    // press one underneath.
    if (ZamUtility::findScreen<Node>(GAME_POPUP_STATE::SystemMessage)) return unselectButtons(m_buttons);
    pollButtonsIn(GAME_POPUP_STATE::FriendCode, m_buttons);
}

void PopupFriendCode::onBtnTextbox() {
    platform().OpenKeyBoardFriendCode();
    platform().setEditStep(eEDIT_STEP_FRIEND_CODE);
}

void PopupFriendCode::onBtnCopy() { platform().CopyString(ownCode()); }

// Sends the text as it was last set and leaves the popup open; only the close button ends it.
void PopupFriendCode::onBtnOK() {
    platform().CloseKeyBoard();
    ZamSendData::callGetInvitationreward(m_enteredText);
}

// The keyboard belongs to the platform, not to this node, so it is closed separately. The popup
// state goes back to the one noted at construction.
void PopupFriendCode::onBtnClose() {
    platform().CloseKeyBoard();
    closeTo(m_stateBelow);
}

/*
 * Draws the notice about an earlier game and carries out the player's answer. LinkNotice holds the
 * picture, the texts and two buttons, but binds the answers to its host; the host must poll it, or
 * the buttons do nothing. PopupLinkPlatformAlert is such a host: its handlers close the popup
 * first and then work through the shared social record, the platform and the title scene. Inside
 * the game a confirmed link ends the app, on the title screen it moves the login on.
 */
#include "game/screens/social/PopupLinkPlatformAlert.h"

#include "game/app/kakao/QmKakaoMain.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/app/title/MenuScene.h"
#include "game/scene/HashStr.h"
#include "game/screens/social/SocialWidgets.h"

namespace {

constexpr int kNoticeTag = static_cast<int>(hashStr("SOCIALPOPUP TAG"));
// Pins the tag: a change to the text or to hashStr stops the build instead of silently giving the
// notice another tag.
static_assert(kNoticeTag == 662004262);

// Lines that belong together are 13 apart, and gaps of about 30 separate the three groups. Both
// languages share the heights, so a translation has to fill the same eight lines.
constexpr struct Line {
    float y;
    const char* chinese;
    const char* japanese;
} kLines[] = {
    {226, "這Facebook帳號", "このFacebookIDに"},
    {213, "有上次的遊戲數據", "前回のゲームデータがあります"},
    {183, "以此 ID連接 Facebook時", "このIDでFacebook連動時"},
    {170, "可以連接原來的數據繼續開始遊戲", "既存のゲームデータでゲームがプレイできます"},
    {140.5f, "點選確認鈕時會連結至原來的ID", "確認ボタンを押すと既存のIDで連動され、"},
    {127.5f, "遊戲結束。", "ゲームが終了します。"},
    {114.5f, "遊戲結束後, 重新啟動Purrloft", "ゲーム終了後、Purrloftを"},
    {101.5f, "可以再次連接原來的數據開始遊戲。", "再実行すると既存ゲームデータでプレーできます。"},
};
constexpr float kLineX = 15;
constexpr TextStyle kLineText{12, kWhite, kAnchorLeft};
constexpr Point kNicknamePosition{18, 64}, kLevelPosition{268, 64};
constexpr Point kConfirmCorner{87, 10}, kCancelCorner{147, 10};

}  // namespace

LinkNotice* LinkNotice::addTo(Node* host, Language language, const std::string& nickname, int level, Handler confirm,
                              Handler cancel) {
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::Confirm);
    auto* notice = make<LinkNotice>();
    Node* background = addImage(notice, std::string(kFriendImages) + "bg_facebook", kWindowSize.center());
    for (const Line& line : kLines)
        addLabel(background, language == Language::Chinese ? line.chinese : line.japanese, kLineText, {kLineX, line.y});
    addLabel(background, format("Game Nickname: %s", nickname), kLineText, kNicknamePosition);
    addLabel(background, format("Level: %d", level), {12, kWhite, kAnchorRight}, kLevelPosition);
    notice->addAnswer(background, "btn_link", "UI_Resources/Image_Baby/btn_ok.png", kConfirmCorner,
                      {host, std::move(confirm)});
    notice->addAnswer(background, "btn_no_link", "UI_Resources/Image_PopUp/btn_review1.png", kCancelCorner,
                      {host, std::move(cancel)});
    host->addChild(notice, zorder::kWindowPart, kNoticeTag);
    return notice;
}

// `corner` is the button's lower-left corner, while the position set is its centre: a button of 40
// x 20 at {87, 10} is placed at {107, 20}. Without a background the button hangs on the notice
// itself.
void LinkNotice::addAnswer(Node* background, const char* name, const char* image, Point corner, Callback answer) {
    cUIButton* button = cUIButtonAction::createButton(image);
    button->setName(name);
    button->setPosition(corner + button->getContentSize().center());
    button->setCallback(std::move(answer));
    button->takeTouchesFirst();
    (background ? background : this)->addChild(button);
    m_buttons.push_back(button);
}

bool LinkNotice::hasPlatformId() {
    constexpr long long kLowestPlatformId = 10'000'000;  // lower numbers are not the platform's
    // The bound itself passes: 10000000 is accepted, 9999999 is not.
    return leadingLongLong(socialRecord().getTempSocialID()) >= kLowestPlatformId;
}

void LinkNotice::switchToEarlierAccount() {
    // An empty id counts as none too: taking it on and ending the app would link nothing and lose the social id.
    if (!hasPlatformId()) return;
    // The id has to be taken on before the process is ended, since nothing after that call can be
    // relied on to run.
    socialRecord().setSocialID(socialRecord().getTempSocialID());
    platform().processKill();
}

PopupLinkPlatformAlert::PopupLinkPlatformAlert(const std::string& nickname, const std::string&, int level) {
    takePanelTouches(PanelTouches::Swallow);
    // Member initialisers run before this body, so m_stateBelow is already taken when addTo sets
    // the state to Confirm.
    m_notice = LinkNotice::addTo(this, LinkNotice::Language::Chinese, nickname, level,
                                 &PopupLinkPlatformAlert::onBtnLink, &PopupLinkPlatformAlert::onBtnCancel);
    startPolling();
}

void PopupLinkPlatformAlert::onBtnLink() {
    // The popup closes before the answer is acted on; the lines after it use no member of the
    // popup.
    BackToGamePlay();
    if (ZamUtility::getGameScenePtr()) return LinkNotice::switchToEarlierAccount();
    // On the title screen an empty id lets the login go on too, unlike in switchToEarlierAccount.
    // An id that is present but below the platform's range leaves the login step unchanged.
    if (socialRecord().getTempSocialID().empty() || LinkNotice::hasPlatformId())
        platform().setLoginStep(eLOGIN_STEP_KAKAO_USER);
}

// Declining drops the social data, so the id just produced is not kept for a later link. If the
// title scene exists, it goes back to its login choice.
void PopupLinkPlatformAlert::onBtnCancel() {
    QmKakaoMain::sharedQmKakaoMain()->clearSocialData();
    BackToGamePlay();
    if (MenuScene* title = ZamUtility::getMenuScene()) title->showUiforVSP(eMENU_KAKAO_LOGIN_READY);
}

// An open add-friend window takes precedence over the state noted at construction.
void PopupLinkPlatformAlert::BackToGamePlay() {
    closeTo(friendAddWindow() ? GAME_POPUP_STATE::FriendAdd : m_stateBelow);
}

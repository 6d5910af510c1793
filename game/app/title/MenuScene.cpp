/*
 * Runs the title as a state machine: ShowUI records a state and branches to its screen, popup or
 * login step. A touch starts the login, the version check starts the patch with its gauge and a
 * stall watch, and the finished patch leads to onGameStart, which shows notices or swaps in the
 * game scene. The OK of a message goes through leaveMessage, mostly back to the tap text.
 * Meanwhile update handles queued replies, and visit keeps one shade under the window in front.
 */
#include "game/app/title/MenuScene.h"

#include "game/app/kakao/QmKakaoMain.h"
#include "game/app/patch/cPatchManager.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/app/title/MenuSceneClause.h"
#include "game/app/title/MenuSceneNotice.h"
#include "game/app/title/MenuScenePopup.h"
#include "game/app/title/TitleGauge.h"
#include "game/app/title/TitleLook.h"
#include "game/app/title/TodaysNotices.h"
#include "game/core/NodeKind.h"
#include "game/data/player/QmSocialUserData.h"
#include "game/data/player/ZamGameData.h"
#include "game/net/ZZSsl.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/ui/PopupUniversal.h"
#include "game/ui/QmPopupServerErr.h"

namespace {

constexpr int kPartZ = 415;
constexpr int kTapTextZ = 514;
constexpr int kNoticeZ = 2000;
constexpr int kTapTextTag = 1549;
enum GameSceneZ { kEmptyLayerZ = 0, kMapLayerZ = 1, kGameLayerZ = 3 };

constexpr int kFull = 100;
constexpr float kGaugeSeconds = 50;
constexpr float kCommentDelay = 0.1f;
constexpr float kStartDelay = 0.5f;
// The watch ticks once a second and lets 120 pass, so it speaks up on tick 121.
constexpr int kLongestStallSeconds = 120;
// Five failed logins pass without a word; the sixth shows the message and the count starts over.
constexpr int kToleratedLoginFailures = 5;
constexpr const char* kNoGuestId = "A";
constexpr int kServerNoticeSlot = 1;
constexpr int kTermsZ = 2000;
constexpr int kWaitingComment = 0;

// Used for the log alone. Some states, such as eMENU_UI_IDLE and eMENU_UI_TERMS, have no entry, so
// test with contains before calling at, which throws on a missing key.
const std::map<eMENU_UI, const char*> kStateNames = {
    {eMENU_UI_VERSION_CHECK, "eMENU_UI_VERSION_CHECK"},
    {eMENU_UI_PATCH_DONE, "eMENU_UI_PATCH_DONE"},
    {eMENU_POPUP_LOGIN_FAILED, "eMENU_POPUP_LOGIN_FAILED"},
    {eMENU_POPUP_SERVER_INSPECTION, "eMENU_POPUP_SERVER_INSPECTION"},
    {eMENU_POPUP_NETWORK_ERROR, "eMENU_POPUP_NETWORK_ERROR"},
    {eMENU_POPUP_NEW_CLIENT_VERSION, "eMENU_POPUP_NEW_CLIENT_VERSION"},
    {eMENU_POPUP_AUTH_ERROR, "eMENU_POPUP_AUTH_ERROR"},
    {eMENU_POPUP_PATCH_FAILED, "eMENU_POPUP_PATCH_FAILED"},
    {eMENU_POPUP_PATCH_SERVER_DISCONNECT, "eMENU_POPUP_PATCH_SERVER_DISCONNECT"},
    {eMENU_POPUP_MEMBER_OUT, "eMENU_POPUP_MEMBER_OUT"},
    {eMENU_POPUP_GET_GAMESVR_FAILED, "eMENU_POPUP_GET_GAMESVR_FAILED"},
    {eMENU_KAKAO_GET_USER, "eMENU_KAKAO_GET_USER"},
    {eMENU_UI_GUEST_LOGIN, "eMENU_UI_GUEST_LOGIN"},
    {eMENU_KAKAO_LOGIN_START, "eMENU_KAKAO_LOGIN_START"},
    {eMENU_KAKAO_LOGIN_READY, "eMENU_KAKAO_LOGIN_READY"},
};

ZMPManagerAndroid* platform() { return ZMPManagerAndroid::getInstance(); }

}  // namespace

Scene* MenuScene::scene() {
    auto* scene = make<Scene>();
    scene->addChild(node(), 0, tag::kTitleLayer);
    // The flag is static and outlives a title; left at true, it would make onGameStart of the new
    // title return at once.
    s_gameStarting = false;
    director().resume();
    return scene;
}

void MenuScene::showIfPresent(eMENU_UI state) {
    if (MenuScene* title = platform()->getMenuScene()) title->showUiforVSP(state);
}

MenuScene::MenuScene() {
    platform()->init(this);
    platform()->setVSPState(tav::VSPState::Online);
    setTouchEnabled(true);

    // Must exist before the first addPicture, which adds its sprite to this layer.
    m_uiLayer = make<Layer>();
    addChild(m_uiLayer, kPartZ);
    m_background = addPicture(title::kBackground, {});
    m_comment = addPicture("loading_comment_7-hd", {253, 34});
    // The Java part offers the choice of login, so these stay hidden.
    m_kakaoButton = addPicture("login_btn_down-hd", {230, 58});
    m_guestButton = addPicture("login_btn_guest-hd", {230, 14});
    m_bubble = addPicture("loading_bubble-hd", {293.5, 32.5});
    for (Sprite* hidden : {m_kakaoButton, m_guestButton, m_bubble}) hidden->setVisible(false);
    m_gauge = make<TitleGauge>([this] {
        logLine("AniLoadingGaugeForMenuScene :: repatchTimer reset!!");
        // repatchTimer counts the seconds since this callback last ran, not the length of the
        // whole patch.
        m_secondsWithoutProgress = 0;
    });
    m_uiLayer->addChild(m_gauge, kPartZ);
    addLabel(m_uiLayer, format("Ver %s", platform()->getClientVersion()), {14, {102, 22, 22}}, {550, 21.5}, kPartZ);
    // Comes last because showTapText uses the layer, the gauge and the comment made above. m_state
    // is still eMENU_UI_NONE, so the state counts as new.
    showUiforVSP(eMENU_KAKAO_LOGIN_READY);
}

// The window in front is the last popup the title shows, its own message or a popup screen, on it or on its layer of
// controls; the one shade lies right under it, and the shades the windows brought of their own give way to it.
void MenuScene::visit() {
    // Held by a Ref, so the shade survives being taken off its parent in each frame.
    if (!m_windowShade) m_windowShade = makeRef<ColorLayer>(kShadeBehindWindow);
    // Last frame's hiding is undone first, so a shade comes back once no window is in front. The
    // pointers are weak because a popup may have been deleted since, with its shade.
    for (const Weak<Node>& shade : m_shadesPutAway) {
        if (shade) shade->setVisible(true);
    }
    m_shadesPutAway.clear();
    // Taken off before the scans, so they can't meet it and put it away with the others.
    m_windowShade->removeFromParent();
    Node* front = nullptr;
    const auto isWindow = [this](const Node& child) {
        return child.isVisible() && (&child == m_messagePopup.get() || isKind<ZamBaseLayer>(child));
    };
    // A later match replaces an earlier one. The controls are looked through when the loop reaches
    // m_uiLayer, so a window that follows that layer among the title's children wins over one on
    // it.
    for (const Ref<Node>& child : getChildren()) {
        if (isWindow(*child)) front = child.get();
        if (child.get() != m_uiLayer) continue;
        for (const Ref<Node>& control : m_uiLayer->getChildren()) {
            if (isWindow(*control)) front = control.get();
        }
    }
    if (front) {
        // Looks at the children of both layers and one level below. As m_uiLayer is itself a child
        // of the title, a shade directly on it is listed twice, which does no harm: hiding or
        // showing it again changes nothing.
        for (Node* layer : {static_cast<Node*>(this), static_cast<Node*>(m_uiLayer)}) {
            for (const Ref<Node>& screen : layer->getChildren()) {
                if (isShade(*screen)) m_shadesPutAway.emplace_back(screen.get());
                for (const Ref<Node>& part : screen->getChildren()) {
                    if (isShade(*part)) m_shadesPutAway.emplace_back(part.get());
                }
            }
        }
        for (const Weak<Node>& shade : m_shadesPutAway) shade->setVisible(false);
        placeClearOfTheName(*front);
        Node& parent = *front->getParent();
        // The screen's origin in the parent's coordinates, so the shade stays put even where the
        // parent is shifted.
        m_windowShade->setPosition(parent.convertToNodeSpace({}));
        // Changes a child list, so it has to wait until the loops over those lists are done.
        parent.addChildBelow(m_windowShade, front);
    }
    Layer::visit();
}

void MenuScene::placeClearOfTheName(Node& window) {
    // Drops windows that have closed, so the list doesn't grow with each popup.
    std::erase_if(m_placedWindows, [](const Weak<Node>& placed) { return !placed; });
    if (std::ranges::find(m_placedWindows, &window, &Weak<Node>::get) != m_placedWindows.end()) return;
    // A window at full scale with an action running may still be sliding in, so it is left for a
    // later frame; visit asks again each time. One that opens by scaling is placed at once.
    if (window.runningActionCount() > 0 && window.getScale() == 1) return;
    m_placedWindows.emplace_back(&window);
    title::moveClearOfTheName(window);
}

MenuScene::~MenuScene() {
    // Another title may have registered itself by now, and its pointer must stay.
    if (platform()->getMenuScene() == this) platform()->setMenuScene(nullptr);
}

Sprite* MenuScene::addPicture(const std::string& name, Point position) {
    Sprite* picture = title::picture(name, position);
    m_uiLayer->addChild(picture, kPartZ);
    return picture;
}

void MenuScene::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
    logLine("MenuScene touch ENTER");
}

void MenuScene::onExit() {
    // Takes the textures of the sprites directly on m_uiLayer out of the cache; pictures deeper
    // down or on the title itself are not reached.
    for (const Ref<Node>& part : m_uiLayer->getChildren())
        if (const auto* sprite = dynamic_cast<Sprite*>(part.get())) textureCache().remove(sprite->getTexture());
    Layer::onExit();
    logLine("MenuScene touch EXIT");
}

// Replies wait in their queue for this call, so the title handles them on the main thread for as
// long as it is updated.
void MenuScene::update(float) { ZZSsl::sharedZZSsl()->pooling(); }

// ---- States

void MenuScene::showUiforVSP(eMENU_UI state) {
    // Callbacks may report the same state again, and a second eMENU_UI_VERSION_CHECK, say, would
    // start the patch run over.
    if (state != m_state) ShowUI(state);
}

void MenuScene::ShowUI(eMENU_UI state) {
    logLine("MenuScene::ShowUI 1");
    // Set before the switch, since a branch may call ShowUI itself: logInAsGuest moves on to the
    // version check, and setting the state afterwards would undo that.
    m_state = state;
    logLine("MenuScene::ShowUI 2");
    if (kStateNames.contains(state)) logLine("MenuScene::ShowUI -> %s", kStateNames.at(state));
    // An error ends the wait: the stall message would otherwise come up over the error's own and watch a dead patch.
    if (eMENU_POPUP_SERVER_INSPECTION <= state && state <= eMENU_POPUP_PATCH_FAILED) stopWaiting();

    // The test above goes by the enum's numbers: 9 to 14 have ended the wait by now, while 8 and
    // 15 to 17 have not. Renumbering the states changes which of them do.
    switch (state) {
        case eMENU_KAKAO_LOGIN_READY: return showTapText();
        case eMENU_KAKAO_LOGIN_START:
            m_uiLayer->removeChildByTag(kTapTextTag);
            return QmKakaoMain::sharedQmKakaoMain()->kakaoLogIn();
        case eMENU_UI_GUEST_LOGIN: return logInAsGuest();
        case eMENU_UI_VERSION_CHECK: return startPatch();
        case eMENU_UI_PATCH_DONE: return finishPatch();
        case eMENU_POPUP_LOGIN_FAILED:
            // Through showUiforVSP a further failure counts only if another state came in between,
            // as a repeated state never gets here.
            if (++m_loginFailures <= kToleratedLoginFailures) return;
            m_loginFailures = 0;
            return showMessage("登入失敗。\n請稍後重試。");
        case eMENU_POPUP_SERVER_INSPECTION: return showMessage("遊戲正在維護中。");
        case eMENU_POPUP_NETWORK_ERROR: return showMessage("網路連線狀態不佳。");
        case eMENU_POPUP_AUTH_ERROR: return showMessage("認證失敗。");
        case eMENU_POPUP_SERVER_ERROR:
            logLine("MenuScene::ShowUI -> eMENU_POPUP_SERVER_ERROR[%s]",
                    ZamGameData::sharedData()->m_clientInfo[kServerNoticeSlot]);
            return m_uiLayer->addChild(make<QmPopupServerErr>(), zorder::kTopmost);
        case eMENU_POPUP_NEW_CLIENT_VERSION: return showNewVersionPopup();
        case eMENU_POPUP_PATCH_FAILED: return showPatchFailedPopup();
        case eMENU_POPUP_PATCH_SERVER_DISCONNECT: return showMessage("與更新伺服器的連線已中斷。\n是否要再試一次？");
        case eMENU_POPUP_MEMBER_OUT: return showMessage("您已在其他遊戲中終止帳號。\n將進行初始化。");
        case eMENU_POPUP_GET_GAMESVR_FAILED: return showMessage("遊戲伺服器讀取失敗。\n請稍後重試。");
        case eMENU_UI_TERMS: return showTerms();
        case eMENU_KAKAO_GET_USER: return platform()->setLoginStep(eLOGIN_STEP_KAKAO_USER);
        default: return;
    }
}

void MenuScene::showTapText() {
    constexpr float kScale = 0.7f, kShownSeconds = 0.8f, kHiddenSeconds = 0.3f;
    stopWaiting();
    m_gauge->setVisible(false);
    // The state can be entered again, and the old text would go on blinking under the new one.
    m_uiLayer->removeChildByTag(kTapTextTag);
    Sprite* text = title::picture("text_tw", {kWindowSize.width / 2, kWindowSize.height / 4});
    text->setAnchorPoint(kAnchorCenter);
    text->setScale(kScale);
    // One blink takes 1.1 seconds, 0.8 shown and 0.3 hidden, and goes on until the text is
    // removed.
    text->runAction(
        act::forever(act::sequence({act::show(), act::delay(kShownSeconds), act::hide(), act::delay(kHiddenSeconds)})));
    m_uiLayer->addChild(text, kTapTextZ, kTapTextTag);
}

void MenuScene::logInAsGuest() {
    QmSocialUserData* social = QmSocialUserData::sharedQmSocialUserData();
    const std::string guestId = social->GetSocialGuestID();
    // The id is all that a guest needs to enter the account, so it stays out of the log.
    logLine("MenuScene::ShowUI 1---client_user_social_id--[%s]--", guestId == kNoGuestId ? kNoGuestId : "(saved)");
    // With no saved id the state stays at eMENU_UI_GUEST_LOGIN, and the patch doesn't start from
    // here.
    if (guestId == kNoGuestId) return ZamSendDataUser::callGetGuestSocialID();
    social->setSocialID(guestId);
    social->setGuestMode(true);
    platform()->SetSmartUserID();
    ShowUI(eMENU_UI_VERSION_CHECK);
}

void MenuScene::kakaoLoginBtnHiden() { m_kakaoButton->setVisible(false); }

// ---- The patch run

void MenuScene::startPatch() {
    RemoveSpritePopup();
    m_uiLayer->removeChildByTag(kTapTextTag);
    showCommentSoon("loading_comment_4-hd");
    // An earlier run may still be moving the gauge, so it is stopped and set to 0 before the new
    // one begins.
    m_gauge->stopAnimation();
    m_gauge->UpdateLoadingGauge(0);
    m_gauge->setAniLoadingGauge(0, kFull, kGaugeSeconds);
    // Started before preparePatch: if that reports an error at once, stopWaiting has a watch to
    // end. The other way round, the watch would start after the error and outlive it.
    startRepatchWatch();
    cPatchManager::GetInstance()->preparePatch();
}

void MenuScene::finishPatch() {
    // Has to precede showCommentSoon, as it hides the comment that the next call shows again.
    stopWaiting();
    showCommentSoon("loading_comment_5-hd");
    m_gauge->UpdateLoadingGauge(kFull);
    // Leaves the full gauge on view for half a second before the game or the notices come.
    runAction(act::sequence({act::delay(kStartDelay), act::call(this, &MenuScene::onGameStart)}));
}

// Also runs with no patch under way, as from the constructor through showTapText, so it must not
// count on a scheduled watch.
void MenuScene::stopWaiting() {
    unschedule(&MenuScene::repatchTimer);
    m_gauge->stopAnimation();
    m_comment->setVisible(false);
}

// The comment appears at once with its old picture and changes 0.1 seconds later. The action keeps
// the bare pointer, so name must outlive the delay, as a string literal does.
void MenuScene::showCommentSoon(const char* name) {
    m_comment->setVisible(true);
    m_comment->runAction(
        act::sequence({act::delay(kCommentDelay), act::call([this, name] { title::changePicture(m_comment, name); })}));
}

void MenuScene::UpdateLoadingGauge(int percent) { m_gauge->UpdateLoadingGauge(percent); }

void MenuScene::changeLoadingMentSprite(int kind) {
    if (m_comment)
        title::changePicture(m_comment, kind != kWaitingComment ? "loading_comment_8-hd" : "loading_comment_3-hd");
}

void MenuScene::startRepatch() {
    m_gauge->stopAnimation();
    // The download stops before the deletion, or files could still arrive after it.
    cPatchManager::GetInstance()->stopDownloadPatchData();
    cPatchManager::GetInstance()->removeAllPatchLocalData();
    platform()->processKill();
}

void MenuScene::setDownloadFileCountInfo() {
    m_gauge->setFileCounts(cPatchManager::GetInstance()->totalCount(), cPatchManager::GetInstance()->remaining());
}

void MenuScene::startRepatchWatch() {
    // Without this a new watch would carry on from the old count and could give up early.
    m_secondsWithoutProgress = 0;
    schedule(&MenuScene::repatchTimer, 1);
}

void MenuScene::repatchTimer() {
    logLine("Patch Time :%d", ++m_secondsWithoutProgress);
    if (m_secondsWithoutProgress <= kLongestStallSeconds) return;
    logLine("Patch Time Over");
    // Ends the watch even when another window keeps the message from showing. The OK runs
    // popupRepatchNo, which starts a new watch, so a lasting stall brings the message back after
    // another 121 ticks.
    unschedule(&MenuScene::repatchTimer);
    if (m_uiLayer->childByTag(GAME_POPUP_STATE::Universal)) return;
    showUniversal("目前網路環境不穩定，", "請稍候再嘗試登入。", &MenuScene::popupRepatchNo);
}

void MenuScene::showPopupFaildDownlist() {
    // Checked first, so a repeated call leaves the watch and the gauge as they are.
    if (m_uiLayer->childByTag(GAME_POPUP_STATE::Universal)) return;
    // Time spent reading the popup must not count as a stall; popupFailDownlistOk starts the watch
    // from 0.
    unschedule(&MenuScene::repatchTimer);
    m_secondsWithoutProgress = 0;
    m_gauge->stopAnimation();
    m_gauge->UpdateLoadingGauge(0);
    showUniversal("ネットワーク環境が不安定です。", "もうしばらくお待ちください。", &MenuScene::popupFailDownlistOk);
}

void MenuScene::popupFailDownlistOk() {
    startRepatchWatch();
    m_gauge->setAniLoadingGauge(0, kFull, kGaugeSeconds);
    setDownloadFileCountInfo();
}

// Unlike showPopupFaildDownlist, leaves the watch and the gauge running, and its OK has nothing to
// restart.
void MenuScene::showPopupRedownAniData() {
    if (m_uiLayer->childByTag(GAME_POPUP_STATE::Universal)) return;
    showUniversal("ネットワークが混み合っています。", "電波が良い所でプレイしてください。",
                  &MenuScene::popupRedownAniDataOk);
}

// ---- Popups

void MenuScene::showUniversal(const char* firstLine, const char* secondLine, void (MenuScene::*onOk)()) {
    // An older window gives way here, for callers such as showPatchFailedPopup that don't check
    // for one. No tag is passed to addChild, so the lookups rely on PopupUniversal setting its
    // own.
    m_uiLayer->removeChildByTag(GAME_POPUP_STATE::Universal);
    m_uiLayer->addChild(make<PopupUniversal>(ePOPUP_TYPE::OneButton, firstLine, secondLine, "", Callback(this, onOk)),
                        zorder::kSystem);
}

void MenuScene::showPatchFailedPopup() {
    showUniversal("アップデートに失敗しました。", "もう一度実行しますか？", &MenuScene::patchAfresh);
}

void MenuScene::patchAfresh() {
    // The same clean-up as in startRepatch, but the patch then runs again instead of the app
    // ending.
    cPatchManager::GetInstance()->stopDownloadPatchData();
    cPatchManager::GetInstance()->removeAllPatchLocalData();
    ShowUI(eMENU_UI_VERSION_CHECK);
}

void MenuScene::showTerms() {
    logLine("------------------------11111111-------------------");
    // The list's type is spelled out because sprites and the gauge share only a base class, which
    // a plain braced list can't deduce.
    for (Node* part : std::initializer_list<Node*>{m_guestButton, m_kakaoButton, m_bubble, m_gauge, m_comment})
        part->setVisible(false);
    m_uiLayer->removeChildByTag(kTapTextTag);
    m_uiLayer->addChild(make<MenuSceneClause>(), kTermsZ);
}

// Goes on the title itself. With the title at 0 and both the layer and the background at 415, its
// order is 831, above a message at 415.
void MenuScene::showNewVersionPopup() {
    addChild(make<MenuScenePopup>(eMENU_POPUP_NEW_CLIENT_VERSION, 2, "下載新版本\n的話可以使用", "確 認", "取 消"),
             getZOrder() + m_uiLayer->getZOrder() + m_background->getZOrder() + 1);
}

void MenuScene::showMessage(const std::string& text) {
    const std::string folder = "CH_UI_Resources/Image_Common/";
    // One message at a time: m_messagePopup can point to just one, and an earlier layer would stay
    // up with nothing to close it.
    RemoveSpritePopup();
    // The message takes the place of the tap text, which would peek out below it.
    m_uiLayer->removeChildByTag(kTapTextTag);
    // The pointer is weak; the title's child list is what keeps the layer alive.
    m_messagePopup = make<Layer>();
    addChild(m_messagePopup, kPartZ);
    Sprite* panel = addImage(m_messagePopup, folder + "popup_normal_bg-hd", kWindowSize.center());
    if (!panel) return;
    const Point middle = panel->getContentSize().center();
    addLabel(panel, "NOTICE", {14, kBlack}, {middle.x, 165});
    addLabel(panel, text, {.size = 14, .color = {84, 26, 0}, .box = {250, 80}}, middle);
    const auto addButton = [&](const char* image, const char* caption) {
        Sprite* button = addImage(panel, folder + image, {middle.x, 30});
        if (button) addLabel(button, caption, {13, kWhite}, button->getContentSize().center());
        return button;
    };
    m_okButton = addButton("btn_ok", "確認");
    // Both buttons stand on the same spot, so this one would cover the OK if shown.
    setShown(addButton("btn_cancel", "下載"), false);  // no state offers it
}

void MenuScene::RemoveSpritePopup() { discard(m_messagePopup); }

void MenuScene::registerWithTouchDispatcher() {
    // The last argument lets a touch that ccTouchBegan accepts go no further; a refused one passes
    // on to others.
    touchDispatcher().addTargetedDelegate(this, touch_priority::kPanel, true);
}

bool MenuScene::ccTouchBegan(const Touch& touch) {
    // A touch anywhere will do. This test precedes the OK because leaveMessage may enter
    // eMENU_KAKAO_LOGIN_READY, and the same touch would then start the login too.
    if (m_state == eMENU_KAKAO_LOGIN_READY) ShowUI(eMENU_KAKAO_LOGIN_START);
    if (!m_okButton || !ZamUtility::PtInRectToSpace(m_okButton, touch.location)) return false;
    // Closed before leaveMessage, whose new state may put up something of its own.
    RemoveSpritePopup();
    leaveMessage();
    return true;
}

void MenuScene::leaveMessage() {
    if (m_state == eMENU_POPUP_NETWORK_ERROR || m_state == eMENU_POPUP_AUTH_ERROR) logLine("eMENU_POPUP_AUTH_ERROR");
    if (m_state == eMENU_POPUP_SERVER_INSPECTION)
        platform()->openUrl(platform()->veloraRoamly()->getLaunchingServerInfo("maintenanceInfoUrl"));
    // The one message that ends in idle, without the tap text. A network error, for example, goes
    // from 11 to 3 and on to 23.
    if (m_state == eMENU_POPUP_GET_GAMESVR_FAILED) return ShowUI(eMENU_UI_IDLE);
    if (m_state == eMENU_POPUP_PATCH_SERVER_DISCONNECT || m_state == eMENU_POPUP_MEMBER_OUT)
        return ShowUI(eMENU_KAKAO_LOGIN_READY);
    ShowUI(eMENU_UI_IDLE);
    // Nothing else would lead on from here, so the player gets to try again.
    ShowUI(eMENU_KAKAO_LOGIN_READY);
}

// ---- Starting the game

void MenuScene::onGameStart() {
    // The first call finds false and goes on; a second, while the start is under way, finds true
    // and returns.
    if (std::exchange(s_gameStarting, true)) return;
    if (offerNoticesToday() && !todaysNotices().empty()) {
        logLine("MenuScene::MenuSceneNotice");
        auto* notice = make<MenuSceneNotice>();
        ZamUtility::MoveUiAnimation(notice, SlideIn::FromLeft, notice->getPosition());
        m_uiLayer->addChild(notice, kNoticeZ);
    } else {
        logLine("MenuScene::setStartGameCene");
        // The order matters: this call sets m_startGame, which the next one needs and uses up.
        // Swapped, no game scene would be made. With notices on show, neither call happens here.
        setStartGameScene(true);
        setStartGameScene();
    }
    logLine("MenuScene::onGameStart end");
}

void MenuScene::setStartGameScene(bool start) {
    m_startGame = start;
    s_gameStarting = false;
}

void MenuScene::setStartGameScene() {
    s_gameStarting = true;
    // Without the flag nothing is built. Taking it back to false keeps a second call from making
    // another game scene.
    if (!std::exchange(m_startGame, false)) return;
    logLine("replaceScene : GAMESCENE_LAYER_MAIN");
    Scene* scene = GameScene::scene();
    scene->addChild(make<Layer>(), kEmptyLayerZ, tag::kEmptyLayer);
    scene->addChild(make<Layer>(), kMapLayerZ, tag::kMapLayer);
    GameScene* game = GameScene::node();
    scene->addChild(game, kGameLayerZ, tag::kGameLayer);
    game->initVariable();
    // Handed over once all the layers are in and initVariable has run, so the director never shows
    // a half-built scene.
    director().replaceScene(scene);
}

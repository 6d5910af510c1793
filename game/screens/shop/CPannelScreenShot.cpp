/*
 * Takes a picture of the running scene without the game's own controls. open hides the HUD and
 * lays this panel over the scene; a touch anywhere but on the cancel button hides the frame, draws
 * the scene into a texture and saves it as a PNG. A message then tells how that went, and
 * confirming it closes the panel and brings the HUD back. sImagePath carries the saved path from
 * the capture to that confirmation and is empty if nothing was saved.
 */
#include "game/screens/shop/CPannelScreenShot.h"

#include <filesystem>

#include "engine/RenderTexture.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneUI.h"
#include "game/ui/PopupClever.h"
#include "game/ui/Widgets.h"

std::string CPannelScreenShot::sImagePath;

namespace {

constexpr const char* kPictures = "UI_Resources/Image_Common/";
constexpr Point kCancelOffset{0, -120};
constexpr TextStyle kCancelText{14, color::kCaramel};
constexpr float kFrameComesBack = 2;
constexpr const char* kSavedMessage = "截圖已完成儲存，\n請在相本裡確認。";
constexpr const char* kNotSavedMessage = "截圖無法儲存，\n請確認手機的儲存空間。";

}  // namespace

CPannelScreenShot* CPannelScreenShot::open() {
    GameScene* scene = ZamUtility::getGameScenePtr();
    if (!scene) return nullptr;
    logLine("-------- onBtnScreenShot ---------");
    // The options window is found by the tag of its popup state, and this panel is added under its
    // own state's tag in the same way.
    if (Node* options = scene->childByTag(tagOf(GAME_POPUP_STATE::Options))) options->removeFromParent();
    if (GameSceneUI* hud = scene->getGameUI()) {
        hud->hideMainUI();
        hud->hideTopUI();
    }
    auto* panel = make<CPannelScreenShot>();
    scene->addChild(panel, zorder::kPanel, tagOf(GAME_POPUP_STATE::Screenshot));
    scene->setGamePopupState(GAME_POPUP_STATE::Screenshot, false, true);
    playEffect(Sound::Tap);
    return panel;
}

// Months count from 1 here, as a person reads a date.
std::string CPannelScreenShot::fileName(const std::string& folder, const std::tm& when) {
    // The folder goes in front as it is, so it must end with a slash. 7 March, 14:05:09 gives
    // Purrloft_0307140509.PNG, as tm_mon is 2 for March; the name holds no year.
    return format("%sPurrloft_%02d%02d%02d%02d%02d.PNG", folder, when.tm_mon + 1, when.tm_mday, when.tm_hour,
                  when.tm_min, when.tm_sec);
}

void CPannelScreenShot::onEnter() {
    init();
    takePanelTouches(PanelTouches::Swallow);
    ZamBaseLayer::onEnter();
    m_capturing = false;
    // Entering again must not build a second frame over the first.
    if (!m_frame) ScreenSpritesUI();
}

void CPannelScreenShot::ScreenSpritesUI() {
    const Point centre = ZamUtility::getPointCenterOfWindow();
    m_frame = addImage(this, std::string(kPictures) + "capture-hd", centre);
    m_cancel = addImage(this, std::string(kPictures) + "btn_yellow_s", centre + kCancelOffset);
    m_cancelLabel = addLabel(this, "取消", kCancelText, centre + kCancelOffset);
}

void CPannelScreenShot::showFrame(bool shown) {
    for (Node* part : {m_frame, m_cancel, m_cancelLabel}) setShown(part, shown);
}

bool CPannelScreenShot::ccTouchBegan(const Touch&) {
    return ZamUtility::getGamePopupState() == GAME_POPUP_STATE::Screenshot;
}

void CPannelScreenShot::ccTouchEnded(const Touch& touch) {
    // m_capturing keeps a second touch from starting another capture during the first.
    if (ZamUtility::getGamePopupState() != GAME_POPUP_STATE::Screenshot || m_capturing) return;
    if (m_cancel && m_cancel->worldBox().contains(touch.location)) return BackToGamePlay();
    // The scene is drawn with this panel in it, so the frame and the cancel button have to be
    // hidden before screenshot runs.
    showFrame(false);
    m_capturing = true;
    runAction(act::sequence({act::delay(kFrameComesBack), act::call(this, &CPannelScreenShot::ShowUi)}));
    screenshot();
}

void CPannelScreenShot::screenshot() {
    // Cleared first, so that a failed save does not leave the path of an earlier picture for
    // onPopupBtnYes.
    sImagePath.clear();
    auto* picture = make<RenderTexture>(kWindowSize);
    picture->setPosition(kWindowSize.center());
    if (Scene* running = director().getRunningScene()) picture->render([running] { running->visit(); });

    const std::time_t now = Clock::seconds();
    std::tm local{};
    localtime_r(&now, &local);
    const std::string folder = ZMPManagerAndroid::getInstance()->getPicUrl();
    // With an error code the call does not throw if the folder cannot be made; the result of
    // savePng decides what the player is told.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = fileName(folder, local);
    const bool saved = picture->savePng(path);
    if (saved) sImagePath = path;
    logLine(saved ? "screenshot saved: %s" : "screenshot not saved: %s", path);

    m_capturing = false;
    // A picture that could not be saved is not reported as saved.
    PopupClever::showMessage(saved ? kSavedMessage : kNotSavedMessage, zorder::kPopup,
                             {this, &CPannelScreenShot::onPopupBtnYes});
}

void CPannelScreenShot::onPopupBtnYes() {
    // The media library is told only about a file that was really written.
    if (!sImagePath.empty()) ZMPManagerAndroid::getInstance()->refreshMediaDB(sImagePath.c_str());
    ZamUtility::removeDownloadCallBack(this);
    BackToGamePlay();
}

void CPannelScreenShot::BackToGamePlay() {
    ZamBaseLayer::BackToGamePlay();
    leaveScreen();
    restoreMainMenuTouches();
    ZamUtility::setGamePopupState(GAME_POPUP_STATE::Play);
    if (GameSceneUI* hud = gameHud()) {
        // Undoes the hiding in open. Cancelling and confirming the message both pass through here,
        // so the HUD comes back either way.
        hud->showMainUI();
        hud->showTopUI();
    }
}

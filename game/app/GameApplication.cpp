/*
 * Carries the game through its life on Android: the Java renderer's first call opens the view and
 * runs the application, and later ones reload the textures. Going to the background stores the
 * time and the mini-game state, then stops animation, music and director. Coming back wakes the
 * director and checks the platform login before music and server requests start again.
 * m_inBackground pairs the two, so that a return without a departure wakes nothing. The stored
 * settings are the link between saveGameTime and restoreGameTime.
 */
#include "game/app/GameApplication.h"

#include "engine/Audio.h"
#include "engine/Jni.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/app/platform/zamSsl.h"
#include "game/app/title/MenuScene.h"
#include "game/app/title/QmGameLogoScene.h"
#include "game/core/ZamSoundManager.h"
#include "game/core/ZamUtility.h"
#include "game/data/player/ZamGameData.h"
#include "game/furniture/CFurnitureMng.h"
#include "game/furniture/Furniture.h"
#include "game/map/CIsometricMap.h"
#include "game/net/SettingKeys.h"
#include "game/net/ZamCallBack.h"
#include "game/net/requests/ZamSendDataItem.h"
#include "game/net/requests/ZamSendDataUser.h"
#include "game/scene/GameScene.h"
#include "game/ui/PopupManager.h"

namespace {

constexpr Size kDesignSize{480, 320};

ZMPManagerAndroid* platform() { return ZMPManagerAndroid::getInstance(); }

// Reads back what saveGameTime stored. With 1000 stored and 1600 now, the gap is 600 and the
// stored time is cleared to 0; if the clock was set back to 900, it stays. A stored count of 0
// leaves the player's current count alone.
void restoreGameTime() {
    const long long off = settings().getInt(setting::kGameOffTime), now = ZamUtility::getCurrentTimeSecond();
    logLine("prevTime : %lld", off);
    logLine("cameBackTime : %lld", now);
    logLine("timeGap : %lld", now - off);
    if (off > 0 && now > off) settings().setInt(setting::kGameOffTime, 0);
    if (const int plays = settings().getInt(setting::kHomeGameStack); plays > 0)
        ZamGameData::sharedData()->set_myRecycleStackCount(plays);
    if (const int plays = settings().getInt(setting::kWorkGameStack); plays > 0)
        ZamGameData::sharedData()->set_myBoxGameStackCount(plays);
}

// These phones come back from the background with the scene squashed.
bool needsScaleReset() {
    const std::string model = platform()->getModel();
    return (model == "SHW-M250S" || model == "SHW-M250K" || model == "SHW-M250L") &&
           platform()->getAndroidVersion() == "2.3.3";
}

void showAlone(SystemPopup popup) {
    PopupManager::sharedManager()->removeAllPopupWindow();
    showSystemPopup(popup);
}

// Tells the player when the platform login has not survived the background. False when play cannot go on.
bool checkPlatformLogin() {
    using tav::VSPState;
    const VSPState state = platform()->velora()->getVSPState();
    MenuScene* title = ZamUtility::getMenuScene();
    if (platform()->velora()->getLaunchingState() != tav::LaunchingState::Open || state == VSPState::None ||
        state == VSPState::Unusable) {
        if (ZamUtility::IsGamePlaying())
            showAlone(SystemPopup::GameInfoUnreadable);
        else if (title)
            title->showUiforVSP(eMENU_POPUP_AUTH_ERROR);
        return false;
    }
    // Closed does not count as a failure: the player is told, or the title returns to its idle UI,
    // and the result is still true, so resumePlay follows.
    if (state == VSPState::Closed && ZamUtility::getGameScenePtr()) {
        showAlone(SystemPopup::LoginExpired);
    } else if (state == VSPState::Closed && title) {
        title->RemoveSpritePopup();
        title->showUiforVSP(eMENU_UI_IDLE);
    }
    return true;
}

void resumePlay() {
    if (settings().getBool(kOptionMusic, true)) ZamSoundManager::sharedData()->PlaySoundBGM_Idx(0, true);
    ZamSendDataUser::callGetServerTime();
    ZamGameData* player = ZamGameData::sharedData();
    if (player->m_bGameInit) ZamSendDataItem::callMyShopItem(ItemListPurpose::Map);
    // Cleared last, so the flag that enterForeground set is still true while the requests above
    // are made. It stays set when resumePlay is not reached.
    player->m_bBackFromBackground = false;
}

void hideWallsBehindDoors() {
    const CFurnitureMng* furniture = CFurnitureMng::sharedMng();
    for (const int id : CIsometricMap::sharedMap()->getDoorsObjectID()) {
        logLine("%d", id);
        const Furniture* door = furniture->getFurniture(id);
        // An id without furniture is passed over, as is a door whose up-left neighbour tile has no
        // floor piece or one that is not a wall.
        if (!door) continue;
        Furniture* wall =
            furniture->getFurnitureByTileXY(door->getTilePos().neighbour(TileDirection::UpLeft), StackLayer::Floor);
        if (wall && wall->getKind() == FurnitureKind::Wall) wall->setTextureForWallBehindDoor();
    }
}

}  // namespace

bool GameApplication::setUp() {
    ZamCallBack::sharedCallBack()->clearInitialised();
    return true;
}

bool GameApplication::launch() {
    director().setPollTarget(ZMP::zamSsl::sharedZZSsl());
    director().setAnimationInterval(kFrameSeconds);
    logLine("window size : %.0f x %.0f", director().getWinSize().width, director().getWinSize().height);
    m_inBackground = false;
    director().runWithScene(QmGameLogoScene::scene());
    return true;
}

void GameApplication::saveGameTime() {
    const GameScene* game = ZamUtility::getGameScenePtr();
    if (!game) return;
    settings().setInt(setting::kGameOffTime, static_cast<int>(ZamUtility::getCurrentTimeSecond()));
    // The setting names say home and work, the getters recycle and box: home pairs with the
    // recycle count, work with the box count and, below, with Place::Salon. restoreGameTime relies
    // on the same pairing.
    settings().setInt(setting::kHomeGameStack, ZamGameData::sharedData()->get_myRecycleStackCount());
    settings().setInt(setting::kWorkGameStack, ZamGameData::sharedData()->get_myBoxGameStackCount());
    settings().setInt(setting::kHomeGameCheckTime, static_cast<int>(game->getMiniGameTime(Place::Home)));
    settings().setInt(setting::kWorkGameCheckTime, static_cast<int>(game->getMiniGameTime(Place::Salon)));
}

void GameApplication::enterBackground() {
    if (ZamUtility::getGameScenePtr()) {
        const long long now = ZamUtility::getCurrentTimeSecond();
        logLine("localTime : %lld", now);
        ZamGameData::sharedData()->set_strLastPlaydTime(std::to_string(now));
        saveGameTime();
    }
    director().stopAnimation();
    audio().pauseMusic();
    director().pause();
    m_inBackground = true;
}

void GameApplication::enterForeground() {
    if (ZamUtility::getGameScenePtr()) restoreGameTime();
    // Only the first call after enterBackground passes; a repeat finds false and stops here, after
    // the stored values were read above.
    if (!std::exchange(m_inBackground, false)) return;
    ZamGameData::sharedData()->m_bBackFromBackground = true;
    director().resume();
    director().startAnimation();
    if (director().getRunningScene() && needsScaleReset()) director().getRunningScene()->setScaleY(1);
    // The order matters: without velora a pending logout is not consumed and waits for a later
    // return. With velora, a pending logout skips the login check and resumePlay once.
    if (!platform()->velora() || std::exchange(platform()->m_logoutPending, false)) return;
    if (checkPlatformLogin()) resumePlay();
}

void GameApplication::reloadAllTexturesEnd() {
    GameScene* game = ZamUtility::getGameScenePtr();
    if (!game) return;
    hideWallsBehindDoors();
    game->requestClerkNameRefresh();
}

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    jni::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

// The Java renderer calls this each time its surface is created: at launch, and after the drawing context was lost.
extern "C" JNIEXPORT void JNICALL Java_com_plumvale_qd_GameRenderer_nativeInit(JNIEnv*, jobject, jint width,
                                                                               jint height) {
    // An existing view means that the context was lost: the running scene stays, and the new width
    // and height are not used.
    if (director().hasView()) {
        textureCache().reloadAll();
        Application::shared()->reloadAllTexturesEnd();
        return;
    }
    // The view comes first, because launch asks the director for the window size.
    director().openView({width, height}, kDesignSize);
    static auto* const application = new GameApplication;
    application->run();
}

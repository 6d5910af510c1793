/*
 * Unpacks the game's resources from the installed package before the menu opens, and skips the
 * work when this version has done it already. A marker file records success, and its name contains
 * the client version, so another version starts without one. A failure leaves the scene waiting
 * for a touch, which runs startUnzip again from the beginning.
 */
#include "game/app/title/UnzipApkScene.h"

#include "game/app/patch/UnzipUtil.h"
#include "game/app/platform/ZMPManagerAndroid.h"
#include "game/app/title/MenuScene.h"
#include "game/app/title/TitleLook.h"
#include "game/ui/Widgets.h"

namespace {

constexpr const char* kPackageFolder = "assets/Resources/";
constexpr const char* kDataFolder = "data/";
constexpr TextStyle kText{13, kWhite};
constexpr Point kHeadingPosition{kWindowSize.width / 2, 47};
constexpr Point kPercentagePosition{kWindowSize.width / 2, 27};

// Its presence says that this version's resources are unpacked.
std::string markerPath() {
    return files().filesDirectory() + ZMPManagerAndroid::getInstance()->getClientVersion() + ".dat";
}

}  // namespace

Scene* UnzipApkScene::scene() {
    auto* scene = make<Scene>();
    scene->addChild(make<UnzipApkScene>());
    director().resume();
    return scene;
}

void UnzipApkScene::onEnter() {
    Layer::onEnter();
    // Returning here leaves the labels and the unpacker unmade, so nothing below may be relied on
    // in this case.
    if (readFile(markerPath())) return director().replaceScene(MenuScene::scene());
    addChild(title::picture(title::kBackground));
    m_heading = addLabel(this, "", kText, kHeadingPosition);
    m_percentage = addLabel(this, "", kText, kPercentagePosition);
    startUnzip();
}

void UnzipApkScene::startUnzip() {
    // Touches stay off while unpacking runs, since any touch would start it a second time.
    setTouchEnabled(false);
    m_heading->setString("正在安裝遊戲。");
    m_unzip = makeRef<UnzipUtil>();
    m_unzip->setSelecter(this, nullptr, &UnzipApkScene::onUnzipComplete, &UnzipApkScene::onUnzipError);
    m_unzip->setRemoveString(kPackageFolder);
    scheduleUpdate();
    // A start that is refused takes the same path as an error during the work.
    if (!m_unzip->unzip(files().packagePath(), kDataFolder, {kPackageFolder})) onUnzipError();
}

void UnzipApkScene::update(float) {
    const int total = m_unzip->getMaxCount();
    // The total can still be zero on early frames, which shows 0%. After that, 30 of 120 entries
    // show 25%.
    m_percentage->setString(format("%d%%", total > 0 ? m_unzip->getCount() * 100 / total : 0));
}

void UnzipApkScene::onUnzipComplete() {
    // The marker is written only on completion, so an interrupted installation is done again at
    // the next launch.
    writeFile(markerPath(), "");
    unscheduleUpdate();
    director().replaceScene(MenuScene::scene());
}

void UnzipApkScene::onUnzipError() {
    // Without this the next update would write a percentage over the retry text, which uses the
    // same label.
    unscheduleUpdate();
    m_heading->setString("安裝失敗，請確認儲存空間。");
    m_percentage->setString("點擊畫面再試一次");
    setTouchEnabled(true);
}

void UnzipApkScene::ccTouchesBegan(const Touches&) { startUnzip(); }

/*
 * Shows the first of the given names as a picture, or a loading animation while its file is
 * absent. The existence check also takes a callback, which comes back through
 * finishDownloadIconResource and builds the icon again, this time from the file. The icon is
 * rebuilt from nothing each time, so the old one is removed first.
 */
#include "game/app/title/MenuSceneNoticeImg.h"

#include "game/core/ZamUtility.h"
#include "game/core/cZamIcon.h"
#include "game/scene/GameScene.h"

namespace {

constexpr const char* kFolder = "/UI_Resources";
constexpr int kPerRow = 4;
constexpr float kFirstX = 53, kStepX = 72, kRowY = 100;
constexpr int kIconZ = 415;
constexpr const char* kArrived = "1";

}  // namespace

// Call this before setImage, which builds the icon at once and takes its place in the row from the
// index.
void MenuSceneNoticeImg::initImage(int index) {
    m_gameLayer = ZamUtility::getGameScenePtr();
    m_index = index;
    m_icon = nullptr;
    m_flag = 0;
}

void MenuSceneNoticeImg::setImage(std::vector<std::string> names) {
    m_names = std::move(names);
    GenerateSpriteIcon();
}

void MenuSceneNoticeImg::GenerateSpriteIcon() {
    removeIcon();
    ImageIcon();
}

void MenuSceneNoticeImg::finishDownloadIconResource() {
    removeIcon();
    GenerateSpriteIcon();
}

// Clearing the pointer makes a second call harmless, which matters because
// finishDownloadIconResource and GenerateSpriteIcon both call this in one pass.
void MenuSceneNoticeImg::removeIcon() {
    if (m_icon) m_icon->removeFromParent();
    m_icon = nullptr;
}

Point MenuSceneNoticeImg::iconPosition() const {
    // The column repeats after four. Index 3 lands at x = 3 * 72 + 53 = 269, and index 5 at 1 * 72
    // + 53 = 125.
    return {static_cast<float>(m_index % kPerRow) * kStepX + kFirstX, kRowY};
}

void MenuSceneNoticeImg::ImageIcon() {
    if (m_names.empty()) return;
    const std::string& name = m_names.front();
    m_icon = make<cZamIcon>();
    const Point position = iconPosition();
    if (!ZamUtility::isExistResourceFile(kFolder, name, false, this, [this] { finishDownloadIconResource(); })) {
        m_icon->initLoadingAni(position);
        addChild(m_icon, kIconZ);
        return;
    }
    auto* picture = make<Sprite>();
    // A file that arrived but cannot be read leaves the spinner's place empty rather than showing a broken picture.
    if (!picture->initWithFile(ZamUtility::getResourceFilePath(kFolder, name))) return;
    picture->setPosition(position);
    picture->setScale(kShownScale);
    m_icon->initIcon(picture);
    addChild(m_icon, kIconZ);
    if (!m_gameLayer) return;
    std::vector<std::string>& arrived = m_gameLayer->noticePictures();
    // The list belongs to the game layer and may be shorter than the index, so the slot is checked
    // before it is marked.
    if (m_index >= 0 && m_index < std::ssize(arrived)) arrived[m_index] = kArrived;
}

Sprite* MenuSceneNoticeImg::Image_Icon() const { return m_icon ? m_icon->getIcon() : nullptr; }

void MenuSceneNoticeImg::removeSprites() { ZamUtility::removeDownloadCallBack(this); }

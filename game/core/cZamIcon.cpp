/*
 * Holds one child sprite that is either a picture or a loading spinner, and swaps them when a
 * download finishes. The constructor calls show, which asks for the file and registers a callback;
 * that callback runs show again.
 */
#include "game/core/cZamIcon.h"

#include "game/core/ZamUtility.h"
#include "game/core/cZamSprite.h"

namespace {

constexpr const char* kSpinnerImage = "CH_UI_Resources/Image_Common/resource_load_mark.png";
constexpr int kSpinnerFrames = 8;
constexpr float kSpinnerFrameSeconds = 0.1f;

}  // namespace

cZamIcon::~cZamIcon() {
    // Takes the texture of the sprite still held out of the cache; removeIcon leaves the cache
    // alone.
    if (m_icon) textureCache().remove(m_icon->getTexture());
}

void cZamIcon::initIcon(Sprite* sprite) {
    if (!sprite) return;
    // An earlier icon is not detached here, so removeIcon has to come first when replacing one.
    m_icon = sprite;
    addChild(sprite);
}

void cZamIcon::initLoadingAni(Point position) {
    logLine("%s start.", __func__);
    if (Sprite* spinner = ZamUtility::spriteWithFile(kSpinnerImage)) {
        spinner->setPosition(position);
        ZamUtility::loopFrames(spinner, kSpinnerFrames, kSpinnerFrameSeconds);
        initIcon(spinner);
    }
    logLine("%s end.", __func__);
}

void cZamIcon::removeIcon() {
    if (m_icon) m_icon->removeFromParent();
    m_icon = nullptr;
}

DownloadedIcon::DownloadedIcon(std::string directory, std::string file, Point position, Dress dress, bool skipCrc)
    : m_directory(std::move(directory)), m_file(std::move(file)), m_position(position), m_dress(std::move(dress)) {
    show(skipCrc);
}

DownloadedIcon::DownloadedIcon(std::string directory, std::string file, Point position, float scale)
    : DownloadedIcon(std::move(directory), std::move(file), position, [scale](Sprite& icon) { icon.setScale(scale); }) {
}

// The callback captures a bare this, so it must be withdrawn before the object goes.
DownloadedIcon::~DownloadedIcon() { ZamUtility::removeDownloadCallBack(this); }

void DownloadedIcon::show(bool skipCrc) {
    removeIcon();
    m_hasPicture = false;
    const auto arrived = [this] { show(false); };
    if (!ZamUtility::isExistResourceFile(m_directory, m_file, false, this, arrived, false, skipCrc)) {
        initLoadingAni(m_position);
    } else if (Sprite* picture = ZamUtility::initZamSpriteDown(ZamUtility::getResourceFilePath(m_directory, m_file))) {
        picture->setPosition(m_position);
        // Runs after setPosition, so the dress function can still override the position.
        if (m_dress) m_dress(*picture);
        initIcon(picture);
        m_hasPicture = true;
    }
}

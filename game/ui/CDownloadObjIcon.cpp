/*
 * Keeps the settings for one downloaded icon and rebuilds the icon from them on demand. initObject
 * just stores values, so it must come before setObject, which supplies the file list and builds
 * the picture.
 */
#include "game/ui/CDownloadObjIcon.h"

#include "game/core/ZamUtility.h"
#include "game/ui/Widgets.h"

void CDownloadObjIcon::initObject(int index, std::string directory, Point position, int frameCount, int frameTenths,
                                  Point anchor, bool, bool skipCheck) {
    m_index = index;
    m_directory = std::move(directory);
    m_position = position;
    m_frameCount = frameCount;
    m_frameTenths = frameTenths;
    m_anchor = anchor;
    m_skipCheck = skipCheck;
}

void CDownloadObjIcon::setObject(std::vector<std::string> files) {
    m_files = std::move(files);
    GenerateSpriteFurnitureIcon();
}

void CDownloadObjIcon::ObjIcon(bool skipCheck) {
    discard(m_holder);
    // The old icon is already gone here, so an index outside the list leaves no icon at all.
    if (m_index < 0 || m_index >= std::ssize(m_files)) return;
    // Values are captured by copy, so the function needs nothing from this node later; 5 tenths
    // become 0.5 seconds a frame.
    const auto dress = [anchor = m_anchor, frames = m_frameCount, seconds = m_frameTenths / 10.0f](Sprite& picture) {
        picture.setAnchorPoint(anchor);
        if (frames > 1) ZamUtility::loopFrames(&picture, frames, seconds);
    };
    m_holder = make<DownloadedIcon>(m_directory, m_files[m_index], m_position, dress, skipCheck);
    addChild(m_holder, zorder::kIcon);
}

void CDownloadObjIcon::removeSpritesObject() {
    if (m_holder) ZamUtility::removeDownloadCallBack(m_holder);
}

// One picture out of a list of files, downloaded on demand; it may be a strip of frames that plays in a loop.
#pragma once

#include "game/core/cZamIcon.h"

#include <string>
#include <vector>

class CDownloadObjIcon : public Node {
public:
    void initObject(int index, std::string directory, Point position, int frameCount = 1, int frameTenths = 0,
                    Point anchor = kAnchorCenter, bool = false, bool skipCheck = false);
    /// Builds the icon from the file at the index.
    void setObject(std::vector<std::string> files);
    void GenerateSpriteFurnitureIcon() { ObjIcon(m_skipCheck); }
    void finishDownloadIconResourceObject() { ObjIcon(false); }
    void ObjIcon(bool skipCheck);
    /// The picture, or the spinner while it downloads.
    Sprite* ObjectIcon() const { return m_holder ? m_holder->getIcon() : nullptr; }
    /// Stops waiting for the download.
    void removeSpritesObject();

private:
    Weak<DownloadedIcon> m_holder;
    int m_index = 0;
    int m_frameCount = 1;
    int m_frameTenths = 0;
    bool m_skipCheck = false;
    std::string m_directory;
    Point m_position;
    Point m_anchor;
    std::vector<std::string> m_files;
};

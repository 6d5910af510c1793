// Holders of a picture that may still have to be downloaded.
#pragma once

#include "game/core/Engine.h"

#include <functional>
#include <string>

/// Shows an icon, or a spinner in its place.
class cZamIcon : public Node {
public:
    ~cZamIcon() override;

    void initIcon(Sprite* sprite);
    void initLoadingAni(Point position);
    /// The icon or the spinner; null before either.
    Sprite* getIcon() const { return m_icon; }

protected:
    void removeIcon();

private:
    Ref<Sprite> m_icon;
};

/// An icon that looks after its own download: a spinner at `position` until the file is there, then the picture,
/// centred there. `dress` sees the picture when it is made, to scale, anchor or animate it.
class DownloadedIcon : public cZamIcon {
public:
    using Dress = std::function<void(Sprite& picture)>;

    DownloadedIcon(std::string directory, std::string file, Point position, Dress dress = {}, bool skipCrc = false);
    DownloadedIcon(std::string directory, std::string file, Point position, float scale);
    ~DownloadedIcon() override;

    /// The picture is in, not the spinner.
    bool hasPicture() const { return m_hasPicture; }

private:
    void show(bool skipCrc);

    std::string m_directory;
    std::string m_file;
    Point m_position;
    Dress m_dress;
    bool m_hasPicture = false;
};

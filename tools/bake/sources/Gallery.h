// Every picture that the content draws, whether a manifest, a script or a table asks for it.
#pragma once

#include "tools/bake/Plan.h"
#include "tools/bake/art/Picture.h"

namespace bake {

class Gallery {
public:
    struct Entry {
        std::string origin;
        Picture picture;
    };

    explicit Gallery(Plan& plan) : m_plan(plan) {}

    void readManifests(const std::vector<Source>& manifests);
    void addLine(const Line& line);  // a whole manifest line, which may be a family
    void add(const std::string& path, const std::string& description, const std::string& origin);
    void packSheets();  // once every picture is added

    bool hasStyle(const std::string& name) const { return m_ownStyles->contains(name); }
    std::shared_ptr<const OwnStyles> ownStyles() const { return m_ownStyles; }
    // The picture that the game finds under a resource name: the package's, or else the content server's.
    const Picture* find(const std::string& name) const;
    const std::map<std::string, Entry>& entries() const { return m_entries; }

private:
    Plan& m_plan;
    std::shared_ptr<OwnStyles> m_ownStyles = std::make_shared<OwnStyles>();
    std::map<std::string, Entry> m_entries;  // a sheet's frames are under "SHEET:FRAME.png"
};

bool isPictureName(std::string_view name);
std::string pictureFile(const std::string& path);  // with ".png" unless it has a picture's ending

// Places boxes of these sizes in rows, in their order and `gap` apart. Gives their corners and sets `whole`.
std::vector<Point> packRows(const std::vector<Size>& sizes, double width, double gap, Size& whole);

}  // namespace bake

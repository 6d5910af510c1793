/*
 * Keeps the content's pictures by file name and turns them into jobs of the plan. A plain picture
 * becomes a job as soon as it is added, while a frame, whose path holds a colon, waits in
 * m_entries until packSheets groups the frames by sheet. Each sheet yields two jobs, the frame
 * list and the image, which share one SheetLayout so that both speak of the same corners.
 * packSheets therefore has to run after the last add, or later frames would be missing from their
 * sheets.
 */
#include "tools/bake/sources/Gallery.h"

#include "tools/bake/art/Styles.h"
#include "tools/bake/sources/PropertyList.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

namespace bake {
namespace {

constexpr char kFrameMark = ':';
constexpr double kSheetWidth = 1024;
constexpr double kSheetGap = 2;

struct Frame {
    std::string name;
    Picture picture;
    Point corner;
};

// Takes points and writes whole pixels, rounding each number by itself.
std::string pixelPair(double first, double second) {
    const auto pixels = [](double points) { return std::to_string(std::lround(points * kPixelsPerPoint)); };
    return "{" + pixels(first) + "," + pixels(second) + "}";
}

Bytes frameList(const std::vector<Frame>& frames) {
    PropertyList list("dict");
    const pugi::xml_node all = addKeyed(list.root(), "frames", "dict");
    for (const Frame& frame : frames) {
        const std::string size = pixelPair(frame.picture.size().w, frame.picture.size().h);
        const pugi::xml_node entry = addKeyed(all, frame.name, "dict");
        addText(entry, "frame", "{" + pixelPair(frame.corner.x, frame.corner.y) + "," + size + "}");
        addText(entry, "offset", pixelPair(0, 0));
        addKeyed(entry, "rotated", "false");
        addText(entry, "sourceSize", size);
    }
    return list.bytes();
}

// Where each frame lies on its sheet. The game uploads a sheet whole, so frames that come out pixel for pixel
// alike share one place on it; that can only be known by painting them, which happens once the sheet is made.
class SheetLayout {
public:
    explicit SheetLayout(std::vector<Frame> frames) : m_frames(std::move(frames)) {}

    const std::vector<Frame>& frames() const {
        // The list job and the image job both come here, in either order and perhaps on different
        // threads, so the layout is made once and by whoever asks first. placed() and size() go
        // through frames() for the same reason: their fields are empty until then.
        std::call_once(m_laidOut, [this] { layOut(); });
        return m_frames;
    }
    const std::vector<Frame>& placed() const {
        frames();
        return m_placed;
    }
    Size size() const {
        frames();
        return m_size;
    }

private:
    void layOut() const {
        // The key is the painted PNG and the value an index into m_placed. If the first and third
        // of three frames look alike, m_placed holds two frames and placeOfFrame reads 0, 1, 0, so
        // the third gets the corner of the first.
        std::map<Bytes, size_t> placeOfLook;
        std::vector<size_t> placeOfFrame;
        for (const Frame& frame : m_frames) {
            const Canvas canvas(frame.picture.size());
            try {
                frame.picture.checkFits();
                frame.picture.paint(canvas.cr());
            } catch (const Error& error) {
                throw Error(frame.name + ": " + error.what());
            }
            // The size is read before the push below, so it is the index that a new look is about
            // to get.
            const auto [place, isNew] = placeOfLook.emplace(canvas.png(), m_placed.size());
            if (isNew) m_placed.push_back(frame);
            placeOfFrame.push_back(place->second);
        }
        std::vector<Size> sizes;
        for (const Frame& frame : m_placed) sizes.push_back(frame.picture.size());
        const std::vector<Point> corners = packRows(sizes, kSheetWidth, kSheetGap, m_size);
        for (size_t index = 0; index < m_placed.size(); ++index) m_placed[index].corner = corners[index];
        for (size_t index = 0; index < m_frames.size(); ++index) m_frames[index].corner = corners[placeOfFrame[index]];
    }

    mutable std::once_flag m_laidOut;
    mutable std::vector<Frame> m_frames;
    mutable std::vector<Frame> m_placed;
    mutable Size m_size;
};

void addSheet(Plan& plan, const std::string& path, const std::string& origin, std::vector<Frame> frames) {
    // Tall frames come first so that a row holds frames of similar height. The sort is stable, so
    // frames of one height stay in the name order in which packSheets hands them over.
    std::ranges::stable_sort(frames, std::greater(), [](const Frame& frame) { return frame.picture.size().h; });
    std::string recipe;
    // Has to be built before the frames are moved into the layout.
    for (const Frame& frame : frames) recipe += frame.name + " " + frame.picture.recipe() + "\n";
    // Both jobs hold the layout by shared pointer, so it lives as long as either of them.
    const auto layout = std::make_shared<const SheetLayout>(std::move(frames));
    plan.add(path + ".plist", {origin, "frames of " + recipe, [layout] { return frameList(layout->frames()); }});
    plan.add(path + ".png", {origin, recipe, [layout] {
                                 const Canvas canvas(layout->size());
                                 for (const Frame& frame : layout->placed()) {
                                     const Saved saved(canvas.cr());
                                     cairo_translate(canvas.cr(), frame.corner.x, frame.corner.y);
                                     frame.picture.paint(canvas.cr());
                                 }
                                 return canvas.png();
                             }});
}

}  // namespace

bool isPictureName(std::string_view name) { return name.ends_with(".png") || name.ends_with(".jpg"); }

std::string pictureFile(const std::string& path) { return isPictureName(path) ? path : path + ".png"; }

// With width 1024 and gap 2, boxes of 600x50 and 500x40 go to (2,2) and (2,54): the second would
// end at 604 + 500 = 1104, so it starts a new row. `whole` ends as 604x96.
std::vector<Point> packRows(const std::vector<Size>& sizes, double width, double gap, Size& whole) {
    std::vector<Point> corners;
    Point next{gap, gap};
    whole = {gap, gap};
    for (const Size size : sizes) {
        // whole.h already includes the gap under the lowest box so far, so it serves as the top of
        // the next row. A box wider than `width` still gets a place, and widens `whole`.
        if (next.x + size.w > width) next = {gap, whole.h};
        corners.push_back(next);
        next.x += std::ceil(size.w) + gap;
        whole = {std::max(whole.w, next.x), std::max(whole.h, next.y + std::ceil(size.h) + gap)};
    }
    return corners;
}

// Picture lines are put aside until the styles of all manifests are known, so a picture may use a
// style that is defined further down or in a later manifest.
void Gallery::readManifests(const std::vector<Source>& manifests) {
    std::vector<Line> pictures;
    for (const Source& manifest : manifests) {
        for (const Line& line : linesOf(manifest)) {
            const auto [first, definition] = splitFirstWord(line.text);
            if (first != "style") {
                pictures.push_back(line);
                continue;
            }
            const auto [name, layers] = splitFirstWord(definition);
            if (!layers.starts_with('='))
                m_plan.faults.push_back(line.origin + ": a style is written as: style NAME = LAYERS");
            else if (findStyle(name) || !m_ownStyles->emplace(name, layers.substr(1)).second)
                m_plan.faults.push_back(line.origin + ": there already is a style " + name);
        }
    }
    for (const Line& line : pictures) addLine(line);
}

// A family is one attempt: a member that throws ends the line, but the members before it stay
// added.
void Gallery::addLine(const Line& line) {
    m_plan.attempt(line.origin, [&] {
        for (const std::string& member : expandFamily(line.text)) {
            const auto [path, description] = splitFirstWord(member);
            add(path, description, line.origin);
        }
    });
}

void Gallery::add(const std::string& path, const std::string& description, const std::string& origin) {
    const Picture picture(description, m_ownStyles);
    const std::string file = pictureFile(path);
    // emplace keeps the first picture entered for a file, and that is the one find() returns.
    m_entries.emplace(file, Entry{origin, picture});
    if (path.find(kFrameMark) == path.npos)
        m_plan.add(file, {origin, picture.recipe(), [picture] { return picture.png(); }});
}

// The key "a/b:c.png" gives the sheet "a/b" and the frame "c.png". A sheet's faults are reported
// at the origin of its first frame in name order.
void Gallery::packSheets() {
    std::map<std::string, std::vector<Frame>> sheets;
    std::map<std::string, std::string> origins;
    for (const auto& [path, entry] : m_entries) {
        const size_t mark = path.find(kFrameMark);
        if (mark == path.npos) continue;
        sheets[path.substr(0, mark)].push_back({path.substr(mark + 1), entry.picture, {}});
        origins.emplace(path.substr(0, mark), entry.origin);
    }
    for (const auto& [path, frames] : sheets)
        m_plan.attempt(origins[path], [&] { addSheet(m_plan, path, origins[path], frames); });
}

// The name is tried as it stands, then with a slash in front. The pointer leads into m_entries,
// whose nodes stay put when more pictures are added, so script layouts may hold on to it.
const Picture* Gallery::find(const std::string& name) const {
    for (const std::string& path : {pictureFile(name), "/" + pictureFile(name)})
        if (const auto entry = m_entries.find(path); entry != m_entries.end()) return &entry->second.picture;
    return nullptr;
}

}  // namespace bake

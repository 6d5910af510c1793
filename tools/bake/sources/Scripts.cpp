/*
 * Reads UI scripts in two passes. The first parses each script and adds the pictures of its "art"
 * attributes to the gallery; the second looks up the pictures that elements show, turns "size" and
 * "at" into pixel attributes and adds the resulting XML to the plan. The shorthands are removed as
 * they are read, so the document must not be saved before they are worked out. Attributes hold
 * pixels, while layouts are in points.
 */
#include "tools/bake/sources/Scripts.h"

#include "tools/bake/sources/PropertyList.h"

#include <algorithm>
#include <cmath>
#include <list>

namespace bake {
namespace {

constexpr const char* kScriptFolder = "UI_Resources/Xml/";
constexpr const char* kInlineArtFolder = "UI_Resources/Art/";
constexpr Size kWindow{640, 360};

class Script {
public:
    // Keeps a reference to the source, which must outlive the script. The path is taken relative
    // to "ui", so "ui/Shop.xml" becomes "Shop.xml".
    explicit Script(const Source& source) : m_source(source), m_path(fs::path(source.name).lexically_relative("ui")) {
        const pugi::xml_parse_result result = m_document.load_buffer(source.text.data(), source.text.size());
        if (!result) throw Error("line " + std::to_string(lineAt(result.offset)) + ": " + result.description());
        if (!scene()) throw Error("a script's root is <scene>");
    }

    const std::string& name() const { return m_source.name; }

    void drawInlineArt(Gallery& gallery, Plan& plan) {
        int index = 0;
        for (pugi::xml_node element : scene().children()) {
            const std::string art = take(element, "art");
            // Counts every child of the scene, with or without art, so giving art to one element
            // does not rename the pictures of the others. The third child of ui/Shop.xml gets
            // UI_Resources/Art/Shop/3.png.
            const std::string own = kInlineArtFolder + fs::path(m_path).replace_extension().string() + "/" +
                                    std::to_string(++index) + ".png";
            if (art.empty()) continue;
            // An element that names its own img keeps it, and the art is drawn under that name.
            if (!element.attribute("img")) element.append_attribute("img") = own.c_str();
            plan.attempt(originOf(element), [&] { gallery.add(imageOf(element), art, originOf(element)); });
        }
    }

    // The scene's size comes first because place() passes it to parsePoint. Saving comes last,
    // when "size", "at" and "folder" are gone from the document.
    ScriptLayout layOut(const Gallery& gallery, Plan& plan) {
        ScriptLayout layout{sceneSize(), {}};
        for (const pugi::xml_node element : scene().children())
            plan.attempt(originOf(element), [&] { place(element, gallery, plan, layout); });
        const std::string folder = take(scene(), "folder");
        const std::string path =
            folder.empty() ? kScriptFolder + m_path.string() : folder + "/" + m_path.filename().string();
        plan.addBytes(path, name(), bytesOf(m_document));
        return layout;
    }

private:
    pugi::xml_node scene() const { return m_document.child("scene"); }
    int lineAt(ptrdiff_t offset) const { return 1 + int(std::ranges::count(m_source.text.substr(0, offset), '\n')); }
    std::string originOf(pugi::xml_node element) const { return m_source.origin(lineAt(element.offset_debug())); }
    static std::string imageOf(pugi::xml_node element) {
        return replaceAll(element.attribute("img").value(), "\\", "/");
    }

    static std::string take(pugi::xml_node element, const char* shorthand) {
        // Copied before the removal, which would leave a pointer to the value dangling. A missing
        // attribute gives an empty string.
        std::string value = element.attribute(shorthand).value();
        element.remove_attribute(shorthand);
        return value;
    }

    static void setPixels(pugi::xml_node element, const char* name, double points) {
        // Removing first means that a value already written is replaced, not joined by a second
        // attribute of the same name.
        element.remove_attribute(name);
        element.append_attribute(name) = std::lround(points * kPixelsPerPoint);
    }

    // The attribute is in pixels but the fallback in points, so the fallback is scaled up before
    // both are scaled down.
    static double points(pugi::xml_node element, const char* name, double fallback = 0) {
        return element.attribute(name).as_double(fallback * kPixelsPerPoint) / kPixelsPerPoint;
    }

    Size sceneSize() {
        if (const std::string text = take(scene(), "size"); !text.empty()) {
            const auto size = parseSize(text, kWindow);
            if (!size) throw Error("size is written WxH");
            setPixels(scene(), "width", size->w);
            setPixels(scene(), "height", size->h);
        }
        return {points(scene(), "width", kWindow.w), points(scene(), "height", kWindow.h)};
    }

    static void place(pugi::xml_node element, const Gallery& gallery, const Plan& plan, ScriptLayout& layout) {
        const std::string image = imageOf(element);
        const Picture* picture = image.empty() ? nullptr : gallery.find(image);
        // A portrait of the rig is drawn too, but only its own line knows its size.
        const bool portrait = !image.empty() && !picture && plan.jobs.contains(image);
        if (!image.empty() && !picture && !portrait) throw Error("nobody draws " + image);
        if (const std::string text = take(element, "at"); !text.empty()) {
            if (portrait) throw Error("place " + image + " by its openglX and openglY");
            const auto centre = parsePoint(text, layout.size);
            if (!centre) throw Error("at is written X,Y");
            // "at" names the centre, while the attributes take the box's corner.
            const Box box = Box::around(*centre, picture ? picture->size() : Size());
            setPixels(element, "openglX", box.x);
            setPixels(element, "openglY", box.y);
        }
        // The corner is read back from the attributes, so it is the same whether "at" or the
        // script itself set them, and it carries the rounding that the saved file has. A portrait
        // gets no entry here.
        if (picture) layout.elements.push_back({picture, {points(element, "openglX"), points(element, "openglY")}});
    }

    const Source& m_source;
    fs::path m_path;
    pugi::xml_document m_document;
};

}  // namespace

std::map<std::string, ScriptLayout> readScripts(const std::vector<Source>& sources, Gallery& gallery, Plan& plan) {
    // A script may show a picture that another one draws, so all are drawn before any is laid out.
    std::list<Script> scripts;
    // The script enters the list before its art is drawn. One that fails to parse never enters it
    // and gets no layout.
    for (const Source& source : sources)
        plan.attempt(source.name, [&] { scripts.emplace_back(source).drawInlineArt(gallery, plan); });
    std::map<std::string, ScriptLayout> layouts;
    for (Script& script : scripts)
        plan.attempt(script.name(), [&] { layouts[script.name()] = script.layOut(gallery, plan); });
    return layouts;
}

}  // namespace bake

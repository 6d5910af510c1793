#include "game/ui/UIScript.h"

#include "game/core/Text.h"

#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <sstream>

using boost::property_tree::ptree;

namespace {

constexpr Size kDesignCanvas{1280, 720};
constexpr float kDesignToPoints = 0.5f;
/// A window with a side of exactly this many pixels takes design positions as they stand.
constexpr float kUnscaledSide = 1024;

bool MatchPathSeparator(char c) { return c == '/' || c == '\\'; }

std::optional<ptree> readScene(const std::string& path) {
    std::istringstream stream(files().require(path).value_or(""));
    try {
        ptree tree;
        boost::property_tree::read_xml(stream, tree, boost::property_tree::xml_parser::no_comments);
        return tree.get_child("scene");
    } catch (const boost::property_tree::ptree_error&) {
        return std::nullopt;
    }
}

}  // namespace

int UIResource::indexIn(std::string_view pattern) const {
    constexpr std::string_view kPlaceholder = "%d";
    const std::size_t at = pattern.find(kPlaceholder);
    if (at >= id.size()) return -1;
    const int index = leadingInt(std::string_view(id).substr(at));
    return id == replaceAll(std::string(pattern), kPlaceholder, IntToStr(index)) ? index : -1;
}

const UIResource* UIContiner::find(const std::string& id) const {
    const auto found = named.find(id);
    return found != named.end() ? found->second : nullptr;
}

UIScriptMgr* UIScriptMgr::getInstance() {
    static UIScriptMgr instance;
    return &instance;
}

const UIContiner* UIScriptMgr::get(const std::string& path) {
    const auto found = m_scripts.find(path);
    return found != m_scripts.end() ? found->second.get() : load(path);
}

const UIContiner* UIScriptMgr::load(const std::string& path) {
    logLine("UI xml Load Try : %s", path);
    const std::optional<ptree> scene = readScene(path);
    if (!scene) {
        logLine("UI xml Load Error : %s", path);
        return nullptr;
    }
    logLine("UI xml Load OK : %s", path);

    auto script = std::make_unique<UIContiner>();
    script->size = util::convertSizeRetinaDisplay({scene->get<int>("<xmlattr>.width", kDesignCanvas.width),
                                                   scene->get<int>("<xmlattr>.height", kDesignCanvas.height)});
    for (const auto& [name, element] : *scene) {
        std::unique_ptr<UIResource> resource = name == "<xmlattr>" ? nullptr : loadResource(element);
        if (!resource) continue;
        if (resource->id.empty()) {
            script->unnamed.push_back(resource.get());
        } else {
            script->named.emplace(resource->id, resource.get());
        }
        script->all.push_back(std::move(resource));
    }
    // Panels point into a cached script, so one that is already there stays.
    return m_scripts.emplace(path, std::move(script)).first->second.get();
}

std::unique_ptr<SpriteResource> UIScriptMgr::loadResource(const ptree& node) {
    if (static_cast<eUIType>(node.get("<xmlattr>.type", 0)) != eUIType::Sprite) return nullptr;

    auto resource = std::make_unique<SpriteResource>();
    resource->id = node.get("<xmlattr>.id", "");
    resource->img = util::replacePath(node.get("<xmlattr>.img", ""));
    const auto x = node.get_optional<float>("<xmlattr>.openglX");
    const auto y = node.get_optional<float>("<xmlattr>.openglY");
    if (x && y) {
        resource->position = util::convertFromRetinaDisplay(*x, *y);
    } else {
        logLine("UI Xml Parser(position) Error");
    }
    return resource;
}

namespace util {

float convertFromRetinaDisplay(float value) {
    const Size pixels = director().getWinSize() * kContentScale;
    return pixels.width == kUnscaledSide || pixels.height == kUnscaledSide ? value : value * kDesignToPoints;
}

Point convertFromRetinaDisplay(Point point) { return convertFromRetinaDisplay(point.x, point.y); }

Point convertFromRetinaDisplay(float x, float y) { return {convertFromRetinaDisplay(x), convertFromRetinaDisplay(y)}; }

Point convertFromDXPos(float x, float y, bool) {
    return {convertFromRetinaDisplay(x), director().getWinSize().height - convertFromRetinaDisplay(y)};
}

Size convertSizeRetinaDisplay(Size size) { return size * kDesignToPoints; }

float diffWindowScale() { return director().getWinSize().width / convertSizeRetinaDisplay(kDesignCanvas).width; }

std::string replacePath(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

std::string filename(const std::string& path) {
    return {std::find_if(path.rbegin(), path.rend(), MatchPathSeparator).base(), path.end()};
}

}  // namespace util

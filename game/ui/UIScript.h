// UI scripts: the XML files that list a panel's pictures, and the cache that parses each of them once.
#pragma once

#include "game/core/Engine.h"

#include <boost/property_tree/ptree_fwd.hpp>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

enum class eUIType { Sprite = 0 };

/// One element of a script. Pictures are the only kind there is.
struct UIResource {
    eUIType type = eUIType::Sprite;
    std::string id;  // empty for plain decoration
    Point position;  // of the lower-left corner, in points
    std::string img;

    const UIResource* toSpriteResource() const { return type == eUIType::Sprite ? this : nullptr; }
    /// The number in an id such as "sp_tab_3_on" for the pattern "sp_tab_%d_on"; -1 for any other id.
    int indexIn(std::string_view pattern) const;
};
using SpriteResource = UIResource;

/// One parsed script.
struct UIContiner {
    Size size;
    std::vector<std::unique_ptr<UIResource>> all;  // in file order
    std::vector<UIResource*> unnamed;
    std::unordered_map<std::string, UIResource*> named;  // the first of each id

    const UIResource* find(const std::string& id) const;
};

class UIScriptMgr {
public:
    static UIScriptMgr* getInstance();

    /// Null for a script that cannot be read; the next call tries again.
    const UIContiner* get(const std::string& path);
    const UIContiner* load(const std::string& path);
    static std::unique_ptr<SpriteResource> loadResource(const boost::property_tree::ptree& node);

private:
    std::unordered_map<std::string, std::unique_ptr<UIContiner>> m_scripts;
};

/// From the 1280 x 720 design canvas to points.
namespace util {
float convertFromRetinaDisplay(float value);
Point convertFromRetinaDisplay(Point point);
Point convertFromRetinaDisplay(float x, float y);
/// For a design position measured from the top-left corner.
Point convertFromDXPos(float x, float y, bool = false);
Size convertSizeRetinaDisplay(Size size);
float diffWindowScale();
inline bool isRetinaDisplay() { return kContentScale > 1; }
inline Point screenToTilePos(Point) { return {}; }
std::string replacePath(std::string path);
/// What follows the last slash or backslash.
std::string filename(const std::string& path);
}  // namespace util

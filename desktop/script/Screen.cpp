#include "desktop/script/Screen.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "game/core/NodeKind.h"

namespace desktop {
namespace {

using namespace engine;

// Things whose centres differ by less stand in one row.
constexpr float kRowHeight = 12;

// The sprites that take touches. A look visits every node of the scene, and the registered ones are few, so they
// are found once a look rather than asked of each node. Scripts wait with a look a frame through minutes of play:
// only a node of a class that can take touches is looked for among them.
std::vector<const Node*> touchableSprites() {
    std::vector<const Node*> sprites;
    for (TouchDelegate* delegate : touchDispatcher().delegates()) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(delegate)) sprites.push_back(sprite);
    }
    std::ranges::sort(sprites);
    return sprites;
}

void note(std::vector<Sight>& sights, const std::string& text, const Rect& local, bool takesTouches = false) {
    const Rect rect = renderer().matrix().apply(local).intersection(renderer().visibleArea());
    if (!rect.empty()) sights.push_back({text, rect, takesTouches});
}

// Whether a control drawn after the one at `index` would take a tap on its middle.
bool isCovered(const std::vector<Sight>& controls, std::size_t index) {
    const Point middle = controls[index].rect.center();
    return std::any_of(controls.begin() + static_cast<std::ptrdiff_t>(index) + 1, controls.end(),
                       [&](const Sight& above) { return above.takesTouches && above.rect.contains(middle); });
}

template <class Predicate>
std::optional<Rect> pick(const std::vector<Sight>& sights, int ordinal, Predicate matches) {
    std::vector<Rect> found;
    for (const Sight& sight : sights) {
        if (matches(sight.text)) found.push_back(sight.rect);
    }
    if (found.empty() || ordinal > std::ssize(found)) return std::nullopt;
    if (ordinal <= 0) return found.back();
    std::ranges::stable_sort(found, {}, [](const Rect& rect) {
        return std::pair(-std::round(rect.center().y / kRowHeight), rect.center().x);
    });
    return found[ordinal - 1];
}

}  // namespace

Screen Screen::look() {
    Screen screen;
    const std::vector<const Node*> touchable = touchableSprites();
    const auto watcher = [&screen, &touchable](Node& node) {
        // A label is of a final class, so its kind is its class: the kind is found once a class, not by a cast a node.
        if (const Label* label = asKind<Label>(node); label && label->getOpacity() > 0)
            note(screen.labels, label->getString(), label->textRect());
        const bool takesTouches = isKind<TouchDelegate>(node) && std::ranges::binary_search(touchable, &node);
        if (takesTouches || !node.getName().empty())
            note(screen.controls, node.getName(), {{}, node.getContentSize()}, takesTouches);
    };
    renderer().rehearse([] { director().visit(); }, watcher);
    return screen;
}

bool Screen::shows(const std::string& partOfText) const { return findLabel(partOfText).has_value(); }

std::optional<Rect> Screen::findLabel(const std::string& text, int ordinal) const {
    if (const auto exact = pick(labels, ordinal, [&](const std::string& seen) { return seen == text; })) return exact;
    return pick(labels, ordinal, [&](const std::string& seen) { return seen.find(text) != std::string::npos; });
}

std::optional<Rect> Screen::findControl(const std::string& id, int ordinal) const {
    return pick(controls, ordinal, [&](const std::string& seen) { return seen == id; });
}

bool Screen::isButtonAt(Point point, float slack) const {
    return std::ranges::any_of(controls, [&](const Sight& sight) {
        const Rect& box = sight.rect;
        return sight.takesTouches &&
               Rect{box.x - slack, box.y - slack, box.width + 2 * slack, box.height + 2 * slack}.contains(point);
    });
}

std::optional<Rect> Screen::findClearControl(const std::string& id) const {
    for (std::size_t index = controls.size(); index-- > 0;) {
        if (controls[index].text == id && !isCovered(controls, index)) return controls[index].rect;
    }
    return std::nullopt;
}

}  // namespace desktop

#include "desktop/android/Dialog.h"

#include "engine/Director.h"

#include <limits>

using namespace engine;

namespace android {
namespace {

constexpr const char* kSystemFont = "NanumGothicExtraBold.ttf";
constexpr float kTextSize = 13;

class Dialog : public View {
public:
    Dialog(const std::string& title, const std::string& message, const std::vector<Choice>& choices) {
        constexpr Color kShade{0, 0, 0, 130};
        constexpr Rect kCard{170, 105, 300, 150};
        constexpr Rect kHeader{kCard.x, kCard.top() - 32, kCard.width, 32};
        constexpr float kGap = 10, kButtonHeight = 30, kEdge = 2;
        addBox({{}, kWindowSize}, kShade);
        addBox({kCard.x - kEdge, kCard.y - kEdge, kCard.width + 2 * kEdge, kCard.height + 2 * kEdge}, kEdgeColour);
        addBox(kCard, kSheet);
        addBox(kHeader, kAccent);
        addText(title, kHeader.center(), kTextSize, kWhite);
        addText(message, kCard.center(), kTextSize, kInk);

        const float step = (kCard.width - kGap) / static_cast<float>(choices.size());
        Rect area{kCard.x + kGap, kCard.y + kGap, step - kGap, kButtonHeight};
        for (const Choice& choice : choices) {
            const auto choose = [this, action = choice.action] {
                removeFromParent();
                if (action) action();
            };
            addButton(area, {choice.caption, choose});
            area.x += step;
        }
    }

    bool ccTouchBegan(const Touch&) override { return true; }
};

}  // namespace

void showDialog(const std::string& title, const std::string& message, std::vector<Choice> choices) {
    director().overlay().addChild(make<Dialog>(title, message, choices));
}

void View::registerWithTouchDispatcher() {
    touchDispatcher().addTargetedDelegate(this, std::numeric_limits<int>::min(), true);
}

void View::ccTouchEnded(const Touch& touch) {
    if (const Choice* choice = buttonAt(touch.location)) choice->action();
}

const Choice* View::buttonAt(Point point) const {
    for (const auto& [area, choice] : m_buttons)
        if (area.contains(point)) return &choice;
    return nullptr;
}

Node* View::addBox(Rect area, Color color) {
    auto* box = make<ColorLayer>(color, area.size());
    box->setPosition(area.origin());
    addChild(box);
    return box;
}

Label* View::addText(const std::string& text, Point position, float size, Color color) {
    auto* label = make<Label>(text, kSystemFont, size);
    label->setPosition(position);
    label->setColor(color);
    addChild(label);
    return label;
}

void View::addButton(Rect area, Choice choice) {
    constexpr float kLip = 2;  // the darker edge under the face, as the game's own buttons stand
    addBox({area.x, area.y - kLip, area.width, area.height + kLip}, kAccentEdge);
    addBox(area, kAccent);
    addText(choice.caption, area.center(), kTextSize, kWhite);
    m_buttons.emplace_back(area, std::move(choice));
}

}  // namespace android

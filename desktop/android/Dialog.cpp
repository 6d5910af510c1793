#include "desktop/android/Dialog.h"

#include "engine/Director.h"

#include <limits>

using namespace engine;

namespace android {
namespace {

constexpr const char* kSystemFont = "NanumGothicExtraBold.ttf";
constexpr float kTextSize = 13;

// The card in the middle, and the sheet at the foot: as low as a header, two lines and a row of buttons need.
constexpr Rect kMiddleCard{170, 105, 300, 150};
constexpr Rect kFootSheet{150, 0, 340, 124};

class Dialog : public View {
public:
    Dialog(const std::string& title, const std::string& message, const std::vector<Choice>& choices, Rect card) {
        constexpr Color kShade{0, 0, 0, 130};
        constexpr float kHeaderHeight = 32, kGap = 10, kButtonHeight = 30, kEdge = 2;
        const Rect header{card.x, card.top() - kHeaderHeight, card.width, kHeaderHeight};
        addBox({{}, kWindowSize}, kShade);
        addBox({card.x - kEdge, card.y - kEdge, card.width + 2 * kEdge, card.height + 2 * kEdge}, kEdgeColour);
        addBox(card, kSheet);
        addBox(header, kAccent);
        addText(title, header.center(), kTextSize, kWhite);
        addText(message, card.center(), kTextSize, kInk);

        const float step = (card.width - kGap) / static_cast<float>(choices.size());
        Rect area{card.x + kGap, card.y + kGap, step - kGap, kButtonHeight};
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

void showDialog(const std::string& title, const std::string& message, std::vector<Choice> choices,
                Placement placement) {
    const Rect card = placement == Placement::FromTheFoot ? kFootSheet : kMiddleCard;
    director().overlay().addChild(make<Dialog>(title, message, choices, card));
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

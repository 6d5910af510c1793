// The Java part's own views, which lie above the game and are asked first for a touch.
#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"

#include <functional>

namespace android {

struct Choice {
    std::string caption;
    std::function<void()> action = {};
};

// Where the phone shows its own question: a card in the middle, or a page as large as the game's windows in the middle
// stand, as the store shows a purchase over the game's waiting notice, which then lies wholly under it, not cut across.
enum class Placement { Middle, OverAWindow };

// A modal question. Any choice closes it.
void showDialog(const std::string& title, const std::string& message, std::vector<Choice> choices,
                Placement placement = Placement::Middle);

class View : public engine::Layer {
public:
    View() { setTouchEnabled(true); }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(const engine::Touch& touch) override { return buttonAt(touch.location) != nullptr; }
    void ccTouchEnded(const engine::Touch& touch) override;

protected:
    engine::Node* addBox(engine::Rect area, engine::Color color);
    // A box with rounded corners and an edge of its own, as the game's panels and buttons are drawn.
    engine::Node* addPanel(engine::Rect area, engine::Color fill, engine::Color edge, float radius);
    engine::Label* addText(const std::string& text, engine::Point position, float size, engine::Color color);
    // The first choice of a question stands out in the accent colour; the others are quieter.
    void addButton(engine::Rect area, Choice choice, bool primary = true);

private:
    const Choice* buttonAt(engine::Point point) const;

    std::vector<std::pair<engine::Rect, Choice>> m_buttons;
};

// The phone's own windows, drawn in the game's warm colours so that they do not stand out of its world.
inline constexpr engine::Color kInk{92, 58, 44};
inline constexpr engine::Color kSheet{255, 248, 236};
inline constexpr engine::Color kEdgeColour{138, 90, 64};
inline constexpr float kEdgeWidth = 2;
inline constexpr engine::Color kAccent{236, 122, 154};
inline constexpr engine::Color kAccentEdge{196, 86, 118};
inline constexpr engine::Color kSecondary{233, 212, 184};
inline constexpr engine::Color kSecondaryEdge{186, 150, 116};

}  // namespace android

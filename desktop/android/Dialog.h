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

// A modal question. Any choice closes it.
void showDialog(const std::string& title, const std::string& message, std::vector<Choice> choices);

class View : public engine::Layer {
public:
    View() { setTouchEnabled(true); }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(const engine::Touch& touch) override { return buttonAt(touch.location) != nullptr; }
    void ccTouchEnded(const engine::Touch& touch) override;

protected:
    engine::Node* addBox(engine::Rect area, engine::Color color);
    engine::Label* addText(const std::string& text, engine::Point position, float size, engine::Color color);
    void addButton(engine::Rect area, Choice choice);

private:
    const Choice* buttonAt(engine::Point point) const;

    std::vector<std::pair<engine::Rect, Choice>> m_buttons;
};

inline constexpr engine::Color kInk{60, 52, 56};
inline constexpr engine::Color kAccent{56, 160, 150};

}  // namespace android

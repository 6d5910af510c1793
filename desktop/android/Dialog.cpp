#include "desktop/android/Dialog.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace engine;

namespace android {
namespace {

constexpr const char* kSystemFont = "NanumGothicExtraBold.ttf";
constexpr float kTextSize = 13;

// The card in the middle, as low as a header, two lines and a row of buttons need; and the page over a window, which
// reaches past every edge of the game's windows in the middle (the widest of them stands from 199 to 441 and from 75 to
// 288) with room to spare, and stands off the screen's edges as they do.
constexpr Rect kMiddleCard{170, 105, 300, 150};
constexpr Rect kPageOverAWindow{150, 52, 340, 256};
// The page's lines are set larger, to fill its room as a store's page of one product does.
constexpr float kPageTextSize = 16;

class Dialog : public View {
public:
    Dialog(const std::string& title, const std::string& message, const std::vector<Choice>& choices, Rect card,
           float textSize) {
        constexpr Color kShade{0, 0, 0, 130}, kDrop{0, 0, 0, 60}, kWell{255, 255, 255};
        constexpr float kHeaderHeight = 34, kGap = 12, kButtonHeight = 30, kRadius = 12, kWellRadius = 8;
        constexpr float kDropDepth = 3;
        const Rect header{card.x, card.top() - kHeaderHeight, card.width, kHeaderHeight};
        addBox({{}, kWindowSize}, kShade);
        addPanel({card.x, card.y - kDropDepth, card.width, card.height}, kDrop, kDrop, kRadius);
        addPanel(card, kSheet, kEdgeColour, kRadius);
        // The head band's lower corners are square, where it meets the sheet.
        const Rect band{header.x + kEdgeWidth, header.y, header.width - 2 * kEdgeWidth, header.height - kEdgeWidth};
        addPanel(band, kAccent, kAccent, kRadius - kEdgeWidth);
        addBox({band.x, band.y, band.width, band.height / 2}, kAccent);
        addScallops(band);
        addText(title, header.center(), kTextSize, kWhite);

        const float buttonsTop = card.y + kGap + kButtonHeight;
        const Rect well{card.x + kGap, buttonsTop + kGap, card.width - 2 * kGap, header.y - buttonsTop - 2 * kGap};
        addPanel(well, kWell, kSecondary, kWellRadius);
        addText(message, well.center(), textSize, kInk);

        const float step = (card.width - kGap) / static_cast<float>(choices.size());
        Rect area{card.x + kGap, card.y + kGap, step - kGap, kButtonHeight};
        for (const Choice& choice : choices) {
            const auto choose = [this, action = choice.action] {
                removeFromParent();
                if (action) action();
            };
            addButton(area, {choice.caption, choose}, &choice == &choices.front());
            area.x += step;
        }
    }

    bool ccTouchBegan(const Touch&) override { return true; }

private:
    // The head band hangs over the sheet in a row of half-rounds, as the game's own window heads end.
    void addScallops(Rect band) {
        constexpr float kDiameter = 10;
        const int count = static_cast<int>(band.width / kDiameter);
        const float start = band.x + (band.width - count * kDiameter) / 2;
        for (int index = 0; index < count; ++index) {
            const Rect round{start + index * kDiameter, band.y - kDiameter / 2, kDiameter, kDiameter};
            addPanel(round, kAccent, kAccent, kDiameter / 2);
        }
    }
};

// How far a pixel's centre lies outside a rounded box (negative inside), the box inset by `inset` all round.
float outside(Point pixel, Size box, float radius, float inset) {
    const float corner = std::max(radius - inset, 0.f);
    const float qx = std::abs(pixel.x - box.width / 2) - (box.width / 2 - inset - corner);
    const float qy = std::abs(pixel.y - box.height / 2) - (box.height / 2 - inset - corner);
    return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - corner;
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float share) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * share));
}

// A rounded box at the screen's pixels: the edge, and inside it the fill, each smoothed over a pixel at its rim.
Image roundedBox(Size size, Color fill, Color edge, float radius) {
    const Size pixels{std::ceil(size.width * kContentScale), std::ceil(size.height * kContentScale)};
    const int width = static_cast<int>(pixels.width), height = static_cast<int>(pixels.height);
    Image image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 0)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Point pixel{x + 0.5f, y + 0.5f};
            const float cover = std::clamp(0.5f - outside(pixel, pixels, radius * kContentScale, 0), 0.f, 1.f);
            if (cover == 0) continue;
            const float inner =
                std::clamp(0.5f - outside(pixel, pixels, radius * kContentScale, kEdgeWidth * kContentScale), 0.f, 1.f);
            std::uint8_t* at = &image.rgba[(std::size_t(y) * width + x) * 4];
            at[0] = mix(edge.r, fill.r, inner);
            at[1] = mix(edge.g, fill.g, inner);
            at[2] = mix(edge.b, fill.b, inner);
            at[3] = static_cast<std::uint8_t>(std::lround(mix(edge.a, fill.a, inner) * cover));
        }
    }
    return image;
}

}  // namespace

void showDialog(const std::string& title, const std::string& message, std::vector<Choice> choices,
                Placement placement) {
    const bool page = placement == Placement::OverAWindow;
    director().overlay().addChild(
        make<Dialog>(title, message, choices, page ? kPageOverAWindow : kMiddleCard, page ? kPageTextSize : kTextSize));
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

Node* View::addPanel(Rect area, Color fill, Color edge, float radius) {
    auto* panel = make<Sprite>(make<Texture>(roundedBox(area.size(), fill, edge, radius)));
    panel->setAnchorPoint(kAnchorBottomLeft);
    panel->setPosition(area.origin());
    addChild(panel);
    return panel;
}

Label* View::addText(const std::string& text, Point position, float size, Color color) {
    auto* label = make<Label>(text, kSystemFont, size);
    label->setPosition(position);
    label->setColor(color);
    addChild(label);
    return label;
}

void View::addButton(Rect area, Choice choice, bool primary) {
    constexpr float kLip = 3, kRadius = 9;  // the darker edge under the face, as the game's own buttons stand
    const Color face = primary ? kAccent : kSecondary, lip = primary ? kAccentEdge : kSecondaryEdge;
    addPanel({area.x, area.y - kLip, area.width, area.height + kLip}, lip, lip, kRadius);
    addPanel(area, face, lip, kRadius);
    addText(choice.caption, area.center(), kTextSize, primary ? kWhite : kInk);
    m_buttons.emplace_back(area, std::move(choice));
}

}  // namespace android

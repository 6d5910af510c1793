#include "game/ui/Widgets.h"

#include "game/core/ZamUtility.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

/// Bright and pale yellow letters, which the screens give the amounts and names that should stand out: on the pale
/// and pink boards they stand out only with a dark edge round them.
bool isYellowLettering(Color colour) {
    constexpr int kLeastRedAndGreen = 240;
    constexpr int kMostBlue = 160;
    return colour.r >= kLeastRedAndGreen && colour.g >= kLeastRedAndGreen && colour.b <= kMostBlue;
}

}  // namespace

Label* makeLabel(const std::string& text, const TextStyle& style, Point position) {
    Label* label = style.box == Size() ? make<Label>(text, kGameFont, style.size)
                                       : make<Label>(text, style.box, style.align, kGameFont, style.size);
    label->setColor(style.color);
    if (isYellowLettering(style.color)) label->setEdge(color::kWalnut);
    label->setAnchorPoint(style.anchor);
    label->setPosition(position);
    return label;
}

Label* addLabel(Node* parent, const std::string& text, const TextStyle& style, Point position, int z) {
    if (!parent) return nullptr;
    Label* label = makeLabel(text, style, position);
    parent->addChild(label, z);
    return label;
}

cZamSprite* addImage(Node* parent, const std::string& file, Point position, Point anchor, int z) {
    if (!parent) return nullptr;
    cZamSprite* image = ZamUtility::makeZamSprite(file, {}, position, anchor);
    parent->addChild(image, z);
    return image;
}

DownloadedIcon* addFurnitureIcon(Node* parent, int imageNumber, Point position, DownloadedIcon::Dress dress) {
    if (!parent) return nullptr;
    auto* icon = make<DownloadedIcon>("/Icon_Resources/Icon_Furniture", format("FurnitureIcon%d.png", imageNumber),
                                      position, std::move(dress));
    parent->addChild(icon);
    return icon;
}

DownloadedIcon* addFurnitureIcon(Node* parent, int imageNumber, Point position, float scale) {
    return addFurnitureIcon(parent, imageNumber, position, [scale](Sprite& icon) { icon.setScale(scale); });
}

Sprite* makeLoopingStrip(const std::string& file, int frameCount, float secondsPerFrame) {
    const auto frames = SpriteFrame::grid(ZamUtility::initTexture(file), frameCount);
    if (frames.empty()) return nullptr;
    auto* sprite = make<Sprite>(frames.front().get());
    sprite->runAction(act::forever(act::animate(frames, secondsPerFrame)));
    return sprite;
}

void setShown(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setText(Label* label, const std::string& text) {
    if (label) label->setString(text);
}

void fadeInFromClear(Node* node, float seconds) {
    if (!node) return;
    node->setOpacity(0);
    node->runAction(act::fadeIn(seconds));
}

void shrinkToWidth(Node* node, float width) {
    if (node && node->getContentSize().width > width) node->setScale(width / node->getContentSize().width);
}

namespace {

// The heights of the notice boards, as wide as the window less its rims, and the margin round what they hold.
constexpr float kNoticeBoardHeights[] = {44, 55, 66, 77, 88, 99, 110, 121, 132, 143, 154, 165, 176};
constexpr float kNoticeBoardMargin = 9;
// The boards stand above the buttons and below the title's band, both measured from the window's foot and top.
constexpr float kNoticeBoardFloor = 53;
constexpr float kNoticeBoardBelowTop = 38;
// The window's foot rises and its head comes down by steps of its pictures' heights.
constexpr float kNoticeWindowStep = 11;
/// A picture still downloading is taken for one of this side.
constexpr float kDownloadingPictureSide = 48;

Rect united(Rect one, Rect other) {
    const float left = std::min(one.x, other.x), bottom = std::min(one.y, other.y);
    return {left, bottom, std::max(one.right(), other.right()) - left, std::max(one.top(), other.top()) - bottom};
}

/// What a child of a window covers in it; empty for what shows nothing.
Rect coverOf(const Node& child) {
    if (const auto* label = dynamic_cast<const Label*>(&child))
        return label->getString().empty() ? Rect() : label->nodeToParent().apply(label->textRect());
    if (dynamic_cast<const DownloadedIcon*>(&child) && child.boundingBox().empty()) {
        const Point side{kDownloadingPictureSide, kDownloadingPictureSide};
        return {child.getPosition() - side / 2, {side.x, side.y}};
    }
    return child.boundingBox();
}

/// Draws the window's picture with its foot `lift` above the window's own and its head `drop` below it, carries the
/// parts of its frame that stand on the foot or hang from the head along, and moves the window so that its picture
/// keeps the place it was centred at.
void fitNoticeWindow(Node& window, cZamSprite& background, std::initializer_list<Node*> frame, NoticeBoards size,
                     float lift, float drop) {
    const float full = window.getContentSize().height;
    const Rect was = background.boundingBox();
    const float raised = lift - was.y, lowered = drop - (full - was.top());
    if (raised == 0 && lowered == 0) return;
    const char* family = size == NoticeBoards::Large ? "clever_window_large" : "clever_window";
    const int height = static_cast<int>(full - lift - drop);
    if (!background.initWithTexture(
            ZamUtility::initTexture(format("UI_Resources/Image_PopUp/%s_%d.png", family, height))))
        return;
    background.setPositionY(background.getPosition().y + lift - background.boundingBox().y);
    const float foot = was.y + kNoticeBoardFloor, head = was.top() - kNoticeBoardBelowTop;
    for (Node* part : frame) {
        if (!part || part == &background) continue;
        const Rect box = part->boundingBox();
        if (box.top() <= foot) part->setPositionY(part->getPosition().y + raised);
        if (box.y >= head) part->setPositionY(part->getPosition().y - lowered);
    }
    window.setPositionY(window.getPosition().y - (raised - lowered) / 2);
}

}  // namespace

cZamSprite* layNoticeBoard(Node& window, cZamSprite& background, std::initializer_list<Node*> frame,
                           NoticeBoards size) {
    std::optional<Rect> held;
    for (const auto& child : window.getChildren()) {
        if (!child->isVisible() || std::ranges::find(frame, child.get()) != frame.end()) continue;
        if (const Rect cover = coverOf(*child); !cover.empty()) held = held ? united(*held, cover) : cover;
    }
    if (!held) {
        fitNoticeWindow(window, background, frame, size, 0, 0);
        return nullptr;
    }

    // The least board that holds it all, or else the tallest that the window has room for.
    const float needed = held->height + 2 * kNoticeBoardMargin;
    const float ceiling = window.getContentSize().height - kNoticeBoardBelowTop;
    float height = kNoticeBoardHeights[0];
    for (const float step : kNoticeBoardHeights) {
        if (step > ceiling - kNoticeBoardFloor) break;
        height = step;
        if (step >= needed) break;
    }
    const float lowest = kNoticeBoardFloor + height / 2;
    const float centre = std::clamp(held->center().y, lowest, std::max(lowest, ceiling - height / 2));

    // No empty band is left between the board and the buttons, nor between the title's band and the board: the foot
    // rises under the board and the head comes down over it.
    const auto steps = [](float room) {
        return std::max(0.f, std::floor(room / kNoticeWindowStep)) * kNoticeWindowStep;
    };
    fitNoticeWindow(window, background, frame, size, steps(centre - height / 2 - kNoticeBoardFloor),
                    steps(ceiling - (centre + height / 2)));

    const Point place =
        background.convertToNodeSpace(window.convertToWorldSpace({window.getContentSize().width / 2, centre}));
    const char* family = size == NoticeBoards::Large ? "clever_board_large" : "clever_board";
    return addImage(&background, format("UI_Resources/Image_PopUp/%s_%d", family, static_cast<int>(height)), place);
}

void edgeLetters(Label* title, Color edge) {
    if (title) title->setEdge(edge);
}

cZamSprite* setOnTitlePlate(Label* title, const std::string& plate) {
    constexpr Size kPadding{6, 3};
    constexpr int kUnderTitle = -1;
    if (!title) return nullptr;
    const Rect text = title->textRect();
    cZamSprite* picture = addImage(title, plate, text.center(), kAnchorCenter, kUnderTitle);
    if (!picture) return nullptr;
    // The room round the letters is the same however far the title was shrunk to fit.
    const Size size = picture->getContentSize();
    picture->setScaleX((text.width + 2 * kPadding.width / title->getScaleX()) / size.width);
    picture->setScaleY((text.height + 2 * kPadding.height / title->getScaleY()) / size.height);
    return picture;
}

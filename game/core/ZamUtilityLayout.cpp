/*
 * Works out touch rectangles for sprites and slides or zooms panels. Most rectangles start in
 * rectAround, which turns a position, a size and an anchor into a corner and a size, and grown
 * then widens them about their centre. Map sprites take their place from screenPositionOf and
 * their scale from mapZoom, which gives screen coordinates, while getRect stays in the space of
 * the sprite's parent. MoveUiAnimation first puts the panel at its start and then runs relative
 * moves, which must add up to exactly the way back to the target.
 */
#include "game/core/ZamUtility.h"
#include "game/map/CIsometricMap.h"

#include <cmath>

namespace {

constexpr float kTouchSlack = 5;

constexpr float kSlideSeconds = 0.2f;
constexpr float kOvershoot = 15;
constexpr float kBounceSeconds = 0.4f;
constexpr float kBounceDepth = 10;
// Counts the bounce that ends the drop, so the loop in MoveUiAnimation adds two more.
constexpr int kBounces = 3;

// The two later factors multiply the scale, so a popup goes from 0.4 to 1.2 and settles at 1.008.
// Change the three together, or it comes to rest at a visibly wrong size.
constexpr float kPopInStartScale = 0.4f;
constexpr float kPopInSwell = 3;
constexpr float kPopInSettle = 0.84f;
constexpr float kPopInSeconds = 0.2f;

// Where a balloon's touch area lies from the place of its map sprite.
constexpr Point kBalloonOffset{2, -30};

// Multiplies x by x and y by y; it is not a dot product.
Point times(Point a, Point b) { return {a.x * b.x, a.y * b.y}; }

Point scaleOf(const Node& node) { return {node.getScaleX(), node.getScaleY()}; }

Point extentOf(const Node& node) { return {node.getContentSize().width, node.getContentSize().height}; }

// The anchor is a fraction of the extent: position (100, 50), extent (40, 20) and anchor (0.5,
// 0.5) give the corner (80, 40).
Rect rectAround(Point position, Point extent, Point anchor) {
    return {position - times(extent, anchor), {extent.x, extent.y}};
}

// The amounts are totals, half of which goes to each side: a width of 10 keeps the centre and
// moves the left edge by 5.
Rect grown(const Rect& rect, float width, float height) {
    return {rect.x - width / 2, rect.y - height / 2, rect.width + width, rect.height + height};
}

Point mapZoom() {
    const Scene* scene = director().getRunningScene();
    const Node* mapLayer = scene ? scene->childByTag(tag::kMapLayer) : nullptr;
    // Without a scene or a map layer the zoom is 1, so that sizes pass through unchanged.
    return mapLayer ? scaleOf(*mapLayer) : Point(1, 1);
}

Point screenPositionOf(const Node* mapSprite) {
    return CIsometricMap::sharedMap()->GetRealPositionWithMapObject(mapSprite);
}

/// The unit vector from a panel's resting place to where it starts.
Point sideOf(SlideIn kind) {
    switch (kind) {
        case SlideIn::FromLeft: return {-1, 0};
        case SlideIn::FromRight: return {1, 0};
        case SlideIn::FromBottom: return {0, -1};
        // FromTop and Bounce both start above the target.
        default: return {0, 1};
    }
}

}  // namespace

Rect ZamUtility::getRect(const Node* sprite) {
    if (!sprite) return {};
    // Position, scale and anchor are counted, but rotation is not.
    return rectAround(sprite->getPosition(), times(extentOf(*sprite), scaleOf(*sprite)), sprite->getAnchorPoint());
}

Rect ZamUtility::getRect(const Node* sprite, float minimum) {
    if (!sprite) return {};
    const Rect rect = getRect(sprite);
    const Size content = sprite->getContentSize();
    return grown(rect, minimum > content.width ? minimum - rect.width : 0,
                 minimum > content.height ? minimum - rect.height : 0);
}

Rect ZamUtility::getRectInMap(Node* sprite, float margin) {
    if (!sprite) return {};
    // The margin is in the sprite's own points, so it takes this combined scale as well. With a
    // map zoom of 2, a sprite scale of 0.5 and a margin of 10, the rectangle grows by 10 in all, 5
    // a side.
    const Point scale = times(mapZoom(), scaleOf(*sprite));
    const Rect rect = rectAround(screenPositionOf(sprite), times(extentOf(*sprite), scale), sprite->getAnchorPoint());
    return grown(rect, margin * scale.x, margin * scale.y);
}

Rect ZamUtility::getRectInMapWithCharacterSprite(Node* sprite, float width, float height, float dx, float dy) {
    if (!sprite) return {};
    const Point zoom = mapZoom();
    // The caller's box replaces the sprite's own size, scale and anchor, and all four numbers are
    // in map points. At zoom 2, a dx of 5 and a width of 30 put the corner 10 to the right and
    // make the box 60 wide.
    return rectAround(screenPositionOf(sprite) + times({dx, dy}, zoom), times({width, height}, zoom),
                      kAnchorBottomLeft);
}

Rect ZamUtility::getRectInMapWithBalloonSprite(Node* balloon, Node* mapSprite) {
    if (!balloon || !mapSprite) return {};
    // Rounds toward zero, so -3.7 becomes -3. Only the balloon's position takes the map zoom; its
    // size takes kContentScale instead.
    const auto whole = [](Point point) { return Point(std::trunc(point.x), std::trunc(point.y)); };
    return rectAround(screenPositionOf(mapSprite) + times(whole(balloon->getPosition()), mapZoom()),
                      whole(extentOf(*balloon) * kContentScale), kAnchorBottom);
}

Rect ZamUtility::getRectInMapWithBalloonSpriteNew(Node* balloon, Node* mapSprite) {
    if (!balloon || !mapSprite) return {};
    const Point extent = times(extentOf(*balloon), times(mapZoom(), scaleOf(*balloon)));
    // The balloon's own position is not used. At zoom 1 a balloon 40 high is placed at (2, 10)
    // from its map sprite: -30 from the offset and 40 from its height.
    const Point position = screenPositionOf(mapSprite) + times(kBalloonOffset, mapZoom()) + Point(0, extent.y);
    return rectAround(position, extent, balloon->getAnchorPoint());
}

Rect ZamUtility::getRectLabel(const Node* label, float pad) { return label && pad > 0 ? grown({}, pad, pad) : Rect(); }

bool ZamUtility::PtInRect(const Node* sprite, Point point) {
    return sprite && sprite->isVisible() && getRect(sprite).contains(point);
}

bool ZamUtility::PtInRectToSpace(const Node* sprite, Point point) {
    // The pointer is cut to 32 bits to fit %x; the value serves the log alone.
    logLine("%s -> sprite = %x", __func__, static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(sprite)));
    if (!sprite || !sprite->isVisible()) return false;
    // The slack is doubled because grown gives half to each side.
    const Rect area = grown({{}, sprite->boundingBox().size()}, 2 * kTouchSlack, 2 * kTouchSlack);
    // Node space is free of the sprite's own scale, while the bounding box includes it, so the
    // point is scaled to match. At scale 2 a sprite 20 wide has a box of 40, and local x 22
    // becomes 44, still inside the limit of 45.
    return area.contains(times(sprite->convertToNodeSpace(point), scaleOf(*sprite)));
}

bool ZamUtility::rectContainsPoint(const Rect& rect, Point point) { return rect.contains(point); }

Rect ZamUtility::getBoundingBox(const Node* node, float extraWidth, float extraHeight) {
    return node ? grown(node->worldBox(), extraWidth, extraHeight) : Rect();
}

bool ZamUtility::AreaTouchCheck(const Touch& touch, const Node* node, Point offset) {
    // The offset is extra size, not a shift: (10, 6) adds 5 at the left and right and 3 above and
    // below.
    return node && getBoundingBox(node, offset.x, offset.y).contains(touch.location);
}

void ZamUtility::setCenterAnchorPoint(Node* node) { setCustomAnchorPoint(node, kAnchorCenter); }

void ZamUtility::setCustomAnchorPoint(Node* node, Point anchor) {
    if (!node) return;
    // Counted from the present anchor, so that centring twice does no harm.
    node->setPosition(node->getPosition() + times(extentOf(*node), anchor - node->getAnchorPoint()));
    // Comes after the move, which needs the old anchor to work out the distance.
    node->setAnchorPoint(anchor);
}

void ZamUtility::MoveUiAnimation(Node* panel, SlideIn kind, Point target) {
    const Point side = sideOf(kind);
    // The start lies one panel width or height from the target, so the panel must have its final
    // content size by now.
    const Point away = times(side, extentOf(*panel));
    panel->setPosition(target + away);
    if (kind != SlideIn::Bounce) {
        const Point back = side * kOvershoot;
        // From the left, a panel 300 wide starts at -300, moves by 315 to 15 past the target, then
        // comes back by 15.
        panel->runAction(act::sequence({act::moveBy(kSlideSeconds, -away - back), act::moveBy(kSlideSeconds, back)}));
        return;
    }
    // The drop ends in the first bounce, and the others dip from the target: repeating the drop itself would carry
    // the panel a height lower each time, off the screen.
    const Point dip = side * kBounceDepth;
    // A panel 200 high drops by 210 to 10 below the target, then rises by 10. With the two later
    // dips that makes six moves, 2.4 seconds in all.
    std::vector<Action> moves{act::moveBy(kBounceSeconds, -away - dip), act::moveBy(kBounceSeconds, dip)};
    for (int bounce = 1; bounce < kBounces; ++bounce) {
        moves.push_back(act::moveBy(kBounceSeconds, -dip));
        moves.push_back(act::moveBy(kBounceSeconds, dip));
    }
    panel->runAction(act::sequence(std::move(moves)));
}

void ZamUtility::MoveOutUiAnimation(Node* panel, SlideOut kind, std::function<void()> done) {
    const float distance = panel->getContentSize().width + kOvershoot;
    const Point move{kind == SlideOut::ToRight ? distance : -distance, 0};
    // The call is the last step of the sequence, so `done` runs after the slide has ended.
    panel->runAction(act::sequence({act::moveBy(kSlideSeconds, move), act::call(std::move(done))}));
}

void ZamUtility::setPopupAnimation(Node* panel, Point offset, bool keepPosition) {
    if (!keepPosition) panel->setPosition(getPointCenterOfWindow() - panel->getContentSize().center() + offset);
    // Set outright, so that a panel opened again starts from 0.4 and not from the 1.008 that its
    // last opening left.
    panel->setScale(kPopInStartScale);
    panel->setAnchorPoint(kAnchorCenter);
    panel->runAction(
        act::sequence({act::scaleBy(kPopInSeconds, kPopInSwell), act::scaleBy(kPopInSeconds, kPopInSettle)}));
}

/*
 * Shows a gain, loss or warning as a group of pictures that rise over the map and then fade. The
 * Init methods choose an icon and a layout; showAmount places icon, sign and digits, and addRising
 * creates each sprite, starts its motion and puts it into the layer. An effect keeps its sprites
 * in m_sprites, and the later methods treat them as one group. To avoid overlaps, box measures the
 * group, liftClearOf finds a free height and startHigher applies it.
 */
#include "game/character/effect/Effect.h"

#include <algorithm>
#include <cstdlib>

#include "game/character/effect/EffectLooks.h"

// Places are measured from the icon.
struct Effect::Layout {
    float iconScale = 1.5f;
    float signScale = 1.5f;
    float digitScale = 1.5f;
    Point sign{30, 0};
    // May equal the place of the sign, because digits are placed by their left edge and the sign
    // is not.
    Point firstDigit{30, 0};
    float digitStep = 20;
    // The %s takes a single digit or the word plus or minus, so a set of glyphs needs twelve
    // pictures.
    const char* glyphs = "UI_Resources/Image_Drop/num_%s.png";
};

namespace {
constexpr float kLife = 2;
constexpr Point kRise{0, 50};
constexpr float kFadeSeconds = kLife / 20;
constexpr float kWarningScale = 1.3f;
// Values that rise side by side may touch by this much before one goes up a row: the glyphs have margins.
constexpr float kTouching = 2;
// Rows to try above the value's own place, which is not counted.
constexpr int kMostRows = 3;

constexpr Effect::Layout kUsual;
constexpr Effect::Layout kRaisedSign{.sign = {30, 1}};
constexpr Effect::Layout kSmallDigits{.digitScale = 1.2f};
// Filled by position: the scales of icon, sign and digits, then the places of the sign and the
// first digit, then the digit step. A new field in Layout has to go after these.
constexpr Effect::Layout kBeautyMaterial{1.3f, 1.3f, 1.3f, {21, 0}, {30, 0}, 12};
constexpr Effect::Layout kEventStar{1, 1.5f, 1.5f, {35, 0}, {35, 0}, 30};
constexpr Effect::Layout kViral{1, 1, 1, {18, 0}, {22, 0}, 12};

std::string iconOf(EffectKind kind) { return flightPictureOf({kind}); }

// Gives the bare name; InitEffectDecoWarning adds the folder and the ending.
const char* warningPictureOf(eEFFECT kind) {
    switch (kind) {
        case eEFFECT::Home: return "shopdeco_caution_txt_home-hd";
        case eEFFECT::Company: return "shopdeco_caution_txt_company-hd";
        case eEFFECT::Garden: return "shopdeco_caution_txt_garden-hd";
        case eEFFECT::CatHome:
        case eEFFECT::CatCompany: return "txt_cat02";
        default: return "shopdeco_caution_txt_unable-hd";
    }
}
}  // namespace

Effect::~Effect() {
    // The layer holds the sprites as its children too, so letting go of m_sprites alone would
    // leave them on the screen.
    for (Sprite* sprite : m_sprites) sprite->removeFromParent();
}

void Effect::InitEffectGold(Node* gameLayer, int amount, Point point) {
    showAmount(gameLayer, iconOf(EffectKind::Gold), amount, point, kUsual);
}

void Effect::InitEffectCash(Node* gameLayer, int amount, Point point) {
    showAmount(gameLayer, iconOf(EffectKind::Cash), amount, point, kUsual);
}

void Effect::InitEffectExp(Node* gameLayer, int amount, Point point) {
    showAmount(gameLayer, iconOf(EffectKind::Exp), amount, point, kUsual);
}

void Effect::InitEffectWorkExp(Node* gameLayer, int amount, Point point) {
    showAmount(gameLayer, iconOf(EffectKind::WorkExp), amount, point, kUsual);
}

void Effect::InitEffectHeart(Node* gameLayer, int amount, Point point) {
    showAmount(gameLayer, iconOf(EffectKind::Heart), amount, point, kRaisedSign);
}

void Effect::InitEffectGoldKey(Node* gameLayer, int amount, Point point) {
    showAmount(gameLayer, iconOf(EffectKind::GoldKey), amount, point, kRaisedSign);
}

void Effect::InitEffectQuiz(Node* gameLayer, int amount, Point point) {
    showAmount(gameLayer, iconOf(EffectKind::Gold), amount, point, kRaisedSign);
}

void Effect::InitEffectBpMrtl(Node* gameLayer, int amount, Point point) {
    showAmount(gameLayer, iconOf(EffectKind::BeautyMaterial), amount, point, kBeautyMaterial);
}

void Effect::InitEffectViral(Node* gameLayer, int amount, Point point) {
    showAmount(gameLayer, iconOf(EffectKind::Viral), amount, point, kViral);
}

void Effect::InitEffectPop(Node* gameLayer, int amount, Point point) {
    showAmount(gameLayer, iconOf(EffectKind::Popularity), amount, point, kSmallDigits);
}

void Effect::InitEffectEventMtrl(Node* gameLayer, int points, Point point, StarGrade grade) {
    showAmount(gameLayer, flightPictureOf({.kind = EffectKind::EventStar, .grade = grade}), points, point, kEventStar);
}

void Effect::InitEffectEventPoint(Node* gameLayer, int amount, Point point) {
    constexpr int kLargestDigit = 9;
    // Two digits start 4 further left to stay centred under the icon: 12 has its sign at -8 and
    // its digits at -4 and 8, while 5 has them at -4 and 0.
    const float left = amount > kLargestDigit ? -4 : 0;
    showAmount(gameLayer, "UI_Resources/Image_Cat/txt_cat01.png", amount, point,
               {1, 1, 1, {left - 4, -20}, {left, -20}, 12, "UI_Resources/Image_Common/text_cash_%s.png"});
}

void Effect::InitEffectDecoWarning(Node* gameLayer, Point point, eEFFECT kind) {
    addRising(gameLayer, format("UI_Resources/Image_ShopDeco/%s.png", warningPictureOf(kind)), point, kWarningScale);
}

void Effect::showAmount(Node* gameLayer, const std::string& icon, int amount, Point point, const Layout& layout) {
    addRising(gameLayer, icon, point, layout.iconScale);
    // A plus before a lost amount would misstate it, so every value shows its own sign before the digits.
    addRising(gameLayer, format(layout.glyphs, amount < 0 ? "minus" : "plus"), point + layout.sign, layout.signScale);
    Point place = point + layout.firstDigit;
    // The sign is already drawn, so only the magnitude is spelled out; llabs widens first, so even
    // the lowest int has one. In the usual layout -250 shows a minus and then 2, 5 and 0 at 30, 50
    // and 70 from the icon. Zero shows as plus 0.
    for (char digit : std::to_string(std::llabs(amount))) {
        addRising(gameLayer, format(layout.glyphs, std::string(1, digit)), place, layout.digitScale)
            ->setAnchorPoint(kAnchorLeft);
        place.x += layout.digitStep;
    }
}

Sprite* Effect::addRising(Node* gameLayer, const std::string& image, Point point, float scale) {
    // Set again with each sprite, which does no harm as a group is built in one go.
    m_life = kLife;
    Sprite* sprite = m_sprites.emplace_back(makeEffectSprite(image));
    sprite->setPosition(point);
    sprite->setScale(scale);
    rise(*sprite);
    gameLayer->addChild(sprite, kZOrder);
    return sprite;
}

void Effect::rise(Sprite& sprite) {
    sprite.runAction(act::sequence({act::moveBy(kLife, kRise), act::fadeOut(kFadeSeconds)}));
}

Rect Effect::box() const {
    if (m_sprites.empty()) return {};
    // Starting from the first sprite keeps an empty rectangle from pulling the box towards the
    // origin.
    Rect box = m_sprites.front()->boundingBox();
    for (const Ref<Sprite>& sprite : m_sprites) {
        const Rect drawn = sprite->boundingBox();
        const float left = std::min(box.x, drawn.x);
        const float bottom = std::min(box.y, drawn.y);
        box = {left, bottom, std::max(box.right(), drawn.right()) - left, std::max(box.top(), drawn.top()) - bottom};
    }
    return box;
}

// The first sprite stands for all, as a group is added to one layer; null means that nothing has
// been shown yet.
const Node* Effect::layer() const { return m_sprites.empty() ? nullptr : m_sprites.front()->getParent(); }

float Effect::liftClearOf(Rect box, std::span<const Rect> risen) {
    const auto touches = [](Rect a, Rect b) {
        const Rect both = a.intersection(b);
        // Both sides must overlap by more than the margin: a strip 10 wide and 2 high does not
        // count as touching.
        return both.width > kTouching && both.height > kTouching;
    };
    // Goes up by whole heights of the box: one 20 high is tried at 0, 20, 40 and 60, and the first
    // free place wins.
    for (int row = 0; row <= kMostRows; ++row) {
        const float lift = box.height * static_cast<float>(row);
        const Rect there{box.x, box.y + lift, box.width, box.height};
        if (std::ranges::none_of(risen, [&](Rect other) { return touches(there, other); })) return lift;
    }
    // With all rows taken the value stays at its own place and overlaps.
    return 0;
}

void Effect::showClearOf(std::span<const Rect> windows) {
    // One verdict for the whole group, so a value is never shown with some of its digits missing.
    const bool clear = clearOf(m_sprites, windows);
    for (const Ref<Sprite>& sprite : m_sprites) sprite->setVisible(clear);
}

void Effect::startHigher(float lift) {
    if (lift == 0) return;
    for (const Ref<Sprite>& sprite : m_sprites) {
        // The running motion is stopped before the shift and then begun anew from the higher
        // place. The rise starts over in full while m_life stays as it is, so this belongs right
        // after the effect is created.
        sprite->stopAllActions();
        sprite->setPosition(sprite->getPosition() + Point{0, lift});
        rise(*sprite);
    }
}

/*
 * Turns a number into decimal text and lays out one sprite per character, from left to right.
 * Construction and later changes both go through setNumber, which drops the old sprites, stores
 * the text and builds the row again. A negative number leaves the text empty, and the row with it.
 */
#include "game/ui/SpriteNumberFont.h"

#include "game/core/ZamUtility.h"

namespace {

/// The picture of a digit, for each font in turn.
constexpr const char* kDigitPictures[] = {
    "UI_Resources/lv_n_%d",  "UI_Resources/lv_n_%d",
    "UI_Resources/lv_i_%d",  "UI_Resources/lv_s_%d",
    "UI_Resources/xp_%d",    "UI_Resources/bm%d",
    "UI_Resources/bmNum_%d", "UI_Resources/gold_%d",
    "UI_Resources/cash_%d",  "CH_UI_Resources/Image_Class/class_num_%d-hd",
};

}  // namespace

SpriteNumberFont* SpriteNumberFont::createNumberSprite(int number, eNUMBER_FONT font, float spacing,
                                                       tSpriteNumberRange alignment) {
    return number < 0 ? nullptr : make<SpriteNumberFont>(number, font, spacing, alignment);
}

SpriteNumberFont::SpriteNumberFont(int number, eNUMBER_FONT font, float spacing, tSpriteNumberRange alignment)
    : m_font(font), m_spacing(spacing), m_alignment(alignment) {
    setNumber(number);
}

SpriteNumberFont::~SpriteNumberFont() {
    for (const auto& child : getChildren()) {
        if (const auto* digit = dynamic_cast<Sprite*>(child.get())) textureCache().remove(digit->getTexture());
    }
}

void SpriteNumberFont::setNumber(int number) {
    removeAllChildren();
    m_digits = number < 0 ? "" : IntToStr(number);
    makeNumberSprites();
}

// The width is that of the picture of 0, a sprite made to be measured and not added to the row.
// With three digits 10 wide and no spacing, Center steps by 5 and gives -15, so the row runs from
// -15 to 15; Right gives -30, and the row ends at 0.
int SpriteNumberFont::getNumberWidth() const {
    const Sprite* zero = makeDigit(0);
    const float width = zero ? zero->getContentSize().width : 0;
    const float step = m_spacing + (m_alignment == tSpriteNumberRange::Center ? width / 2 : width);
    const int row = static_cast<int>(step * m_digits.size());
    return m_alignment == tSpriteNumberRange::Left ? row : -row;
}

void SpriteNumberFont::makeNumberSprites() {
    int x = m_alignment == tSpriteNumberRange::Left ? 0 : getNumberWidth();
    for (const char digit : m_digits) {
        Sprite* sprite = makeDigit(digit - '0');
        if (!sprite) continue;
        sprite->setPositionX(x);
        addChild(sprite);
        x = static_cast<int>(x + sprite->getContentSize().width + m_spacing);
    }
}

Sprite* SpriteNumberFont::makeDigit(int digit) const {
    // The font's enum value is the index into the table, so both must keep the same order.
    return ZamUtility::makeSprite(format(kDigitPictures[static_cast<int>(m_font)], digit), {}, {}, kAnchorBottomLeft);
}

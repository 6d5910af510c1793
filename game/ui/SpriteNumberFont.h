// A number drawn as a row of digit pictures.
#pragma once

#include "game/core/Engine.h"

#include <string>

enum class eNUMBER_FONT {
    Level,
    LevelNormal,
    LevelInfo,
    LevelSmall,
    Experience,
    Beauty,
    BeautyNumber,
    Gold,
    Gems,
    ShopClass
};
/// Where the row lies from the node's position.
enum class tSpriteNumberRange { Left, Center, Right };

class SpriteNumberFont : public Node {
public:
    /// Null for a negative number. A negative spacing makes the digits overlap.
    static SpriteNumberFont* createNumberSprite(int number, eNUMBER_FONT font, float spacing = 0,
                                                tSpriteNumberRange alignment = tSpriteNumberRange::Left);
    SpriteNumberFont(int number, eNUMBER_FONT font, float spacing, tSpriteNumberRange alignment);
    ~SpriteNumberFont() override;

    /// A negative number draws nothing.
    void setNumber(int number);
    /// The row's width when it is left-aligned; otherwise where it starts, which is negative.
    int getNumberWidth() const;

private:
    void makeNumberSprites();
    Sprite* makeDigit(int digit) const;

    std::string m_digits;
    eNUMBER_FONT m_font;
    float m_spacing;
    tSpriteNumberRange m_alignment;
};

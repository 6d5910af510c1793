// A picture of which only a percentage shows.
#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

enum class ProgressType { RadialCounterClockwise, RadialClockwise, LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// Centred on its position; starts at 0 percent. The radial types start at twelve o'clock.
class ProgressBar : public Node {
public:
    explicit ProgressBar(Texture* texture, ProgressType type = ProgressType::RadialCounterClockwise);
    // Autoreleased; null when the picture is missing.
    static ProgressBar* fromFile(const std::string& name);

    Texture* getTexture() const { return m_texture; }
    void setType(ProgressType type) { m_type = type; }
    float getPercentage() const { return m_percentage; }
    // Kept within 0 to 100.
    void setPercentage(float percentage);

    void draw() override;

private:
    void drawBar() const;
    void drawRadial() const;

    Ref<Texture> m_texture;
    ProgressType m_type;
    float m_percentage = 0;
};

}  // namespace engine

// Text on screen.
#pragma once

#include <optional>
#include <string>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

enum class Align { Left = 0, Center = 1, Right = 2 };
enum class VerticalAlign { Top, Center };

// White, and centred on its position, unless told otherwise. The font size is in points. Without a box the content
// size is the text's; with one the text wraps at its width and stands in the middle of its height, never clipped.
// A box height of 0 grows with the text.
class Label final : public Node {
public:
    Label(std::string text, std::string fontName, float fontSize);
    Label(std::string text, Size box, Align align, std::string fontName, float fontSize);

    const std::string& getString() const { return m_text; }
    void setString(const std::string& text);
    float getFontSize() const { return m_fontSize; }
    void setFontSize(float fontSize);
    void setBox(Size box, Align align);
    Size getBox() const { return m_box; }
    Align getAlign() const { return m_align; }
    void setVerticalAlign(VerticalAlign align) { m_verticalAlign = align; }
    // Rings the letters in `edge`, a point out all round and under them, whatever the text becomes.
    void setEdge(Color edge) { m_edge = edge; }
    const std::optional<Color>& getEdge() const { return m_edge; }

    // Where the text itself lies, in the label's own space.
    Rect textRect() const;
    static Size measure(const std::string& text, const std::string& fontName, float fontSize);
    // Begins reading the system's font settings on a thread of its own, so that the first text waits only for what
    // is left of it. The view does this as it opens; a text made before that reads them itself.
    static void prepareFonts();

    void draw() override;

private:
    void layOut();

    std::string m_text;
    std::string m_fontName;
    float m_fontSize;
    Size m_box;
    Align m_align;
    VerticalAlign m_verticalAlign = VerticalAlign::Center;
    Size m_textSize;
    std::optional<Color> m_edge;
    Ref<Texture> m_rendered;  // made when first drawn
};

}  // namespace engine

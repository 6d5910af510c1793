#include "engine/Label.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <filesystem>
#include <future>
#include <utility>

#include "engine/Renderer.h"

namespace engine {
namespace {

// Pango finds the emoji font by itself. Named here, it would be ranked first and supply its wide digits and spaces.
constexpr char kFallbackFamilies[] = "Noto Sans CJK TC,sans-serif";
constexpr int kMarginPixels = 4;  // for strokes that reach past the line's box
constexpr int kLargestSidePixels = 4096;
constexpr float kLineHeight = 1.25f;  // of the font size, whichever fonts a line mixes

// Every font size of a text is a new font for Pango, and for each one it ranks every font on the system. The game's
// texts draw from these alone, so the others are left out of the set it ranks; the system's rules stay, so the
// fonts kept rank and stand in for one another as they did among all of them.
constexpr char kOnlyTheTextFonts[] = R"(<fontconfig><selectfont>
  <acceptfont>
    <pattern><patelt name="family"><string>NanumGothic</string></patelt></pattern>
    <pattern><patelt name="family"><string>Noto Sans CJK TC</string></patelt></pattern>
    <pattern><patelt name="family"><string>DejaVu Sans</string></patelt></pattern>
    <pattern><patelt name="family"><string>Noto Color Emoji</string></patelt></pattern>
  </acceptfont>
  <rejectfont><pattern/></rejectfont>
</selectfont></fontconfig>)";

// The system's rules with the set of the text fonts built; null where they cannot be read.
FcConfig* readFontSettings() {
    FcConfig* config = FcInitLoadConfig();
    if (config && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kOnlyTheTextFonts), FcTrue) &&
        FcConfigBuildFonts(config)) {
        // A rescan would bring back the system's set.
        FcConfigSetRescanInterval(config, 0);
        return config;
    }
    if (config) FcConfigDestroy(config);
    return nullptr;
}

// Pango's font map is the main thread's own; only the settings are read on another, once.
std::future<FcConfig*>& fontSettings() {
    static std::future<FcConfig*> reading;
    return reading;
}
bool g_fontsBegun = false;

// Made the process's font set before Pango first looks, so that the system's set is never built at all.
PangoFontMap* textFonts() {
    Label::prepareFonts();
    if (FcConfig* config = fontSettings().get()) {
        FcConfigSetCurrent(config);
        FcConfigDestroy(config);
    }
    return pango_cairo_font_map_get_default();
}

PangoContext* textContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(textFonts());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_language(made, pango_language_from_string("zh-tw"));
        return made;
    }();
    return context;
}

// "NanumGothicExtraBold.ttf" names the family "NanumGothicExtraBold"; what it lacks comes from the fallbacks.
std::string familiesOf(const std::string& fontName) {
    return std::filesystem::path(fontName).stem().string() + ',' + kFallbackFamilies;
}

// A text broken into lines, measured in pixels.
class Paragraph {
public:
    Paragraph(const std::string& text, const std::string& fontName, float fontSize, float wrapWidth, Align align)
        : m_layout(pango_layout_new(textContext())) {
        const float fontPixels = std::max(fontSize, 1.0f) * kContentScale;
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, familiesOf(fontName).c_str());
        pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
        pango_font_description_set_absolute_size(font, fontPixels * PANGO_SCALE);
        pango_layout_set_font_description(m_layout, font);
        pango_font_description_free(font);

        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(
            attributes, pango_attr_line_height_new_absolute(static_cast<int>(fontPixels * kLineHeight * PANGO_SCALE)));
        pango_layout_set_attributes(m_layout, attributes);
        pango_attr_list_unref(attributes);

        constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
        pango_layout_set_alignment(m_layout, kAlignments[static_cast<int>(align)]);
        pango_layout_set_wrap(m_layout, PANGO_WRAP_WORD_CHAR);
        if (wrapWidth > 0) pango_layout_set_width(m_layout, static_cast<int>(wrapWidth * kContentScale * PANGO_SCALE));

        gchar* valid = g_utf8_make_valid(text.c_str(), -1);
        pango_layout_set_text(m_layout, valid, -1);
        g_free(valid);
        pango_layout_get_pixel_extents(m_layout, nullptr, &m_extent);
    }
    Paragraph(const Paragraph&) = delete;
    ~Paragraph() { g_object_unref(m_layout); }

    Size size() const { return Size{m_extent.width, m_extent.height} / kContentScale; }

    // White on clear, with the margin all round.
    Image render() const {
        const int width = std::min(m_extent.width + 2 * kMarginPixels, kLargestSidePixels);
        const int height = std::min(m_extent.height + 2 * kMarginPixels, kLargestSidePixels);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
        cairo_t* pen = cairo_create(surface);
        cairo_move_to(pen, kMarginPixels - m_extent.x, kMarginPixels - m_extent.y);
        pango_cairo_show_layout(pen, m_layout);
        cairo_destroy(pen);
        cairo_surface_flush(surface);

        Image image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, kOpaque)};
        const unsigned char* coverage = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) image.rgba[(std::size_t(y) * width + x) * 4 + 3] = coverage[y * stride + x];
        }
        cairo_surface_destroy(surface);
        return image;
    }

private:
    PangoLayout* m_layout;
    PangoRectangle m_extent{};
};

}  // namespace

void Label::prepareFonts() {
    if (!std::exchange(g_fontsBegun, true)) fontSettings() = std::async(std::launch::async, readFontSettings);
}

Label::Label(std::string text, std::string fontName, float fontSize)
    : Label(std::move(text), {}, Align::Center, std::move(fontName), fontSize) {}

Label::Label(std::string text, Size box, Align align, std::string fontName, float fontSize)
    : m_text(std::move(text)), m_fontName(std::move(fontName)), m_fontSize(fontSize), m_box(box), m_align(align) {
    setAnchorPoint(kAnchorCenter);
    layOut();
}

void Label::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    layOut();
}

void Label::setFontSize(float fontSize) {
    m_fontSize = fontSize;
    layOut();
}

void Label::setBox(Size box, Align align) {
    m_box = box;
    m_align = align;
    layOut();
}

void Label::layOut() {
    m_rendered.reset();
    m_textSize = m_text.empty() ? Size{} : Paragraph(m_text, m_fontName, m_fontSize, m_box.width, m_align).size();
    setContentSize(
        {m_box.width > 0 ? m_box.width : m_textSize.width, m_box.height > 0 ? m_box.height : m_textSize.height});
}

Rect Label::textRect() const {
    const Size room{getContentSize().width - m_textSize.width, getContentSize().height - m_textSize.height};
    const float x = room.width * static_cast<int>(m_align) / static_cast<int>(Align::Right);
    return {{x, m_verticalAlign == VerticalAlign::Top ? room.height : room.height / 2}, m_textSize};
}

Size Label::measure(const std::string& text, const std::string& fontName, float fontSize) {
    return text.empty() ? Size{} : Paragraph(text, fontName, fontSize, 0, Align::Left).size();
}

void Label::draw() {
    if (m_text.empty() || !renderer().isRasterising()) return;
    if (!m_rendered)
        m_rendered = makeRef<Texture>(Paragraph(m_text, m_fontName, m_fontSize, m_box.width, m_align).render());

    // Unturned text starts on a whole pixel, which keeps it sharp.
    constexpr float kMargin = kMarginPixels / kContentScale;
    Point corner = textRect().origin() - Point{kMargin, kMargin};
    const Transform& matrix = renderer().matrix();
    if (matrix.b == 0 && matrix.c == 0 && matrix.a != 0 && matrix.d != 0) {
        const Point pixel = matrix.apply(corner) * kContentScale;
        corner = matrix.inverse().apply(Point{std::round(pixel.x), std::round(pixel.y)} / kContentScale);
    }
    const Size size = m_rendered->getContentSize();
    if (m_edge) {
        constexpr Point kEdgeSteps[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
        const Color edge{m_edge->r, m_edge->g, m_edge->b, tint().a};
        for (const Point step : kEdgeSteps) renderer().drawQuad(m_rendered, {{}, size}, {corner + step, size}, edge);
    }
    renderer().drawQuad(m_rendered, {{}, size}, {corner, size}, tint());
}

}  // namespace engine

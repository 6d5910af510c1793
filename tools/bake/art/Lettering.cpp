#include "tools/bake/art/Lettering.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <mutex>

namespace bake {
namespace {

constexpr const char* kTextFont = "Noto Sans CJK TC Bold";
constexpr const char* kLatinFont = "NanumSquareRound Ultra-Bold";
constexpr const char* kEmojiFont = "Noto Color Emoji";
constexpr double kLayoutSize = 109;  // the one size that the emoji font has
constexpr double kEdgeShare = 0.24;  // of the text's size

// A text laid out at kLayoutSize, its lines aligned as the whole text is in its box. Pango is not thread-safe, so only
// one exists at a time.
class Layout {
public:
    Layout(const std::string& text, const char* font, Align align = Align::Centre) {
        static PangoContext* const context = pango_font_map_create_context(pango_cairo_font_map_new());
        m_layout = pango_layout_new(context);
        PangoFontDescription* description = pango_font_description_from_string(font);
        pango_font_description_set_absolute_size(description, kLayoutSize * PANGO_SCALE);
        pango_layout_set_font_description(m_layout, description);
        pango_font_description_free(description);
        pango_layout_set_alignment(m_layout, align == Align::Left    ? PANGO_ALIGN_LEFT
                                             : align == Align::Right ? PANGO_ALIGN_RIGHT
                                                                     : PANGO_ALIGN_CENTER);
        pango_layout_set_text(m_layout, text.c_str(), -1);
    }
    ~Layout() { g_object_unref(m_layout); }

    PangoLayout* get() const { return m_layout; }
    Box ink() const {
        PangoRectangle ink;
        pango_layout_get_pixel_extents(m_layout, &ink, nullptr);
        return {double(ink.x), double(ink.y), double(ink.width), double(ink.height)};
    }

private:
    static inline std::mutex s_mutex;
    std::lock_guard<std::mutex> m_lock{s_mutex};
    PangoLayout* m_layout;
};

// Scales by at most `limit` so that `ink` fits the box, and moves it there. Gives the scale.
double fit(cairo_t* cr, Box ink, Box box, double limit, Align align) {
    const double scale = std::min({limit, box.w / ink.w, box.h / ink.h});
    const double across = align == Align::Left ? 0 : align == Align::Right ? 1 : 0.5;
    cairo_translate(cr, box.at(across, 0.5).x, box.centre().y);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -ink.at(across, 0.5).x, -ink.centre().y);
    return scale;
}

}  // namespace

bool isEmoji(const std::string& text) {
    constexpr std::pair<gunichar, gunichar> kRanges[] = {{0x2190, 0x2bff}, {0x1f000, 0x1faff}};
    const gunichar first = g_utf8_get_char_validated(text.c_str(), -1);
    return std::ranges::any_of(kRanges, [&](auto range) { return range.first <= first && first <= range.second; });
}

void drawEmoji(cairo_t* cr, const std::string& emoji, Box box) {
    // No emoji is spelt in Latin letters: such a word is the name of a drawing of ours, misspelt or never drawn,
    // which the emoji font would letter where the picture should be.
    if (std::ranges::any_of(emoji, [](char c) { return g_ascii_isalpha(c); }))
        throw Error("there is no drawing " + emoji);
    constexpr const char* kInColour = "\uFE0F";
    const bool single = g_utf8_strlen(emoji.c_str(), -1) == 1;
    cairo_surface_t* image = nullptr;
    Box ink;
    {
        const Layout layout(single ? emoji + kInColour : emoji, kEmojiFont);
        if (pango_layout_get_unknown_glyphs_count(layout.get())) throw Error("no font has the emoji " + emoji);
        ink = layout.ink();
        image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(ink.w), int(ink.h));
        cairo_t* glyph = cairo_create(image);
        setColour(glyph, palette::cocoa);
        cairo_move_to(glyph, -ink.x, -ink.y);
        pango_cairo_show_layout(glyph, layout.get());
        cairo_destroy(glyph);
    }
    if (ink.side() > 0 && box.side() > 0) {
        const Saved saved(cr);
        fit(cr, {0, 0, ink.w, ink.h}, box, box.side(), Align::Centre);
        cairo_set_source_surface(cr, image, 0, 0);
        cairo_paint(cr);
    }
    cairo_surface_destroy(image);
}

double textPath(cairo_t* cr, const std::string& text, Box box, double size, Align align) {
    cairo_new_path(cr);
    const Layout layout(text, g_str_is_ascii(text.c_str()) ? kLatinFont : kTextFont, align);
    if (layout.ink().side() <= 0 || box.side() <= 0) return 0;
    const Saved saved(cr);
    const double scale = fit(cr, layout.ink(), box, size / kLayoutSize, align);
    cairo_move_to(cr, 0, 0);
    pango_cairo_layout_path(cr, layout.get());
    return scale * kLayoutSize;
}

void drawCaption(cairo_t* cr, const std::string& text, Box box, double size, Colour colour, Colour edge, Align align) {
    if (text.empty()) return;
    if (isEmoji(text)) return drawEmoji(cr, text, box);
    const Box room = edge.a > 0 ? box.inset(std::min(size, box.h) * kEdgeShare / 2) : box;
    stroke(cr, edge, textPath(cr, text, room, size, align) * kEdgeShare);
    fill(cr, colour);
}

}  // namespace bake

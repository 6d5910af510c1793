#include "tools/bake/art/Picture.h"

#include "tools/bake/art/Finish.h"
#include "tools/bake/art/Styles.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int kMostNestedStyles = 8;
constexpr size_t kMostStyleValues = 9;

std::string withValues(std::string layers, const Layer& call) {
    for (size_t index = 0; index < kMostStyleValues; ++index)
        layers =
            replaceAll(layers, "&" + std::to_string(index + 1), index < call.values.size() ? call.values[index] : "");
    return layers;
}

void collectOwnStyles(const std::string& layers, const OwnStyles& all, OwnStyles& used) {
    for (const Words& part : partsOf(layers))
        for (const Word& word : part)
            if (const auto style = all.find(word.text); style != all.end() && used.insert(*style).second)
                collectOwnStyles(style->second, all, used);
}

}  // namespace

Picture::Picture(const std::string& description, std::shared_ptr<const OwnStyles> ownStyles)
    : m_description(description), m_ownStyles(std::move(ownStyles)), m_layers(partsOf(description)) {
    Words& first = m_layers.front();
    const auto size = first.empty() ? std::nullopt : parseSize(first.front().text, {});
    if (!size || size->w <= 0 || size->h <= 0) throw Error("a picture starts with its size in points, such as 96x34");
    m_frameSize = *size;

    const auto style = std::ranges::find_if(
        first, [&](const Word& word) { return findStyle(word.text) || m_ownStyles->contains(word.text); });
    m_whole.assign(first.begin() + 1, style);
    // Only options and flags stand between the size and the first style: any other word there is a style that does
    // not exist, which would leave the picture blank.
    for (const Word& word : m_whole)
        if (word.quoted || (word.text.find('=') == std::string::npos && !isFlag(word.text)))
            throw Error("there is no style " + word.text);
    first.erase(first.begin(), style);

    const Layer whole(m_whole, 0);
    m_frames = int(whole.option("frames", 1));
    m_rows = int(whole.option("rows", 1));
    if (m_frames < 1 || m_rows < 1) throw Error("frames= and rows= are at least 1");
    m_columns = (m_frames + m_rows - 1) / m_rows;
}

std::string Picture::recipe() const {
    OwnStyles used;
    collectOwnStyles(m_description, *m_ownStyles, used);
    std::string recipe = m_description;
    for (const auto& [name, layers] : used) recipe += "\n" + name + "=" + layers;
    return recipe;
}

void Picture::paint(cairo_t* cr) const {
    const Box box{0, 0, m_frameSize.w, m_frameSize.h};
    for (int frame = 0; frame < m_frames; ++frame) {
        const Saved saved(cr);
        cairo_translate(cr, frame % m_columns * box.w, frame / m_columns * box.h);
        roundedPath(cr, box, 0);
        cairo_clip(cr);
        const Layer whole(m_whole, frame);
        paintFinished({cr, box, whole, phaseOf(frame)},
                      [&](const Brush& brush) { paintLayers(brush.cr, m_layers, m_frameSize, frame, 0); });
    }
}

void Picture::paintLayers(cairo_t* cr, const std::vector<Words>& layers, Size size, int frame, int depth) const {
    if (depth > kMostNestedStyles) throw Error("a style uses itself");
    for (Words words : layers) {
        if (words.empty()) continue;
        // `icon NAME`, where NAME is a drawing of the manifests' own, puts that drawing where an emoji would be.
        if (words.front().text == "icon" && words.size() > 1 && m_ownStyles->contains(words[1].text)) {
            words.erase(words.begin());
            words.push_back({"fit"});
        }
        const std::string& name = words.front().text;
        const Layer layer(Words(words.begin() + 1, words.end()), frame);
        const Box box = layer.boxIn(size);
        const Saved saved(cr);
        cairo_translate(cr, box.x, box.y);
        paintFinished({cr, {0, 0, box.w, box.h}, layer, phaseOf(frame)}, [&](const Brush& brush) {
            if (const auto own = m_ownStyles->find(name); own != m_ownStyles->end())
                paintLayers(brush.cr, partsOf(withValues(own->second, layer)), {box.w, box.h}, frame, depth + 1);
            else if (const Painter painter = findStyle(name))
                painter(brush);
            else
                throw Error("there is no style " + name);
        });
    }
}

Bytes Picture::png() const {
    const Canvas canvas(size());
    paint(canvas.cr());
    return canvas.png();
}

}  // namespace bake

// Pictures: their pixels, their drawable form, and the cache that shares them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {

// RGBA bytes, not premultiplied, top row first. Usable on any thread.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Nothing, and a log line, for a missing or damaged PNG or JPEG.
    static std::optional<Image> load(const std::string& name);
    static std::optional<Image> decode(const std::string& bytes);

    // Transparent outside the picture.
    Color pixel(int x, int y) const;
    bool savePng(const std::string& path) const;
};

struct DeviceTexture;

class Texture : public Object {
public:
    explicit Texture(Image image, std::string name = {});
    ~Texture() override;
    // Autoreleased; null for a damaged file. A PNG stays packed until its pixels are needed.
    static Texture* fromBytes(std::string bytes, std::string name);

    const Image& image() const;
    // False where the picture cannot be one colour all over, told without unpacking it: a packed picture larger than
    // any packing of one colour at its size holds more than one.
    bool mayBeOneColour() const;
    // The colour of a picture whose file says that it has no other: none where only its pixels could tell.
    std::optional<Color> onlyColour() const { return m_onlyColour; }
    // The bounds of the pixels that show, in points from the top-left corner as texture rectangles are; empty where
    // none does. Worked out once and kept: packed pixels are unpacked for it and let go again.
    Rect drawnRect() const;
    const std::string& name() const { return m_name; }
    Size getPixelSize() const { return {m_image.width, m_image.height}; }
    Size getContentSize() const { return getPixelSize() / kContentScale; }

private:
    friend class Renderer;
    friend class TextureCache;

    std::vector<std::uint8_t> unpacked() const;

    mutable Image m_image;  // without pixels while m_packed can give them
    std::string m_packed;
    std::optional<Color> m_onlyColour;
    std::string m_name;
    mutable std::optional<Rect> m_drawn;
    std::shared_ptr<DeviceTexture> m_device;  // uploaded when first drawn
};

// Dropping a texture never harms a sprite that uses it.
class TextureCache {
public:
    // Null, and a log line, for a missing or damaged picture.
    Texture* load(const std::string& name);
    // Decodes on a thread and calls back in a later frame, with null on failure. See weakCall.
    void loadAsync(const std::string& name, std::function<void(Texture*)> done);
    Texture* find(const std::string& name) const;
    void remove(const Texture* texture);
    void remove(const std::string& name);
    void removeUnused();
    void removeAll();
    // After the drawing context was lost.
    void reloadAll();

    // The director calls this once a frame.
    void deliverLoaded();

    // What the cached pictures hold in memory, for the memory figures.
    struct Footprint {
        std::size_t textures = 0, packedBytes = 0, pixelBytes = 0, uploadedBytes = 0;
    };
    Footprint footprint() const;

private:
    struct Pending;

    Texture* store(Texture* texture);

    std::map<std::string, Ref<Texture>> m_textures;
    std::vector<std::shared_ptr<Pending>> m_pending;
};

TextureCache& textureCache();

}  // namespace engine

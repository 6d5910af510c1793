#include "engine/Texture.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(offset, sizeof value)) value = value << 8 | byte;
    return value;
}

// What the header of a PNG tells: its size, and the colour of one drawn with a palette of one colour only.
struct PngHeader {
    Image size;  // without pixels
    std::optional<Color> onlyColour;
};

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kPngField = 4;  // a chunk is its length, its type, its data and the checksum of those two

// The header of a PNG whose chunks are all there and match their checksums, without its pixels.
std::optional<PngHeader> checkPng(std::string_view bytes) {
    constexpr std::uint32_t kLargestSide = 1 << 14;
    constexpr std::size_t kColourTypeAt = 9;  // in the header's data, after the size and the depth
    constexpr char kIndexed = 3;
    if (!bytes.starts_with(kPngSignature)) return std::nullopt;
    std::string_view header, palette, opacities;
    for (std::string_view rest = bytes.substr(kPngSignature.size()); rest.size() >= 3 * kPngField;) {
        const std::size_t length = bigEndianAt(rest, 0);
        if (length > rest.size() - 3 * kPngField) break;
        const std::string_view chunk = rest.substr(kPngField, kPngField + length);
        if (crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size()) !=
            bigEndianAt(rest, kPngField + chunk.size()))
            break;
        const std::string_view data = chunk.substr(kPngField);
        if (chunk.starts_with("IHDR")) header = data;
        if (chunk.starts_with("PLTE")) palette = data;
        if (chunk.starts_with("tRNS")) opacities = data;
        if (chunk.starts_with("IEND")) {
            const std::uint32_t width = bigEndianAt(bytes, kPngSignature.size() + 2 * kPngField);
            const std::uint32_t height = bigEndianAt(bytes, kPngSignature.size() + 3 * kPngField);
            if (std::min(width, height) == 0 || std::max(width, height) > kLargestSide) break;
            PngHeader found{Image{static_cast<int>(width), static_cast<int>(height)}, std::nullopt};
            // Every pixel of an indexed picture is an entry of its palette: with one entry, it is the only colour.
            if (header.size() > kColourTypeAt && header[kColourTypeAt] == kIndexed && palette.size() == 3) {
                const auto at = [](std::string_view from, std::size_t i) { return static_cast<std::uint8_t>(from[i]); };
                found.onlyColour = Color{at(palette, 0), at(palette, 1), at(palette, 2),
                                         opacities.empty() ? static_cast<std::uint8_t>(kOpaque) : at(opacities, 0)};
            }
            return found;
        }
        rest.remove_prefix(3 * kPngField + length);
    }
    return std::nullopt;
}

void appendBigEndian(std::string& to, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) to += static_cast<char>(value >> shift & 0xff);
}

void appendChunk(std::string& png, std::string_view type, std::string_view data) {
    appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = png.size();
    png.append(type).append(data);
    const auto* checked = reinterpret_cast<const Bytef*>(png.data() + start);
    appendBigEndian(png, static_cast<std::uint32_t>(crc32_z(0, checked, png.size() - start)));
}

// A PNG of the picture packed for speed as much as for size: shots and the player's photos are written in the middle
// of play. Deflate's fourth level over rows left unfiltered takes a third of the time of the usual sixth over rows
// filtered as suits each, for about as many bytes; the first three levels, quicker still, pack a picture of one colour
// a few times looser than the thousand to one that `mayBeOneColour` counts on. The rows go in one at a time and come
// out in chunks of a bounded size, so that no copy of the whole picture is made. Empty for a picture without all its
// pixels.
std::string packedPng(const Image& image) {
    constexpr char kDepth = 8, kRgba = 6, kNoFilter = 0;
    constexpr int kLevel = 4;
    constexpr uInt kChunkBytes = 1 << 16;
    const std::size_t rowBytes = std::size_t(image.width) * kBytesPerPixel;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() < rowBytes * image.height) return {};

    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(image.width));
    appendBigEndian(header, static_cast<std::uint32_t>(image.height));
    header += {kDepth, kRgba, 0, 0, 0};  // no interlacing, and the one compression and filtering method there is
    std::string png(kPngSignature);
    appendChunk(png, "IHDR", header);

    z_stream stream{};
    if (deflateInit(&stream, kLevel) != Z_OK) return {};
    std::vector<Bytef> row(rowBytes + 1, kNoFilter), packed(kChunkBytes);
    const auto emptyPacked = [&] {
        const std::size_t bytes = kChunkBytes - stream.avail_out;
        if (bytes > 0) appendChunk(png, "IDAT", {reinterpret_cast<const char*>(packed.data()), bytes});
        stream.next_out = packed.data();
        stream.avail_out = kChunkBytes;
    };
    stream.next_out = packed.data();
    stream.avail_out = kChunkBytes;
    int result = Z_OK;
    for (int y = 0; y < image.height && result == Z_OK; ++y) {
        std::copy_n(image.rgba.begin() + static_cast<std::ptrdiff_t>(y * rowBytes), rowBytes, row.begin() + 1);
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        const int flush = y + 1 == image.height ? Z_FINISH : Z_NO_FLUSH;
        do {
            if (stream.avail_out == 0) emptyPacked();
            result = deflate(&stream, flush);
        } while (result == Z_OK && (flush == Z_FINISH || stream.avail_in > 0));
    }
    const bool packedAll = result == Z_STREAM_END;
    if (packedAll) emptyPacked();
    deflateEnd(&stream);
    if (!packedAll) return {};
    appendChunk(png, "IEND", {});
    return png;
}

}  // namespace

std::optional<Image> Image::load(const std::string& name) {
    const auto bytes = files().require(name);
    if (!bytes) return std::nullopt;
    auto image = decode(*bytes);
    if (!image) logLine("damaged picture: %s", name);
    return image;
}

std::optional<Image> Image::decode(const std::string& bytes) {
    static std::once_flag loaders;
    std::call_once(loaders, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });

    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    Surface surface = own(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                          : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                              : nullptr);
    SDL_RWclose(stream);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    return Image{surface->w, surface->h, {pixels, pixels + std::size_t(surface->pitch) * surface->h}};
}

Color Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * kBytesPerPixel];
    return {p[0], p[1], p[2], p[3]};
}

bool Image::savePng(const std::string& path) const {
    const std::string png = packedPng(*this);
    return !png.empty() && writeFile(path, png);
}

Texture::Texture(Image image, std::string name) : m_image(std::move(image)), m_name(std::move(name)) {}

Texture::~Texture() = default;

Texture* Texture::fromBytes(std::string bytes, std::string name) {
    if (auto header = checkPng(bytes)) {
        auto* texture = make<Texture>(std::move(header->size), std::move(name));
        texture->m_packed = std::move(bytes);
        texture->m_onlyColour = header->onlyColour;
        return texture;
    }
    if (auto image = Image::decode(bytes)) return make<Texture>(std::move(*image), std::move(name));
    logLine("damaged picture: %s", name);
    return nullptr;
}

const Image& Texture::image() const {
    if (m_image.rgba.empty() && !m_packed.empty()) {
        m_image.rgba = unpacked();
        m_image.rgba.resize(std::size_t(m_image.width) * m_image.height * kBytesPerPixel);
    }
    return m_image;
}

// Empty where the packed pixels cannot be read.
std::vector<std::uint8_t> Texture::unpacked() const {
    if (const std::optional<Color> c = m_onlyColour) {
        std::vector<std::uint8_t> pixels(std::size_t(m_image.width) * m_image.height * kBytesPerPixel);
        for (std::size_t i = 0; i < pixels.size(); i += kBytesPerPixel) {
            pixels[i] = c->r, pixels[i + 1] = c->g, pixels[i + 2] = c->b, pixels[i + 3] = c->a;
        }
        return pixels;
    }
    auto image = Image::decode(m_packed);
    return image ? std::move(image->rgba) : std::vector<std::uint8_t>();
}

bool Texture::mayBeOneColour() const {
    if (m_packed.empty()) return true;
    // Deflate packs a run of one byte about a thousand to one at best; the file's own chunks take a few hundred bytes.
    constexpr std::size_t kBestPacking = 1000, kChunks = 4096;
    const std::size_t unpacked = (std::size_t(m_image.width) * kBytesPerPixel + 1) * std::size_t(m_image.height);
    return m_packed.size() <= unpacked / kBestPacking + kChunks;
}

namespace {

// A pixel this opaque or more shows; fainter ones are the soft edge of a shadow or of a rounded line.
constexpr std::uint8_t kShowingAlpha = 32;

// In pixels, top row first; empty where none shows.
Rect showingBounds(const Image& image) {
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = &image.rgba[std::size_t(y) * image.width * kBytesPerPixel];
        for (int x = 0; x < image.width; ++x) {
            if (row[x * kBytesPerPixel + 3] < kShowingAlpha) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return {float(left), float(top), float(right - left + 1), float(bottom - top + 1)};
}

}  // namespace

Rect Texture::drawnRect() const {
    if (m_drawn) return *m_drawn;
    std::optional<Image> unpacked;
    const Image* pixels = &m_image;
    if (m_image.rgba.empty() && !m_packed.empty()) {
        unpacked = Image{m_image.width, m_image.height, this->unpacked()};
        pixels = &*unpacked;
    }
    const std::size_t bytes = std::size_t(pixels->width) * pixels->height * kBytesPerPixel;
    // Pixels that cannot be read are taken to show all over.
    m_drawn = pixels->rgba.size() >= bytes && bytes > 0 ? showingBounds(*pixels) * (1 / kContentScale)
                                                        : Rect{{}, getContentSize()};
    return *m_drawn;
}

struct TextureCache::Pending {
    std::string name;
    std::function<void(Texture*)> done;
    std::future<std::optional<Image>> image;
};

Texture* TextureCache::load(const std::string& name) {
    if (Texture* texture = find(name)) return texture;
    auto bytes = files().require(name);
    return bytes ? store(Texture::fromBytes(std::move(*bytes), name)) : nullptr;
}

// The texture is autoreleased too, so a pointer handed out in this frame outlives a `remove`.
Texture* TextureCache::store(Texture* texture) {
    return texture ? m_textures.emplace(texture->name(), texture).first->second.get() : nullptr;
}

void TextureCache::loadAsync(const std::string& name, std::function<void(Texture*)> done) {
    auto image = std::async(std::launch::async, [name] { return Image::load(name); });
    m_pending.push_back(std::make_shared<Pending>(Pending{name, std::move(done), std::move(image)}));
}

void TextureCache::deliverLoaded() {
    for (const auto& pending : std::exchange(m_pending, {})) {
        const bool ready = pending->image.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (!ready && !Clock::isSimulated()) {
            m_pending.push_back(pending);
            continue;
        }
        auto image = pending->image.get();
        const Ref<Texture> texture = image ? store(make<Texture>(std::move(*image), pending->name)) : nullptr;
        if (pending->done) pending->done(texture);
    }
}

Texture* TextureCache::find(const std::string& name) const {
    const auto found = m_textures.find(name);
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::remove(const Texture* texture) {
    if (texture && find(texture->name()) == texture) remove(std::string(texture->name()));
}

void TextureCache::remove(const std::string& name) { m_textures.erase(name); }

void TextureCache::removeUnused() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

TextureCache::Footprint TextureCache::footprint() const {
    Footprint sum;
    for (const auto& [name, texture] : m_textures) {
        ++sum.textures;
        sum.packedBytes += texture->m_packed.size();
        sum.pixelBytes += texture->m_image.rgba.size();
        if (texture->m_device)
            sum.uploadedBytes += std::size_t(texture->m_image.width) * texture->m_image.height * kBytesPerPixel;
    }
    return sum;
}

void TextureCache::removeAll() { m_textures.clear(); }

void TextureCache::reloadAll() { renderer().dropDeviceTextures(); }

TextureCache& textureCache() {
    static auto& instance = *new TextureCache;
    return instance;
}

}  // namespace engine

#include "engine/Texture.h"

#include <SDL_image.h>

#include <chrono>
#include <filesystem>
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
    const Surface decoded = own(IMG_isPNG(stream) ? IMG_LoadPNG_RW(stream) : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream) : nullptr);
    SDL_RWclose(stream);
    if (!decoded) return std::nullopt;
    const Surface surface = own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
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
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const Surface surface = own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
                                                                   32, width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Texture::Texture(Image image, std::string name) : m_image(std::move(image)), m_name(std::move(name)) {}

Texture::~Texture() = default;

struct TextureCache::Pending {
    std::string name;
    std::function<void(Texture*)> done;
    std::future<std::optional<Image>> image;
};

Texture* TextureCache::load(const std::string& name) {
    if (Texture* texture = find(name)) return texture;
    return store(name, Image::load(name));
}

Texture* TextureCache::store(const std::string& name, std::optional<Image> image) {
    if (!image) return nullptr;
    // Autoreleased too, so that a pointer handed out in this frame outlives a `remove`.
    return m_textures.emplace(name, make<Texture>(std::move(*image), name)).first->second;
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
        const Ref<Texture> texture = store(pending->name, pending->image.get());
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

void TextureCache::removeAll() { m_textures.clear(); }

void TextureCache::reloadAll() { renderer().dropDeviceTextures(); }

TextureCache& textureCache() {
    static auto& instance = *new TextureCache;
    return instance;
}

}  // namespace engine

#include "engine/Device.h"

#include <chrono>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;

// Adds the real time of its scope to a total.
class Stopwatch {
public:
    explicit Stopwatch(double& total) : m_total(total) {}
    ~Stopwatch() { m_total += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count(); }

private:
    double& m_total;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// Premultiplied colours keep the edges of scaled pictures free of dark fringes. The software renderer lacks the mode.
SDL_BlendMode blendMode(Blend blend, bool premultiplied) {
    if (!premultiplied) return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const SDL_BlendFactor keep = blend == Blend::Additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, keep, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, keep,
                                      SDL_BLENDOPERATION_ADD);
}

std::uint8_t times(int channel, int alpha) {
    return static_cast<std::uint8_t>((channel * alpha + kOpaque / 2) / kOpaque);
}

void premultiply(std::vector<std::uint8_t>& rgba) {
    for (std::uint8_t *p = rgba.data(), *end = p + rgba.size(); p < end; p += kBytesPerPixel) {
        if (p[3] == kOpaque) continue;
        if (p[3] == 0) {
            p[0] = p[1] = p[2] = 0;
        } else {
            for (int i = 0; i < 3; ++i) p[i] = times(p[i], p[3]);
        }
    }
}

void unpremultiply(std::vector<std::uint8_t>& rgba) {
    for (std::uint8_t *p = rgba.data(), *end = p + rgba.size(); p < end; p += kBytesPerPixel) {
        for (int i = 0; i < 3 && p[3] != kOpaque && p[3] != 0; ++i) p[i] = std::min(kOpaque, p[i] * kOpaque / p[3]);
    }
}

}  // namespace

Device::Device(SDL_Renderer* renderer)
    : m_renderer(renderer),
      m_premultiplies(SDL_SetRenderDrawBlendMode(renderer, blendMode(Blend::Normal, true)) == 0) {}

std::unique_ptr<Device> Device::openOffScreen() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_Renderer* renderer = nullptr;
    if (SDL_VideoInit("offscreen") == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) {
        logLine("drawing in software: %s", SDL_GetError());
        renderer = SDL_CreateSoftwareRenderer(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
    }
    return std::make_unique<Device>(renderer);
}

std::shared_ptr<DeviceTexture> Device::upload(Image image) {
    if (m_premultiplies) premultiply(image.rgba);

    const Stopwatch stopwatch(m_seconds);
    SDL_Texture* handle =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!handle) return nullptr;
    SDL_UpdateTexture(handle, nullptr, image.rgba.data(), image.width * kBytesPerPixel);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);

    auto texture = std::make_shared<DeviceTexture>(DeviceTexture{{handle, SDL_DestroyTexture}});
    if (m_uploaded.size() == m_uploaded.capacity())
        std::erase_if(m_uploaded, [](const auto& t) { return t.expired(); });
    m_uploaded.push_back(texture);
    ++m_uploads;
    return texture;
}

void Device::dropTextures() {
    flush();
    for (const auto& uploaded : std::exchange(m_uploaded, {})) {
        if (const auto texture = uploaded.lock()) texture->handle.reset();
    }
}

void Device::addFan(const std::shared_ptr<DeviceTexture>& texture, std::span<SDL_Vertex> vertices, Color color,
                    Blend blend) {
    if (texture != m_texture || blend != m_blend) {
        flush();
        m_texture = texture;
        m_blend = blend;
    }
    const int alpha = m_premultiplies ? color.a : kOpaque;
    const SDL_Color shade{times(color.r, alpha), times(color.g, alpha), times(color.b, alpha), color.a};
    const int first = static_cast<int>(m_vertices.size());
    for (SDL_Vertex& vertex : vertices) {
        vertex.color = shade;
        m_vertices.push_back(vertex);
    }
    for (int last = first + 2; last < static_cast<int>(m_vertices.size()); ++last) {
        m_indices.insert(m_indices.end(), {first, last - 1, last});
    }
}

void Device::flush() {
    if (!m_indices.empty()) {
        const Stopwatch stopwatch(m_seconds);
        SDL_Texture* handle = m_texture ? m_texture->handle.get() : nullptr;
        const SDL_BlendMode mode = blendMode(m_blend, m_premultiplies);
        handle ? SDL_SetTextureBlendMode(handle, mode) : SDL_SetRenderDrawBlendMode(m_renderer, mode);
        SDL_RenderGeometry(m_renderer, handle, m_vertices.data(), static_cast<int>(m_vertices.size()), m_indices.data(),
                           static_cast<int>(m_indices.size()));
    }
    m_vertices.clear();
    m_indices.clear();
    m_texture.reset();
}

void Device::clip(const SDL_Rect* area) {
    flush();
    SDL_RenderSetClipRect(m_renderer, area);
}

void Device::clear(Color color) {
    flush();
    const Stopwatch stopwatch(m_seconds);
    SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(m_renderer);
}

void Device::present() {
    flush();
    const Stopwatch stopwatch(m_seconds);
    SDL_RenderPresent(m_renderer);
}

Image Device::capture(int width, int height, const std::function<void()>& paint) {
    flush();
    SDL_Texture* target =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) return {};
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    SDL_SetRenderTarget(m_renderer, target);
    paint();
    flush();

    Image image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * kBytesPerPixel)};
    {
        const Stopwatch stopwatch(m_seconds);
        SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width * kBytesPerPixel);
        SDL_SetRenderTarget(m_renderer, previous);
        SDL_DestroyTexture(target);
    }
    unpremultiply(image.rgba);
    return image;
}

}  // namespace engine

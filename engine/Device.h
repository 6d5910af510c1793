// The renderer's link to SDL: batches triangles, uploads textures and reads pixels back.
#pragma once

#include <SDL.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/Shelves.h"
#include "engine/Sprite.h"

namespace engine {

struct DeviceTexture {
    std::shared_ptr<SDL_Texture> handle;
    // Texture coordinates round every pixel that is not fully transparent, and one pixel more for the filtering.
    SDL_FRect visible{0, 0, 1, 1};
    // Where the picture lies in `handle`, in its texture coordinates: all of it, or the picture's slot on a page that
    // it shares with others. Coordinates elsewhere are the picture's own.
    SDL_FRect place{0, 0, 1, 1};
    std::shared_ptr<const Slot> slot;  // given back to its page with the last copy
};

// Coordinates here are pixels from the target's top-left corner.
class Device {
public:
    explicit Device(SDL_Renderer* renderer);
    // Accelerated where the machine can, else in software.
    static std::unique_ptr<Device> openOffScreen();

    bool isCurrent(const DeviceTexture* texture) const { return texture && texture->handle; }
    // A small picture goes on a page that it shares with others, so that the shapes of many pictures are sent in
    // one batch: the driver keeps its whole state for each change of texture until the frame is shown.
    std::shared_ptr<DeviceTexture> upload(Image image);
    void dropTextures();

    // The pixels that a fan may touch: those round its texture's visible part where the texture lies flat on it.
    // It stays the same for as long as the fan and the texture's pixels do.
    static SDL_FRect areaOf(const DeviceTexture* texture, std::span<const SDL_Vertex> vertices);
    // Takes a fan with its area, in the order of drawing. The vertices' colours are ignored.
    void addFan(const std::shared_ptr<DeviceTexture>& texture, std::span<const SDL_Vertex> vertices,
                const SDL_FRect& area, Color color, Blend blend);
    void clip(const SDL_Rect* area);
    void clear(Color color);
    void present();
    // Sends `paint`'s drawing to a picture instead of the window.
    Image capture(int width, int height, const std::function<void()>& paint);

    double seconds() const { return m_seconds; }
    // How many textures were uploaded so far.
    std::size_t uploads() const { return m_uploads; }

    // How many batches of shapes were handed to SDL so far.
    std::size_t batches() const { return m_batchesSent; }

private:
    // Fans of one texture and blend, sent to SDL in one call.
    struct Batch {
        SDL_Texture* handle = nullptr;
        // The pictures drawn, held until they are sent: the slot of one let go could take another's pixels first.
        std::vector<std::shared_ptr<DeviceTexture>> pictures;
        Blend blend = Blend::Normal;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<SDL_FRect> fans;  // the pixels each fan may touch
        SDL_FRect bounds{};
    };

    // Pictures side by side, each in a rim of its own edge pixels, so that filtering reads at a picture's edge what
    // it would read from the picture alone.
    struct Page {
        std::shared_ptr<SDL_Texture> handle;
        Shelves shelves;
    };

    Batch* batchFor(const std::shared_ptr<DeviceTexture>& texture, Blend blend, const SDL_FRect& fan);
    void flush();
    std::shared_ptr<DeviceTexture> alone(const Image& image);
    std::shared_ptr<DeviceTexture> onPage(const Image& image);

    SDL_Renderer* m_renderer;
    bool m_premultiplies;
    std::vector<std::weak_ptr<DeviceTexture>> m_uploaded;
    std::vector<std::shared_ptr<Page>> m_pages;
    std::vector<Batch> m_batches;  // the first m_pending wait to be sent; the rest keep their storage
    std::size_t m_pending = 0;
    std::size_t m_batchesSent = 0;
    double m_seconds = 0;
    std::size_t m_uploads = 0;
};

}  // namespace engine

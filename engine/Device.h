// The renderer's link to SDL: batches triangles, uploads textures and reads pixels back.
#pragma once

#include <SDL.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/Sprite.h"

namespace engine {

struct DeviceTexture {
    std::shared_ptr<SDL_Texture> handle;
};

// Coordinates here are pixels from the target's top-left corner.
class Device {
public:
    explicit Device(SDL_Renderer* renderer);
    // Accelerated where the machine can, else in software.
    static std::unique_ptr<Device> openOffScreen();

    bool isCurrent(const DeviceTexture* texture) const { return texture && texture->handle; }
    std::shared_ptr<DeviceTexture> upload(Image image);
    void dropTextures();

    void addFan(const std::shared_ptr<DeviceTexture>& texture, std::span<SDL_Vertex> vertices, Color color,
                Blend blend);
    void clip(const SDL_Rect* area);
    void clear(Color color);
    void present();
    // Sends `paint`'s drawing to a picture instead of the window.
    Image capture(int width, int height, const std::function<void()>& paint);

    double seconds() const { return m_seconds; }
    // How many textures were uploaded so far.
    std::size_t uploads() const { return m_uploads; }

private:
    void flush();

    SDL_Renderer* m_renderer;
    bool m_premultiplies;
    std::vector<std::weak_ptr<DeviceTexture>> m_uploaded;
    std::shared_ptr<DeviceTexture> m_texture;
    Blend m_blend = Blend::Normal;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    double m_seconds = 0;
    std::size_t m_uploads = 0;
};

}  // namespace engine

/*
 * Paints into an image the size of the node and shows the result as its texture, replaced at each
 * render.
 */
#include "engine/RenderTexture.h"

#include "engine/Renderer.h"

namespace engine {

RenderTexture::RenderTexture(Size size) { setContentSize(size); }

void RenderTexture::render(const std::function<void()>& paint) {
    constexpr Color kClear{0, 0, 0, 0};
    initWithTexture(make<Texture>(renderer().paintImage(getContentSize(), kClear, paint)));
}

bool RenderTexture::savePng(const std::string& path) const {
    // False as well when there is no texture.
    return getTexture() && getTexture()->image().savePng(path);
}

}  // namespace engine

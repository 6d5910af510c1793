/*
 * Draws fans of triangles through an SDL renderer, gathered into batches by texture and blend
 * mode. An uploaded picture goes on a shared page when it is small and gets a texture of its own
 * otherwise. `areaOf` works out which pixels a fan may change; `addFan` takes that area and
 * appends the triangles to the batch that `batchFor` picks. Nothing reaches the renderer before
 * `flush`, so whatever changes the renderer's state, its target or its textures flushes first.
 * Time spent in SDL is summed up in one total.
 */
#include "engine/Device.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;

// The shared pages, and the tallest picture that goes on one: the pieces of characters, furniture and controls.
// The driver keeps the whole of each page, so pages are added a few megabytes at a time.
constexpr int kPageWidth = 2048, kPageHeight = 512, kTallestOnPage = 256;
constexpr int kRim = 1;  // pixels, as far as linear filtering reads beyond the edge

// The picture inside a rim of copies of its edge pixels, `kRim` wide.
std::vector<std::uint8_t> withRim(const Image& image) {
    const int width = image.width + 2 * kRim, height = image.height + 2 * kRim;
    std::vector<std::uint8_t> rimmed(std::size_t(width) * height * kBytesPerPixel);
    for (int y = 0; y < height; ++y) {
        // For a picture three pixels high, y runs from 0 to 4 and the rows copied are 0, 0, 1, 2,
        // 2. Columns are clamped the same way, which fills the corners too.
        const int from = std::clamp(y - kRim, 0, image.height - 1);
        const std::uint8_t* row = &image.rgba[std::size_t(from) * image.width * kBytesPerPixel];
        std::uint8_t* out = &rimmed[std::size_t(y) * width * kBytesPerPixel];
        for (int x = 0; x < width; ++x) {
            std::copy_n(row + std::clamp(x - kRim, 0, image.width - 1) * kBytesPerPixel, kBytesPerPixel,
                        out + x * kBytesPerPixel);
        }
    }
    return rimmed;
}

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
    // The source factor is one because the colour already carries its alpha. Additive blending
    // keeps all of what was there; normal blending keeps the share the new pixel leaves uncovered.
    const SDL_BlendFactor keep = blend == Blend::Additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, keep, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, keep,
                                      SDL_BLENDOPERATION_ADD);
}

std::uint8_t times(int channel, int alpha) {
    // Adding half the divisor rounds to the nearest value, and an alpha of `kOpaque` gives the
    // channel back unchanged.
    return static_cast<std::uint8_t>((channel * alpha + kOpaque / 2) / kOpaque);
}

void premultiply(std::vector<std::uint8_t>& rgba) {
    for (std::uint8_t *p = rgba.data(), *end = p + rgba.size(); p < end; p += kBytesPerPixel) {
        // Opaque and fully transparent pixels, the bulk of many pictures, have known results and
        // skip the multiplication.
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
        // Alpha 0 is left alone, as there is nothing to divide by. The cap is for a channel
        // greater than its alpha, such as 60 over 50, which would otherwise exceed the range of a
        // byte.
        for (int i = 0; i < 3 && p[3] != kOpaque && p[3] != 0; ++i) p[i] = std::min(kOpaque, p[i] * kOpaque / p[3]);
    }
}

// A batch may take a fan drawn later than the batches after it when the fan touches none of their pixels: pixels
// blend in the order of the shapes drawn on them, so the picture stays the same to the bit. The driver keeps its
// whole state for each change of texture until the frame is shown, and a clerk alone is some twenty pictures.
constexpr std::size_t kBatchesLookedBack = 64;

bool overlap(const SDL_FRect& a, const SDL_FRect& b) {
    // The comparisons are strict: a box ending at 10 does not overlap one starting at 10.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_FRect unite(const SDL_FRect& a, const SDL_FRect& b) {
    // A box of no size still counts as a point here, which lets `reachOf` build a box from single
    // corners.
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

SDL_FRect intersect(const SDL_FRect& a, const SDL_FRect& b) {
    const float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    // Boxes that lie apart give a width or height of 0, and `addFan` skips such an area.
    return {left, top, std::max(0.0f, std::min(a.x + a.w, b.x + b.w) - left),
            std::max(0.0f, std::min(a.y + a.h, b.y + b.h) - top)};
}

// Where the image is not fully transparent, with a pixel round it, as texture coordinates.
SDL_FRect visibleArea(const Image& image) {
    // The limits start crossed over, so the first visible pixel sets all four, and `right` stays
    // at -1 when there is none.
    int left = image.width, right = -1, top = image.height, bottom = -1;
    const std::uint8_t* pixel = image.rgba.data();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x, pixel += kBytesPerPixel) {
            if (pixel[3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    const auto w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    // With columns 2 to 5 visible in a width of 10, the area starts at 0.1 and is 0.6 wide, which
    // is columns 1 to 6. It may reach past 0 or 1 when the picture is visible up to its edge.
    return {(left - 1) / w, (top - 1) / h, (right - left + 3) / w, (bottom - top + 3) / h};
}

// The box round the fan, grown by a pixel so that shapes meeting at an edge count as overlapping.
SDL_FRect boundsOf(std::span<const SDL_Vertex> vertices) {
    // Needs at least one vertex; `areaOf` has made sure of three.
    float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
    for (const SDL_Vertex& vertex : vertices.subspan(1)) {
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
        top = std::min(top, vertex.position.y);
        bottom = std::max(bottom, vertex.position.y);
    }
    return {left - 1, top - 1, right - left + 2, bottom - top + 2};
}

// The pixels of the fan that its texture's visible area may reach, when the texture lies flat on the fan; beyond
// them it is drawn fully transparent, which leaves every pixel as it was.
SDL_FRect reachOf(std::span<const SDL_Vertex> vertices, const SDL_FRect& visible, const SDL_FRect& fan) {
    // The first three vertices fix the map from texture to screen; the remaining ones are only
    // checked against it.
    const SDL_Vertex &a = vertices[0], &b = vertices[1], &c = vertices[2];
    const float du1 = b.tex_coord.x - a.tex_coord.x, dv1 = b.tex_coord.y - a.tex_coord.y;
    const float du2 = c.tex_coord.x - a.tex_coord.x, dv2 = c.tex_coord.y - a.tex_coord.y;
    const float det = du1 * dv2 - du2 * dv1;
    // The three texture coordinates lie on one line or in one point, so the map cannot be worked
    // out and the whole fan counts.
    if (std::abs(det) < 1e-9f) return fan;
    const auto place = [&](SDL_FPoint uv) {
        const float du = uv.x - a.tex_coord.x, dv = uv.y - a.tex_coord.y;
        // Solves for the shares of the edges a-b and a-c that lead to this texture coordinate; the
        // same shares of the edges on screen give the pixel.
        const float s = (du * dv2 - du2 * dv) / det, t = (du1 * dv - du * dv1) / det;
        return SDL_FPoint{a.position.x + s * (b.position.x - a.position.x) + t * (c.position.x - a.position.x),
                          a.position.y + s * (b.position.y - a.position.y) + t * (c.position.y - a.position.y)};
    };
    constexpr float kSlack = 0.5f;  // pixels
    for (const SDL_Vertex& vertex : vertices.subspan(3)) {
        const SDL_FPoint at = place(vertex.tex_coord);
        // A vertex away from where the map puts it means that the texture is bent over the fan, so
        // the visible area cannot be placed by this map.
        if (std::abs(at.x - vertex.position.x) > kSlack || std::abs(at.y - vertex.position.y) > kSlack) return fan;
    }
    // All four corners are needed, since the map may turn or skew the area.
    const SDL_FPoint corners[] = {place({visible.x, visible.y}), place({visible.x + visible.w, visible.y}),
                                  place({visible.x, visible.y + visible.h}),
                                  place({visible.x + visible.w, visible.y + visible.h})};
    SDL_FRect reach{corners[0].x, corners[0].y, 0, 0};
    for (const SDL_FPoint& corner : corners) reach = unite(reach, {corner.x, corner.y, 0, 0});
    // Take a fan of (0,0), (100,0), (100,50) with texture coordinates (0,0), (1,0), (1,1), and a
    // visible area from 0.25 to 0.75 both ways. The corners land at x 25 to 75 and y 12.5 to 37.5,
    // and the extra pixel makes that 24 to 76 and 11.5 to 38.5.
    return intersect(fan, {reach.x - 1, reach.y - 1, reach.w + 2, reach.h + 2});
}

}  // namespace

// Setting the premultiplied mode once shows whether the renderer supports it. The answer holds for
// the device's whole life, as uploaded pixels, vertex colours and blend modes must all agree on
// it.
Device::Device(SDL_Renderer* renderer)
    : m_renderer(renderer),
      m_premultiplies(SDL_SetRenderDrawBlendMode(renderer, blendMode(Blend::Normal, true)) == 0) {}

std::unique_ptr<Device> Device::openOffScreen() {
    // Keeps SDL from installing its own handlers for interrupt and termination signals; it has to
    // be set before SDL starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_Renderer* renderer = nullptr;
    if (SDL_VideoInit("offscreen") == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
        // Target textures are asked for because `capture` draws into one. Its size is the
        // caller's, so a window of one pixel is enough.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    }
    // Reached when the video driver, the window or the renderer could not be had: `renderer` is
    // null in each case.
    if (!renderer) {
        logLine("drawing in software: %s", SDL_GetError());
        renderer = SDL_CreateSoftwareRenderer(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
    }
    return std::make_unique<Device>(renderer);
}

std::shared_ptr<DeviceTexture> Device::upload(Image image) {
    if (m_premultiplies) premultiply(image.rgba);
    const SDL_FRect visible = visibleArea(image);

    const Stopwatch stopwatch(m_seconds);
    // The rim counts: a picture 254 pixels high still fits, one of 255 does not. Empty pictures
    // are kept off the pages, as they have no edge pixels to copy.
    const bool small = image.width > 0 && image.height > 0 && image.width + 2 * kRim <= kPageWidth &&
                       image.height + 2 * kRim <= kTallestOnPage;
    std::shared_ptr<DeviceTexture> texture = small ? onPage(image) : nullptr;
    // Also the way out for a small picture when no page could take it.
    if (!texture) texture = alone(image);
    if (!texture) return nullptr;
    texture->visible = visible;
    // Expired entries are cleared only when the list is about to grow, so the cost of the walk is
    // spread over many uploads.
    if (m_uploaded.size() == m_uploaded.capacity())
        std::erase_if(m_uploaded, [](const auto& t) { return t.expired(); });
    m_uploaded.push_back(texture);
    ++m_uploads;
    return texture;
}

std::shared_ptr<DeviceTexture> Device::alone(const Image& image) {
    SDL_Texture* handle =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!handle) return nullptr;
    SDL_UpdateTexture(handle, nullptr, image.rgba.data(), image.width * kBytesPerPixel);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return std::make_shared<DeviceTexture>(DeviceTexture{.handle = {handle, SDL_DestroyTexture}});
}

std::shared_ptr<DeviceTexture> Device::onPage(const Image& image) {
    const int width = image.width + 2 * kRim, height = image.height + 2 * kRim;
    // Pages whose pictures are all gone are let go before a place is sought, and before the
    // iterator below is taken, which erasing would invalidate.
    std::erase_if(m_pages, [](const auto& page) { return page->shelves.empty(); });
    std::optional<Slot> slot;
    // The first page with room takes the picture, and `slot` keeps the place its shelves gave.
    auto page = m_pages.begin();
    while (page != m_pages.end() && !(slot = (*page)->shelves.take(width, height))) ++page;
    if (!slot) {
        SDL_Texture* handle =
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageWidth, kPageHeight);
        if (!handle) return nullptr;
        SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
        m_pages.push_back(std::make_shared<Page>(Page{{handle, SDL_DestroyTexture}, {kPageWidth, kPageHeight}}));
        // Adding the page may have moved the vector, so the iterator is taken anew.
        page = m_pages.end() - 1;
        slot = (*page)->shelves.take(width, height);
        if (!slot) return nullptr;
    }
    const std::vector<std::uint8_t> rimmed = withRim(image);
    const SDL_Rect area{slot->x, slot->y, slot->width, slot->height};
    SDL_UpdateTexture((*page)->handle.get(), &area, rimmed.data(), width * kBytesPerPixel);

    // Runs when the last owner of the slot goes, and returns the place to the shelves. The weak
    // pointer keeps a slot from holding its page alive; once the page is gone, only the slot
    // itself is deleted.
    const auto giveBack = [owner = std::weak_ptr(*page)](const Slot* taken) {
        if (const auto held = owner.lock()) held->shelves.give(*taken);
        delete taken;
    };
    const auto pageWidth = static_cast<float>(kPageWidth), pageHeight = static_cast<float>(kPageHeight);
    // The place leaves out the rim: for a slot at x 100 and a picture 62 wide it starts at
    // 101/2048 and is 62/2048 wide. Filtering at the edge then reads the rim and not the
    // neighbouring picture.
    return std::make_shared<DeviceTexture>(
        DeviceTexture{.handle = (*page)->handle,
                      .place = {(slot->x + kRim) / pageWidth, (slot->y + kRim) / pageHeight, image.width / pageWidth,
                                image.height / pageHeight},
                      .slot = std::shared_ptr<const Slot>(new Slot(*slot), giveBack)});
}

void Device::dropTextures() {
    // Pending batches hold plain texture handles, so they must be drawn before those textures go.
    flush();
    for (const auto& uploaded : std::exchange(m_uploaded, {})) {
        // Others may still own the `DeviceTexture`, so its handle is released from inside. Pages
        // own their handles as well and are therefore cleared below.
        if (const auto texture = uploaded.lock()) texture->handle.reset();
    }
    m_pages.clear();
}

Device::Batch* Device::batchFor(const std::shared_ptr<DeviceTexture>& texture, Blend blend, const SDL_FRect& fan) {
    SDL_Texture* const handle = texture ? texture->handle.get() : nullptr;
    // Walks back from the newest batch. Given a batch of texture 1 and then one of texture 2, a
    // new fan of texture 1 joins the first if it touches no fan of the second; otherwise it opens
    // a third.
    for (std::size_t i = m_pending, looked = 0; i > 0 && looked < kBatchesLookedBack; --i, ++looked) {
        Batch& batch = m_batches[i - 1];
        // Tested before the overlap, since a fan may cover others of its own batch: it is appended
        // after them and drawn after them.
        if (batch.handle == handle && batch.blend == blend) return &batch;
        // The box round the batch is a quick first test. The fans are then tried one by one,
        // because scattered fans leave gaps in that box.
        if (overlap(fan, batch.bounds) &&
            std::any_of(batch.fans.begin(), batch.fans.end(), [&](const SDL_FRect& f) { return overlap(fan, f); }))
            break;
    }
    // Batches past `m_pending` are left from earlier flushes and reused with the memory of their
    // vectors, so the list grows only when none is left.
    if (m_pending == m_batches.size()) m_batches.emplace_back();
    Batch& batch = m_batches[m_pending++];
    batch.handle = handle;
    batch.blend = blend;
    // A reused batch still has its old bounds, which must be replaced and not extended.
    batch.bounds = fan;
    return &batch;
}

SDL_FRect Device::areaOf(const DeviceTexture* texture, std::span<const SDL_Vertex> vertices) {
    // Guards the helpers below, which read the first vertices unchecked. The empty area makes
    // `addFan` skip the fan.
    if (vertices.size() < 3) return {};
    return texture ? reachOf(vertices, texture->visible, boundsOf(vertices)) : boundsOf(vertices);
}

void Device::addFan(const std::shared_ptr<DeviceTexture>& texture, std::span<const SDL_Vertex> vertices,
                    const SDL_FRect& fan, Color color, Blend blend) {
    // The area must cover every pixel the vertices can change, as that from `areaOf` does: it
    // clips nothing, but decides which batches the fan may be drawn ahead of.
    if (vertices.size() < 3 || fan.w <= 0 || fan.h <= 0) return;
    Batch& batch = *batchFor(texture, blend, fan);
    // Owning the picture until the flush keeps the batch's plain handle valid, even if the caller
    // drops the texture meanwhile. Only repeats in a row are left out.
    if (texture && (batch.pictures.empty() || batch.pictures.back() != texture)) batch.pictures.push_back(texture);
    batch.fans.push_back(fan);
    batch.bounds = unite(batch.bounds, fan);
    // When the renderer does not premultiply, the factor is `kOpaque`, which leaves the colours as
    // they are.
    const int alpha = m_premultiplies ? color.a : kOpaque;
    const SDL_Color shade{times(color.r, alpha), times(color.g, alpha), times(color.b, alpha), color.a};
    const int first = static_cast<int>(batch.vertices.size());
    // Callers give coordinates from 0 to 1 within the picture; these are scaled into its place on
    // the page.
    const SDL_FRect place = texture ? texture->place : SDL_FRect{0, 0, 1, 1};
    for (const SDL_Vertex& vertex : vertices) {
        batch.vertices.push_back(
            {vertex.position, shade, {place.x + vertex.tex_coord.x * place.w, place.y + vertex.tex_coord.y * place.h}});
    }
    // Five vertices from index 10 on give the triangles 10-11-12, 10-12-13 and 10-13-14.
    for (int last = first + 2; last < static_cast<int>(batch.vertices.size()); ++last) {
        batch.indices.insert(batch.indices.end(), {first, last - 1, last});
    }
}

void Device::flush() {
    const std::span pending = std::span(m_batches).first(m_pending);
    if (!pending.empty()) {
        const Stopwatch stopwatch(m_seconds);
        for (const Batch& batch : pending) {
            SDL_Texture* handle = batch.handle;
            const SDL_BlendMode mode = blendMode(batch.blend, m_premultiplies);
            // Set for each batch, since one page can serve batches of both blend modes. Shapes
            // without a texture take the renderer's own mode.
            handle ? SDL_SetTextureBlendMode(handle, mode) : SDL_SetRenderDrawBlendMode(m_renderer, mode);
            SDL_RenderGeometry(m_renderer, handle, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                               batch.indices.data(), static_cast<int>(batch.indices.size()));
        }
    }
    for (Batch& batch : pending) {
        // Only after the drawing may the pictures be let go, as this can destroy their textures.
        // Clearing keeps the memory for the next batches.
        batch.pictures.clear();
        batch.vertices.clear();
        batch.indices.clear();
        batch.fans.clear();
    }
    m_batchesSent += m_pending;
    m_pending = 0;
}

void Device::clip(const SDL_Rect* area) {
    // The clip applies when triangles are sent, so shapes added earlier must go out under the old
    // one.
    flush();
    SDL_RenderSetClipRect(m_renderer, area);
}

void Device::clear(Color color) {
    flush();
    // Started after the flush, which times itself; otherwise that time would count twice.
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
    // What is pending belongs to the current target and must reach it before the switch.
    flush();
    SDL_Texture* target =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    // Without a target the result is an empty image, and `paint` is not called.
    if (!target) return {};
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    SDL_SetRenderTarget(m_renderer, target);
    paint();
    // Sends what `paint` left pending while the new target is still set; otherwise it would miss
    // the image and land on the previous target.
    flush();

    Image image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * kBytesPerPixel)};
    {
        // Covers only reading back and cleaning up, since drawing inside `paint` is timed by the
        // calls it makes.
        const Stopwatch stopwatch(m_seconds);
        SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width * kBytesPerPixel);
        // Only after the pixels are read, as reading takes them from the current target. Restoring
        // the previous one, whatever it was, lets a capture run inside another.
        SDL_SetRenderTarget(m_renderer, previous);
        SDL_DestroyTexture(target);
    }
    // Colours in the target are multiplied by their alpha, while an `Image` holds them plain, as
    // `upload` expects.
    unpremultiply(image.rgba);
    return image;
}

}  // namespace engine

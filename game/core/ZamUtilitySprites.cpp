/*
 * Turns image and property-list file names into sprites, textures, batches, particles and
 * animations. A name first goes through the path helper for its kind of file, and the full path
 * then goes to the engine's loader or cache. The sprite makers build on each other: a texture is
 * loaded, a cZamSprite is put on it, then position and anchor are set. A texture that could not be
 * loaded comes out of these makers as a null sprite, so callers must check. Frame loops and
 * strokes work on sprites that already have their texture.
 */
#include "engine/Particles.h"
#include "engine/ProgressBar.h"
#include "engine/RenderTexture.h"
#include "game/core/ZamMath.h"
#include "game/core/ZamUtility.h"
#include "game/core/cZamSprite.h"

#include <cmath>

namespace {

constexpr float kSlowFrameSeconds = 0.8f;
constexpr int kStrokeStepDegrees = 15;

// Keeps a failed texture load from becoming a sprite without a picture.
cZamSprite* spriteOn(Texture* texture) { return texture ? make<cZamSprite>(texture) : nullptr; }

}  // namespace

bool ZamUtility::initSpriteWithFile(Sprite* sprite, const std::string& file) {
    return sprite->initWithFile(getImageFileFullPath(file));
}

bool ZamUtility::initSpriteWithFileDown(Sprite* sprite, const std::string& file) {
    return sprite->initWithFile(getImageFileFullPathDown(file));
}

bool ZamUtility::initSpriteWithFileJpg(Sprite* sprite, const std::string& file) {
    return sprite->initWithFile(getImageFileFullPathJpg(file));
}

cZamSprite* ZamUtility::initZamSprite(const std::string& file, const std::string& directory) {
    // Directory and file are joined without a separator, so a directory has to end with its own
    // slash: "Shop/" and "bed.png" give "Shop/bed.png".
    return spriteOn(initTexture(file, directory));
}

cZamSprite* ZamUtility::initZamSpriteJpg(const std::string& file, const std::string& directory) {
    return spriteOn(initTextureJpg(directory + file));
}

cZamSprite* ZamUtility::makeZamSprite(const std::string& file, const std::string& directory, Point position,
                                      Point anchor) {
    cZamSprite* sprite = initZamSprite(file, directory);
    if (!sprite) return nullptr;
    sprite->setPosition(position);
    sprite->setAnchorPoint(anchor);
    return sprite;
}

Sprite* ZamUtility::initSprite(const std::string& file, const std::string& directory) {
    // The object is still a cZamSprite; just the returned pointer type is the base class.
    return initZamSprite(file, directory);
}

Sprite* ZamUtility::makeSprite(const std::string& file, const std::string& directory, Point position, Point anchor) {
    return makeZamSprite(file, directory, position, anchor);
}

ProgressBar* ZamUtility::progressWithFile(const std::string& file) {
    return ProgressBar::fromFile(getImageFileFullPath(file));
}

Texture* ZamUtility::initTexture(const std::string& file, const std::string& directory) {
    return textureCache().load(getImageFileFullPath(directory + file));
}

Texture* ZamUtility::initTextureJpg(const std::string& file) {
    return textureCache().load(getImageFileFullPathJpg(file));
}

void ZamUtility::initTextureAsync(const std::string& file, Object* target, std::function<void(Texture*)> loaded) {
    // The target is held weakly, so a pending load does not keep it alive. If it is gone when the
    // texture arrives, the callback is dropped; otherwise the strong reference holds it until the
    // callback returns.
    textureCache().loadAsync(getImageFileFullPath(file),
                             [target = Weak<Object>(target), loaded = std::move(loaded)](Texture* texture) {
                                 if (const Ref<Object> alive = target.get()) loaded(texture);
                             });
}

SpriteBatch* ZamUtility::batchNodeWithFile(const std::string& file) {
    const std::string name = getImageFileFullPath(file);
    logLine("%s start %s", __func__, name);
    SpriteBatch* batch = SpriteBatch::fromFile(name);
    logLine("%s end", __func__);
    return batch;
}

void ZamUtility::addSpriteFrames(const std::string& file) { spriteFrameCache().addSheet(getPlistFileFullPath(file)); }

Particles* ZamUtility::particleWithFile(const std::string& file) {
    // Particle descriptions are looked up on the property-list path, not on the image path.
    return Particles::fromFile(getPlistFileFullPath(file));
}

std::optional<Image> ZamUtility::initWithImageFile(const std::string& file) {
    return Image::load(getImageFileFullPath(file));
}

// Cuts the strip's texture into count frames and repeats them without end: 8 frames of 0.1 seconds
// take 0.8 seconds a round. A null strip, a count below 1 or an empty grid leaves everything as it
// was.
void ZamUtility::loopFrames(Sprite* strip, int count, float secondsPerFrame) {
    if (!strip || count < 1) return;
    const auto frames = SpriteFrame::grid(strip->getTexture(), count);
    if (frames.empty()) return;
    // Set before any animation runs, so with a frame time of zero or less the strip rests on its
    // first frame.
    strip->setDisplayFrame(frames.front());
    if (secondsPerFrame > 0) strip->runAction(act::forever(act::animate(frames, secondsPerFrame, true)));
}

cZamSprite* ZamUtility::initZamSpriteAni(const std::string& file, Point position, int count) {
    cZamSprite* sprite = makeZamSprite(file, {}, position, kAnchorBottomLeft);
    // The sprite may be null here; loopFrames accepts that, and the null goes on to the caller.
    loopFrames(sprite, count, kSlowFrameSeconds);
    return sprite;
}

// Draws the sprite's shape in one colour many times around a circle of radius size, so the copies
// form an outline. The result is not attached to any parent, and it copies the sprite's position
// once, so the sprite must be placed beforehand.
RenderTexture* ZamUtility::createStroke(Sprite* sprite, int size, Color colour, int opacity) {
    if (!sprite || !sprite->getTexture()) return nullptr;
    const Size picture = sprite->getTexture()->getContentSize();
    const Point anchor = sprite->getAnchorPoint();
    const Point base{size + picture.width * anchor.x, size + picture.height * anchor.y};

    // A stand-in is drawn, so the sprite itself needs nothing put back.
    const auto stamp = makeRef<Sprite>(sprite->getTexture(), sprite->getTextureRect());
    stamp->setAnchorPoint(anchor);
    stamp->setFlipX(sprite->isFlipX());
    stamp->setColor(colour);
    stamp->setOpacity(opacity);
    stamp->setBlend(Blend::Additive);

    // Fractions are cut off to give the texture whole-number sides: 100.5 becomes 100.
    auto* stroke = make<RenderTexture>(Size(std::trunc(picture.width), std::trunc(picture.height)));
    stroke->render([&] {
        const ZamMath* math = ZamMath::sharedMath();
        // Steps of 15 degrees put 24 copies around 360 degrees. A smaller step gives a smoother
        // edge but costs one more draw for each added copy.
        for (int degrees = 0; degrees < ZamMath::kFullCircle; degrees += kStrokeStepDegrees) {
            stamp->setPosition(base + Point(math->getSin(degrees), math->getCos(degrees)) * size);
            stamp->visit();
        }
    });
    stroke->setPosition(sprite->getPosition() + picture.center());
    return stroke;
}

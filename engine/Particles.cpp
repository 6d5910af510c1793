/*
 * Turns a property list into an emitter that spawns, moves and draws short-lived sprites. The list
 * is read once into a constant recipe; each update then spawns what is due, moves and ages the
 * particles, and drops the expired ones before the next draw. Spawning ends when the duration runs
 * out or emission is stopped, while particles already out live on. An emitter set to remove itself
 * leaves its parent once the last of them is gone.
 */
#include "engine/Particles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "engine/Clock.h"
#include "engine/PropertyList.h"
#include "engine/Renderer.h"

namespace engine {
namespace {

constexpr float kMostParticles = 2000;
constexpr float kShortestLifespan = 0.01f;

// A value and how far it may stray to either side.
struct Spread {
    float middle;
    float variance;

    Spread(const PropertyList& list, const std::string& key, float fallback = 0)
        : middle(list.number(key, fallback)), variance(list.number(key + "Variance")) {}
    // With middle 10 and variance 2, a unit of 0.25 gives 10 + 2 * (-0.5) = 9.
    float draw() const { return middle + variance * (2 * Random::unit() - 1); }
};

using Channels = std::array<float, 4>;

Channels channelsOf(const PropertyList& list, const std::string& key) {
    return {list.number(key + "Red", 1), list.number(key + "Green", 1), list.number(key + "Blue", 1),
            list.number(key + "Alpha", 1)};
}

Color blend(const Channels& from, const Channels& to, float t) {
    const auto channel = [&](int i) {
        // Clamped before the cast: a list may hold any number, and a float beyond the byte's range
        // has no defined conversion.
        return static_cast<std::uint8_t>(std::clamp(std::lerp(from[i], to[i], t), 0.0f, 1.0f) * kOpaque);
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace

// Constant once built. The duration is copied out of it, so setDuration changes one emitter alone.
struct Particles::Recipe {
    Ref<Texture> texture;
    float maxParticles;
    float duration;
    Point gravity;
    Blend blend;
    Channels startColor, finishColor;
    Spread lifespan, angle, speed, startSize, finishSize, x, y;
};

// The duration is read through the member, since the parameter has been moved from by then.
Particles::Particles(std::shared_ptr<const Recipe> recipe)
    : m_recipe(std::move(recipe)), m_duration(m_recipe->duration) {
    scheduleUpdate();
}

Particles* Particles::fromFile(const std::string& plistName) {
    const auto loaded = PropertyList::load(plistName);
    if (!loaded) return nullptr;
    const PropertyList& list = *loaded;
    // Only the file name counts: for art/fire.plist, a picture given as images/spark.png is loaded
    // as art/spark.png.
    const auto picture = std::filesystem::path(list["textureFileName"].text).filename();
    Texture* texture = textureCache().load(std::filesystem::path(plistName).replace_filename(picture));
    if (!texture) return nullptr;
    // Without maxParticles the limit is 0 and nothing spawns; without a finish size, the start
    // size's middle stands in.
    return make<Particles>(std::make_shared<Recipe>(Recipe{
        .texture = texture,
        .maxParticles = std::min(list.number("maxParticles"), kMostParticles),
        .duration = list.number("duration", -1),
        .gravity = {list.number("gravityx"), list.number("gravityy")},
        .blend = list.number("additive") != 0 ? Blend::Additive : Blend::Normal,
        .startColor = channelsOf(list, "startColor"),
        .finishColor = channelsOf(list, "finishColor"),
        .lifespan = {list, "particleLifespan", 1},
        .angle = {list, "angle"},
        .speed = {list, "speed"},
        .startSize = {list, "startParticleSize"},
        .finishSize = {list, "finishParticleSize", list.number("startParticleSize")},
        .x = {list, "sourcePositionx"},
        .y = {list, "sourcePositiony"},
    }));
}

void Particles::resetSystem() {
    m_particles.clear();
    m_age = m_due = 0;
    m_emitting = true;
}

void Particles::emit(float elapsed) {
    const Recipe& recipe = *m_recipe;
    // At 100 particles and a lifespan of 2 seconds, 50 fall due per second: a step of 0.01 s adds
    // 0.5, and the fraction carries over until it makes a whole particle. The floor on the
    // lifespan keeps the divisor above zero.
    m_due = std::min(m_due + elapsed * recipe.maxParticles / std::max(recipe.lifespan.middle, kShortestLifespan),
                     kMostParticles);
    for (; m_due >= 1 && particleCount() < recipe.maxParticles; --m_due) {
        const Point heading = Transform().rotate(recipe.angle.draw()).apply(Point{1, 0});
        m_particles.push_back({{recipe.x.draw(), recipe.y.draw()},
                               heading * recipe.speed.draw(),
                               0,
                               recipe.lifespan.draw(),
                               recipe.startSize.draw(),
                               recipe.finishSize.draw()});
    }
    m_age += elapsed;
    if (m_duration >= 0 && m_age >= m_duration) m_emitting = false;
}

void Particles::update(float elapsed) {
    if (m_emitting) emit(elapsed);
    for (Particle& particle : m_particles) {
        particle.age += elapsed;
        particle.velocity += m_recipe->gravity * elapsed;
        particle.position += particle.velocity * elapsed;
    }
    // Also takes out particles that drew a lifespan of zero or less, by which draw would otherwise
    // divide.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    // Comes last, so that no member is touched after the emitter has left its parent.
    if (m_autoRemove && !m_emitting && m_particles.empty()) removeFromParent();
}

void Particles::draw() {
    const Recipe& recipe = *m_recipe;
    for (const Particle& particle : m_particles) {
        const float t = particle.age / particle.lifespan;
        const float side = std::lerp(particle.startSize, particle.endSize, t);
        const Size size{side, side};
        renderer().drawQuad(recipe.texture, {{}, recipe.texture->getContentSize()},
                            {particle.position - size.center(), size}, blend(recipe.startColor, recipe.finishColor, t),
                            recipe.blend);
    }
}

}  // namespace engine

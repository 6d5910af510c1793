// A particle emitter described by a property list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

// The list's keys: textureFileName (beside the list), maxParticles, duration (-1: endless), gravityx, gravityy,
// additive, startColorRed/Green/Blue/Alpha and finishColor... (0 to 1); and, each with an optional ...Variance,
// particleLifespan, angle, speed, startParticleSize, finishParticleSize, sourcePositionx, sourcePositiony.
class Particles : public Node {
public:
    struct Recipe;

    explicit Particles(std::shared_ptr<const Recipe> recipe);
    // Autoreleased; null when the list or its picture is missing.
    static Particles* fromFile(const std::string& plistName);

    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }
    void setDuration(float seconds) { m_duration = seconds; }
    void stopSystem() { m_emitting = false; }
    void resetSystem();
    int particleCount() const { return static_cast<int>(m_particles.size()); }

    void update(float elapsed) override;
    void draw() override;

private:
    struct Particle {
        Point position;
        Point velocity;
        float age;
        float lifespan;
        float startSize;
        float endSize;
    };

    void emit(float elapsed);

    std::shared_ptr<const Recipe> m_recipe;
    std::vector<Particle> m_particles;
    float m_duration;
    float m_age = 0;
    float m_due = 0;
    bool m_emitting = true;
    bool m_autoRemove = false;
};

}  // namespace engine

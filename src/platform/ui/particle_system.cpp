/*
 * Throws bursts of sprites and keeps them moving until their time runs out. Play appends to the
 * list of particles, so bursts can overlap; each frame moves, ages and drops them, and drawing
 * reads what is left. Positions are canvas units from the rectangle's centre, so particles in
 * flight go along when it moves.
 */
#include "platform/ui/particle_system.h"

#include <glm/trigonometric.hpp>

#include "platform/core/clock.h"
#include "platform/core/random.h"

namespace Platform::UI {
namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kFastestSpin = 400;

float Draw(glm::vec2 range) {
    return Random::Between(range.x, range.y);
}

template <class T>
const T& Draw(const std::vector<T>& choices) {
    return choices.at(Random::Index(choices.size()));
}

}  // namespace

void ParticleSystem::Play() {
    if (!IsEnabled()) return;
    for (int i = 0; i < _settings.count; ++i) {
        // Counted from straight up, which is why sine gives x and cosine y: a fan of 90 reaches 45
        // degrees to either side.
        const float heading = glm::radians(_settings.fanDegrees * Random::Between(-0.5f, 0.5f));
        _particles.push_back({.sprite = Draw(_settings.sprites),
                              .color = Draw(_settings.colors),
                              .size = std::round(Draw(_settings.size)),
                              .velocity = glm::vec2(std::sin(heading), std::cos(heading)) * Draw(_settings.speed),
                              .spin = Random::Between(-kFastestSpin, kFastestSpin),
                              .timeLeft = Draw(_settings.lifetime)});
    }
}

void ParticleSystem::OnFrame() {
    const float step = Clock::DeltaTime();
    for (Particle& particle : _particles) {
        particle.velocity.y -= _settings.gravity * step;
        // The exponential makes drag independent of the frame rate: two half steps slow a particle
        // by as much as one whole step.
        particle.velocity *= std::exp(-_settings.drag * step);
        particle.position += particle.velocity * step;
        particle.timeLeft -= step;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.timeLeft <= 0; });
    // Asked after the expired ones are dropped, so the requests end with the last particle.
    if (!_particles.empty()) Clock::WakeNextFrame();
}

void ParticleSystem::OnDraw(Picture& picture) {
    const Placement& placement = RectTransform::Of(Owner()).OnScreen();
    for (const Particle& particle : _particles) {
        const int pixels = std::lround(particle.size * placement.pixelsPerUnit);
        // Full until the last half second, then falling evenly: 0.25 seconds left gives half.
        const float alpha = placement.alpha * std::min(particle.timeLeft / kFadeTime, 1.f);
        const glm::vec2 centre = placement.box.Centre() + particle.position * placement.pixelsPerUnit;
        // The angle follows from the time left, so none is stored, and it runs to zero as the
        // particle ends.
        picture.Add({.content = Artwork{particle.sprite, pixels, pixels},
                     .box = Box::Around(centre, glm::vec2(pixels)),
                     .tint = WithAlpha(particle.color, alpha),
                     .rotation = particle.spin * particle.timeLeft,
                     .clip = placement.clip,
                     .depth = placement.depth});
    }
}

}  // namespace Platform::UI

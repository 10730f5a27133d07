// A burst of confetti from the middle of a rectangle: thrown upward in a fan, slowed by the air, pulled down, faded
// out.
#pragma once

#include <vector>

#include "platform/ui/rect_transform.h"

namespace Platform::UI {

// Lengths are canvas units. Each pair is a range to draw from.
struct ParticleSettings {
    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    int count = 0;
    float fanDegrees = 360;
    glm::vec2 speed{0};
    glm::vec2 lifetime{1};
    glm::vec2 size{10};
    float gravity = 0;
    float drag = 0;
};

class ParticleSystem final : public Component {
public:
    explicit ParticleSystem(ParticleSettings settings) : _settings(std::move(settings)) {}

    void Play();
    bool IsPlaying() const { return !_particles.empty(); }

private:
    struct Particle {
        Sprite sprite;
        Color color;
        float size;
        glm::vec2 velocity;
        float spin;  // degrees a second
        float timeLeft;
        glm::vec2 position{0};
    };

    void OnFrame() override;
    void OnDisable() override { _particles.clear(); }
    void OnDraw(Picture& picture) override;

    ParticleSettings _settings;
    std::vector<Particle> _particles;
};

}  // namespace Platform::UI

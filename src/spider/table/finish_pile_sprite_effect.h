// The burst of a suit's sign over a finished pile when a run lands there. It plays by itself and then goes.
#pragma once

#include "cardgame/ui/kit.h"
#include "platform/scene/sprite_renderer.h"

namespace Solitaire::Spider {

class FinishPileSpriteEffect final : public Component {
public:
    static FinishPileSpriteEffect& Build(Object& root);

    void PlayAnimation(int suit, glm::vec3 atPosition, glm::vec3 startScale);

private:
    Handle<Platform::SpriteRenderer> _spriteRenderer;
};

}  // namespace Solitaire::Spider

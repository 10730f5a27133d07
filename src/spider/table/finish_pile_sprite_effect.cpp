// Scaffolding: replaced by the real effect.
#include "spider/table/finish_pile_sprite_effect.h"

namespace Solitaire::Spider {

FinishPileSpriteEffect& FinishPileSpriteEffect::Build(Object&) {
    throw std::logic_error("not built yet");
}
void FinishPileSpriteEffect::PlayAnimation(int, glm::vec3, glm::vec3) {
    throw std::logic_error("not built yet");
}

}  // namespace Solitaire::Spider

// The parts of a game's scene that are not interface.
#pragma once

#include "cardgame/board/camera_auto_size.h"
#include "cardgame/board/card_renderer.h"

namespace Solitaire {

struct Board {
    CameraAutoSize& cameraAutoSize;
    SpriteRenderer& background;
};

// The camera, the current background, and the readers of touches and of the back key.
Board BuildBoard();

// A lone sprite: a pile's outline, a highlight.
Template<SpriteRenderer> SpriteTemplate(std::string name, Sprite sprite);

}  // namespace Solitaire

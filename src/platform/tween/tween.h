// Tweens and sequences, all in one include. A lone tween starts by itself, a sequence when it is played:
//
//     Tween::Fade(cover, 0, 0.15f)->OnComplete({this, &Card::HideCover});
//
//     auto flip = Tween::Sequence();
//     flip->Append(Tween::ScaleX(card, 0, 0.1f)).AppendCallback(showFace).Append(Tween::ScaleX(card, 1, 0.1f)).Play();
//
// Either takes its first step when the player next runs, so there is time to set it up. Main thread only.
#pragma once

#include "platform/tween/animation.h"
#include "platform/tween/motions.h"
#include "platform/tween/player.h"
#include "platform/tween/sequence.h"

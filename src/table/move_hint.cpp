/*
 * Shows a suggested move by laying copies of the cards over the resting run and moving their
 * common parent, so that one tween carries them all. The struct holds references to the scene's
 * sequence and copies, which is why const methods can change both and a later call finds what an
 * earlier one left.
 */
#include "table/move_hint.h"

namespace Solitaire::Table {

namespace {

constexpr float kGhostZ = -100;
constexpr float kRestBefore = 0.5f;
constexpr float kGlideTime = 0.5f;
constexpr float kRestAfter = 1;

}  // namespace

Object& MoveHint::CreateGhostRoot() {
    Object& root = Object::Create("HintCards");
    const glm::vec3 position = root.Position();
    root.SetPosition({position.x, position.y, kGhostZ});
    return root;
}

void StopLoop(Tween::SequencePtr& sequence) {
    if (sequence) sequence->Kill(true);
    sequence = nullptr;
}

void MoveHint::Play(const TableCards& cards, const CardCollection& run, glm::vec3 target, float cardScale,
                    const ThemeManager& themes, Color highlight) const {
    // The old loop moves the same root, so it has to end before the copies are laid out anew.
    StopLoop(sequence);

    while (std::ssize(ghosts) < run.Count()) {
        CardRenderer& ghost = ghostTemplate.Instantiate(&ghostRoot);
        ghost.SetReveal(true);
        ghost.ShowHighLight(true, highlight);
        ghosts.emplace_back(&ghost);
    }
    // After a run of five, a run of two needs only two copies; the other three must not stay in
    // view.
    for (const Handle<CardRenderer>& ghost : ghosts) ghost->Owner().SetActive(false);
    for (int k = 0; k < run.Count(); ++k) {
        CardRenderer& ghost = *ghosts[k];
        ghost.SetBaseScale(cardScale);
        ghost.UpdateSprites(themes.GetCardSprites(run.CardAt(k)));
        ghost.Owner().SetActive(true);
        ghost.Owner().localPosition = cards.RestingPlace(run[k]);
    }

    // The first card's way serves the whole run, which therefore must not be empty.
    const glm::vec3 offset = target - cards.RestingPlace(run[0]);
    Object& root = ghostRoot;
    // Puts the root back over the run, wherever an earlier hint left it, and keeps its depth.
    const auto rewind = [&root] { root.SetPosition({0, 0, root.Position().z}); };
    sequence = Tween::Sequence();
    sequence->AppendCallback({&root, rewind})
        .AppendInterval(kRestBefore)
        .Append(Tween::Move(root, {offset.x, offset.y, 0}, kGlideTime)->SetEase(Tween::Ease::InOutSine).SetRelative())
        .AppendInterval(kRestAfter)
        .SetLoops(Tween::kEndless);
    sequence->Play();
}

void MoveHint::Stop() const {
    StopLoop(sequence);
    for (const Handle<CardRenderer>& ghost : ghosts) ghost->Owner().SetActive(false);
}

}  // namespace Solitaire::Table

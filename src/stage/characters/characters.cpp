/*
 * Keeps each performer's slot in step with the objects it stands for. A new look waits in
 * `incoming` until `FinishSwap` hands it to `Take`, which destroys the old figure. An exit first
 * finishes such a swap, so that just one figure is left to remove.
 */
#include "stage/characters/characters.h"

#include <algorithm>
#include <iterator>

#include "engine/graphics/graphic.h"

namespace orchard {

void Figure::Destroy() const {
  orchard::Destroy(face);
  orchard::Destroy(body);
}

Wait Figure::UntilDecoded() const {
  std::vector<TexturePtr> pictures = body ? PicturesIn(*body) : std::vector<TexturePtr>();
  if (face) std::ranges::move(PicturesIn(*face), std::back_inserter(pictures));
  return orchard::UntilDecoded(std::move(pictures));
}

void Performer::Take(const Figure& next) {
  figure.Destroy();
  figure = next;
  leaving = false;
  // Measured before any shake moves the new body's base.
  if (const Object* base = figure ? figure.body->Find("base") : nullptr) baseRest = base->position;
}

void Performer::FinishSwap() {
  if (!incoming) return;
  if (figure) {
    // A move may have shifted the old body since the last blend.
    incoming.body->position = figure.body->position;
    incoming.body->rotation = figure.body->rotation;
  }
  incoming.Alpha() = 1;
  // `incoming` is emptied in the same step, so a second call finds nothing to do.
  Take(std::exchange(incoming, {}));
}

Figure Performer::BeginExit() {
  FinishSwap();
  leaving = true;
  return figure;
}

void Characters::InitCharaStateDic(int index, bool force) {
  if (force || cast.initCharaStateMode) performers[index].look = {};
}

void Characters::DestroySamePositionChara(int charaNo, int checkPosX) {
  if (!cast.samePositionCharaDeleteMode || IsWindowFace(charaNo)) return;
  for (int i = 0; i < std::ssize(performers); ++i) {
    Performer& other = performers[i];
    // The comparison of arrivals also skips the character itself, whose number equals its own.
    if (!other.figure || other.arrival >= performers[charaNo].arrival || other.x != checkPosX || IsWindowFace(i))
      continue;
    other.BeginExit().Destroy();
    InitCharaStateDic(i, false);
  }
}

void Characters::DiscardPreloads() {
  for (Performer& performer : performers) {
    for (auto* list : {&performer.preloadedBodies, &performer.preloadedFaces}) {
      for (const Preloaded& unused : *list) Destroy(unused.object);
      list->clear();
    }
  }
}

}  // namespace orchard

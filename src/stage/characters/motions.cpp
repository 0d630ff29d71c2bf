/*
 * Runs entries, exits, changes of look, moves and shakes as routines that share the performer's
 * slot and may overlap. They therefore look at the slot again after each wait: `arrival` tells one
 * entry from the next, `moves` one move from the next, and the flags say what an older entry must
 * leave alone. References to a performer are held across frames, so the `performers` vector must
 * not be resized meanwhile.
 */
#include "stage/characters/motions.h"

#include "core/play/play_controls.h"
#include "stage/timing.h"

namespace orchard {
namespace {

// An entry under way. A later tag may move the character, change its look or send it off meanwhile.
struct Entry {
  Performer* performer;
  int arrival;
  Passage passage;

  // A new entry of the same character raises `arrival`, which makes this one stop without touching
  // the newcomer.
  bool Abandoned() const { return !performer->figure || performer->leaving || performer->arrival != arrival; }
  bool Hurried() const { return PlayControls::Hurried() || performer->entryCutShort; }
  void Place(Vec2 position) const {
    // Once a move has begun, the position belongs to it and the entry only goes on fading.
    if (!performer->moveOverride) performer->figure.body->position = Truncated(position);
  }
  float& Alpha() const { return performer->figure.Alpha(); }
  void Brighten() const { Alpha() = std::min(Alpha() + 1 / passage.frames, 1.0f); }
  void Arrive() const {
    // Reached after a hurried end as well, so it sets the final state in full.
    if (Abandoned()) return;
    Place(passage.place);
    Alpha() = 1;
  }
};

Routine<> SlideIn(Entry entry) {
  Vec2 position = entry.performer->figure.body->position;
  while (!entry.Abandoned() && !entry.Hurried()) {
    // The sum is kept apart from the body's truncated position, which would lose the fractions of
    // each step.
    position.x += entry.passage.slide / entry.passage.frames;
    entry.Place(position);
    entry.Brighten();
    if (entry.Alpha() >= 1) break;
    co_await NextFrame();
  }
}

Routine<> RiseIn(Entry entry) {
  for (const Leg& leg : *entry.passage.legs) {
    if (entry.Abandoned()) co_return;
    const Vec2 from = entry.performer->figure.body->position;
    EasedPath path(from, {from.x, leg.y}, leg.frames);
    // The count includes both ends, so a leg of 0 frames still takes one step, and it does so
    // without waiting.
    for (int count = 0; count <= leg.frames; ++count) {
      if (entry.Abandoned() || entry.Hurried()) co_return;
      entry.Place(path.Next());
      entry.Brighten();
      if (leg.frames > 0) co_await NextFrame();
    }
  }
}

// One frame's worth of an exit's fade; false once there is nothing more to see.
bool Dim(const Figure& figure, const Passage& exit) {
  if (!figure) return false;
  // The clamp at 0 lets the last step end the fade exactly; when the reader hurries, one step is
  // enough.
  figure.Alpha() = PlayControls::Hurried() ? 0 : std::max(figure.Alpha() - 1 / exit.frames, 0.0f);
  return figure.Alpha() > 0;
}

Routine<> SlideOut(Figure figure, Passage exit) {
  Vec2 position = figure.body->position;
  while (Dim(figure, exit)) {
    position.x += exit.slide / exit.frames;
    figure.body->position = Truncated(position);
    co_await NextFrame();
  }
  co_await NextFrame();
}

Routine<> SinkOut(Figure figure, Passage exit) {
  for (const Leg& leg : *exit.legs) {
    if (!figure) co_return;
    const Vec2 from = figure.body->position;
    EasedPath path(from, {from.x, leg.y}, leg.frames);
    // A hold adds its length and one more step: 18 frames with a hold of 9 count from 0 to 28. The
    // body keeps dimming meanwhile.
    const float frames = leg.frames + (leg.hold > 0 ? leg.hold + 1 : 0);
    for (int count = 0; count <= frames; ++count) {
      if (!Dim(figure, exit)) co_return;
      figure.body->position = path.Next();
      co_await NextFrame();
    }
  }
}

Expression Overlaid(Expression kept, Expression given) {
  // A negative number means "not given": {3, 1} overlaid with {-1, 2} becomes {3, 2}.
  return {given.face >= 0 ? given.face : kept.face, given.cheek >= 0 ? given.cheek : kept.cheek};
}

// Lets the new look stand where the old one does, and shows `share` of it.
void Blend(const Figure& old, const Figure& next, float share) {
  next.body->position = old.body->position;
  next.body->rotation = old.body->rotation;
  next.Alpha() = share;
  old.Alpha() = 1 - share;
}

}  // namespace

Routine<> BustUpShow(Handle<Characters> characters, int i, Passage entry, Layering layering, Expression expression) {
  Performer& performer = characters->performers[i];
  performer.FinishSwap();
  const Figure figure = BustUpShowCreateObjectFunc(*characters, i, expression);
  // A figure that replaces another keeps its place among the siblings, unless the layering changes
  // it below.
  if (figure && performer.figure) figure.body->SetSiblingIndex(performer.figure.body->SiblingIndex());
  performer.Take(figure);
  if (!figure) co_return;
  // A fresh number, by which running entries and moves of the former figure see that they are
  // over.
  performer.arrival = ++characters->arrivals;
  performer.moveOverride = performer.entryCutShort = false;
  // The body starts one slide short of its place: for x 100 and a slide of 15 at 85, for -15 at
  // 115.
  figure.body->position = Truncated(entry.place - Vec2{entry.slide, 0});
  SetBustUpLayer(*figure.body, layering);

  const Entry underWay{&performer, performer.arrival, entry};
  co_await NextFrame();
  // The fade waits for the pictures, or part of it would pass with nothing to see.
  co_await figure.UntilDecoded();
  if (underWay.Abandoned()) co_return;
  // Done only now, so that the earlier character stays until the new one can be drawn.
  characters->DestroySamePositionChara(i, static_cast<int>(entry.place.x));
  co_await (entry.legs ? RiseIn(underWay) : SlideIn(underWay));
  underWay.Arrive();
}

Routine<> BustUpHide(Handle<Characters> characters, int i, Passage exit, Layering layering) {
  // The exit works on its own copy of the handles, so it never touches a figure that enters later.
  const Figure figure = characters->performers[i].BeginExit();
  if (!figure) co_return;
  SetBustUpLayer(*figure.body, layering);
  co_await (exit.legs ? SinkOut(figure, exit) : SlideOut(figure, exit));
  figure.Destroy();
}

Routine<> BustUpChange(Handle<Characters> characters, int i, std::optional<float> fadeFrames, Layering layering,
                       Expression expression) {
  Performer& performer = characters->performers[i];
  performer.FinishSwap();
  const Figure old = performer.figure;
  const Figure next = BustUpShowCreateObjectFunc(*characters, i, expression);
  if (!next) co_return;
  // Whatever the tag leaves open is carried over from the old face.
  SetExpression(next.face, Overlaid(ExpressionOf(old.face), expression));
  RefreshFace(next.face);
  next.body->position = old.body->position;
  // Directly above the old body, unless the tag fixes a place.
  next.body->SetSiblingIndex(layering.absolute.value_or(old.body->SiblingIndex() + 1));
  performer.incoming = next;
  // An entry still running now jumps to its end instead of fading against the blend.
  performer.entryCutShort = true;

  // False as soon as another change, entry or exit has finished this swap or either figure is
  // gone.
  const auto running = [&] { return old && next && performer.incoming.body == next.body; };
  if (fadeFrames) {
    co_await NextFrame();
    co_await next.UntilDecoded();
    // Four frames give shares of 0, 0.25, 0.5 and 0.75; the full share follows after the loop,
    // which also serves a cut.
    for (float k = 0; running() && k < *fadeFrames && !PlayControls::Hurried(); ++k) {
      Blend(old, next, k / *fadeFrames);
      co_await NextFrame();
    }
  }
  if (running()) Blend(old, next, 1);
  co_await NextFrame();
  if (running()) performer.FinishSwap();
}

Routine<> BustUpMove(Handle<Characters> characters, int i, Vec2 target, int frames, bool eased) {
  Performer& performer = characters->performers[i];
  performer.moveOverride = true;
  // Raising the count ends any earlier move of this character at its next check.
  const int move = ++performer.moves;
  const auto running = [&, arrival = performer.arrival] {
    return performer.figure && performer.arrival == arrival && performer.moves == move;
  };
  const Vec2 start = performer.figure.body->position;
  const auto length = static_cast<float>(frames);
  EasedPath path(start, target, length);
  // Counting from 1 makes the last step reach the target. With 0 frames the loop is skipped, and
  // with it the division.
  for (int count = 1; count <= frames && running() && !PlayControls::Hurried(); ++count) {
    performer.figure.body->position =
        eased ? path.Next() : Truncated(Lerp(start, target, static_cast<float>(count) / length));
    co_await NextFrame();
  }
  if (running()) performer.figure.body->position = target;
}

Routine<> BustUpAction(Handle<Characters> characters, int i, int amplitude, int frames) {
  const Performer& performer = characters->performers[i];
  const auto displace = [&](Vec2 offset) {
    // Looked up anew each time, because a change of look replaces the body. Offsets start from the
    // rest position and so do not add up.
    Object* base = performer.figure ? performer.figure.body->Find("base") : nullptr;
    if (base) base->position = performer.baseRest + offset;
  };
  for (int count = 0; count < frames && performer.figure && !PlayControls::Hurried(); ++count) {
    displace(Jitter(amplitude));
    co_await NextFrame();
  }
  displace({});
}

Routine<> FadeOutAll(Handle<Characters> characters, float frames) {
  std::vector<Figure> leaving;
  for (Performer& performer : characters->performers) {
    if (const Figure figure = performer.BeginExit()) leaving.push_back(figure);
    // The slots are freed at once, so new entries can begin while the old figures fade from the
    // local list.
    performer.figure = {};
  }
  co_await NextFrame();
  // A curtain that clears the stage meanwhile makes every picture transparent, and then there is nothing to watch.
  const auto seen = [&tints = characters->imageMaterial->colors] {
    return !(tints.contains("_Color") && tints.at("_Color").a <= 0);
  };
  const bool ruled = PlayControls::universal;
  for (float count = 0; !ruled && seen() && count < frames && !PlayControls::Hurried(); ++count) {
    for (const Figure& figure : leaving) {
      // The minimum keeps a half-faded figure from brightening: at 0.5 it stays there until the
      // common fade falls below that.
      if (figure) figure.Alpha() = std::min(figure.Alpha(), 1 - count / frames);
    }
    co_await NextFrame();
  }
  for (const Figure& figure : leaving) figure.Destroy();
  characters->windowface.clear();
  co_await Frames(2);
}

}  // namespace orchard

/*
 * Plays one script line on one character. The line is read into a `Tag`, its look and place are
 * recorded on the performer, and then a figure that is present is animated or rebuilt, while an
 * absent one enters. An exit in the same line comes last. Shakes and moves are started and run on
 * beside the script; entries, changes of look and exits are awaited.
 */
#include "stage/characters/character_tag.h"

#include "engine/base/strings.h"
#include "stage/characters/motions.h"
#include "stage/script/character_words.h"
#include "stage/script/tag_line.h"
#include "stage/script/tag_values.h"
#include "stage/timing.h"

namespace orchard {
namespace {

constexpr float kSlideDistance = 15;
constexpr int kLookFadeMilliseconds = 166;
constexpr float kRiseFadeMilliseconds = 300;
constexpr std::pair<std::string_view, int> kShakes[] = {{"ガクガク", 3}, {"ガクガク大", 5}};

// The tables below are indexed by `Pace`, and their times are milliseconds.

struct RiseEntry {
  std::string_view word;
  float start, overshoot;  // relative to where the character stands
  float toOvershoot[3], toPlace[3];
};
// At a place with y 20 the first row goes from -80 to 25 and back to 20, in column 0 over 500 and
// then 200 milliseconds.
constexpr RiseEntry kRiseEntries[] = {
    {"立ち上がり", -100, 5, {500, 300, 1000}, {200, 100, 300}},
    {"しゃがみ", 100, -5, {1000, 500, 1500}, {500, 500, 500}},
};

struct RiseExit {
  std::string_view word;
  float first, second;  // heights on the stage
  float toFirst[3], hold[3], toSecond[3];
};
constexpr RiseExit kRiseExits[] = {
    {"立ち上がり消", -5, 50, {300, 100, 300}, {300, 150, 300}, {1000, 350, 1500}},
    {"しゃがみ消", -100, 0, {1000, 300, 1500}, {}, {}},
};

struct Tag {
  std::string line;
  int index = 0;
  Expression expression;
  Layering layering;
  std::optional<int> x, y;

  // An unreadable number counts as 0 here.
  std::optional<float> Number(std::string_view attribute) const {
    const auto value = Attribute(line, attribute);
    return value ? std::optional(ParseFloat(*value).value_or(0)) : std::nullopt;
  }
  int WholeFrames(int otherwise) const { return Number(" time") ? WholeFramesIn(*Number(" time")) : otherwise; }
};

// Absent when the line names nobody from the cast or when `Accept` turns its values down. The
// values must be read before `Accept` is asked, so it stays at the end.
std::optional<Tag> ReadTag(const Cast& cast, const std::string& line) {
  const std::vector<int> tagged = cast.TaggedIn(line);
  if (tagged.empty()) return std::nullopt;
  TagValues values(line);
  const Face face = cast.CheckFace(line);
  Tag tag{.line = line,
          .index = tagged.front(),
          .expression = {face.face, face.cheek},
          .layering = {HasWord(line, "front"), HasWord(line, "back"), values.Whole(" absolute")},
          .x = values.Whole(" xpos"),
          .y = values.Whole(" ypos")};
  // A position found here replaces the x from "xpos".
  if (const auto x = CheckAndGetBustPosition(line)) tag.x = x;
  return values.Accept() ? std::optional(tag) : std::nullopt;
}

// A time of zero or less becomes one frame, because the motions divide by this count.
float FadeFrames(float milliseconds) { return milliseconds > 0 ? FramesIn(milliseconds) : 1; }

float SlideTime(Pace pace) { return static_cast<float>(SlideMilliseconds(pace)); }

// The words are tested separately, so one line can yield several entries, which `Enter` plays one
// after another. Without any entry word the list is empty and nobody appears.
std::vector<Passage> EntriesOf(const Tag& tag, Vec2 place) {
  std::vector<Passage> entries;
  const float time = tag.Number(" time=").value_or(SlideTime(Pace::kNormal));
  if (HasWord(tag.line, "顔") || HasWord(tag.line, "出")) entries.push_back({place, 0, FadeFrames(time)});
  for (const auto& [word, slide] : {std::pair{"出右", kSlideDistance}, std::pair{"出左", -kSlideDistance}}) {
    const auto pace = PaceOf(tag.line, word);
    // The tag's own time counts only at the normal pace here; the other paces bring their own.
    if (pace) entries.push_back({place, slide, FadeFrames(*pace == Pace::kNormal ? time : SlideTime(*pace))});
  }

  std::optional<Legs> legs;
  for (const RiseEntry& rise : kRiseEntries) {
    const auto pace = PaceOf(tag.line, rise.word);
    if (!pace) continue;
    const int column = static_cast<int>(*pace);
    // The first leg has no frames: it only sets the starting height, and the other two do the
    // travelling.
    legs = {{{place.y + rise.start},
             {place.y + rise.overshoot, FramesIn(rise.toOvershoot[column])},
             {place.y, FramesIn(rise.toPlace[column])}}};
  }
  // The fade has a fixed length of its own, so the body can be fully visible long before the last
  // leg ends.
  if (legs) entries.push_back({place, 0, FramesIn(kRiseFadeMilliseconds), legs});
  return entries;
}

// A later match replaces an earlier one. Unlike in `EntriesOf`, a time in the tag wins at every
// pace.
std::optional<Passage> FadingExitOf(const Tag& tag) {
  std::optional<Passage> exit;
  const auto choose = [&](float slide, Pace pace) {
    exit = {.slide = slide, .frames = FadeFrames(tag.Number(" time=").value_or(SlideTime(pace)))};
  };
  if (HasWord(tag.line, "消")) choose(0, Pace::kNormal);
  if (const auto pace = PaceOf(tag.line, "消右")) choose(kSlideDistance, *pace);
  if (const auto pace = PaceOf(tag.line, "消左")) choose(-kSlideDistance, *pace);
  return exit;
}

std::optional<Passage> RisingExitOf(const Tag& tag) {
  std::optional<Passage> exit;
  for (const RiseExit& rise : kRiseExits) {
    const auto pace = PaceOf(tag.line, rise.word);
    if (!pace) continue;
    const int column = static_cast<int>(*pace);
    const Legs legs{{{rise.first, FramesIn(rise.toFirst[column]), FramesIn(rise.hold[column])},
                     {rise.second, FramesIn(rise.toSecond[column])}}};
    // The fade is spread over both legs and the hold, in column 0 of the first row 300 + 300 +
    // 1000 milliseconds. `SinkOut` takes more steps than that, so the body has vanished before the
    // third leg, which is left at zero, has its turn.
    exit = {.frames = legs[0].frames + legs[0].hold + legs[1].frames, .legs = legs};
  }
  return exit;
}

// Expression, shakes and moves: what a tag does to somebody who is there already, and does not wait for.
void Animate(Characters& characters, const Tag& tag) {
  const Performer& performer = characters.performers[tag.index];
  SetExpression(performer.figure.face, tag.expression);
  // During a change of look both figures are visible, so the new one must get the expression too.
  SetExpression(performer.incoming.face, tag.expression);
  for (const auto& [word, amplitude] : kShakes) {
    if (!HasWord(tag.line, word)) continue;
    characters.Start(BustUpAction(characters, tag.index, amplitude, tag.WholeFrames(kOpenEndedFrames)));
  }
  if (tag.x || tag.y) {
    const bool eased = std::trunc(tag.Number(" accel").value_or(0)) == kEasedAccel;
    // `PlayCharacterTag` has already recorded the new coordinates, so a tag that gives only one of
    // them keeps the other. Without a time the move has 0 frames and is a jump.
    characters.Start(BustUpMove(characters, tag.index, ToPoint(performer.x, performer.y), tag.WholeFrames(0), eased));
  }
}

float LookFadeFrames(const Tag& tag) {
  const auto time = Attribute(tag.line, " time=");
  // A missing time means the default, whereas an unreadable one counts as 0.
  return CrossFadeFramesIn(time ? ParseInt(*time).value_or(0) : kLookFadeMilliseconds);
}

Routine<> Enter(Handle<Characters> characters, Tag tag) {
  Performer& performer = characters->performers[tag.index];
  Vec2 place = ToPoint(performer.x, performer.y);
  // In this mode a coordinate missing from the tag is 0 for this entry instead of the remembered
  // one.
  if (characters->cast.initDefaultPositionMode) place = ToPoint(tag.x.value_or(0), tag.y.value_or(0));
  if (HasWord(tag.line, "顔")) {
    performer.x = performer.y = 0;
    place = {};
    // This has to be set before the entry runs, since `DestroySamePositionChara` spares whoever is
    // the window's face.
    characters->windowface = Cast::ObjectName(tag.index);
  }
  for (const Passage& entry : EntriesOf(tag, place)) {
    co_await BustUpShow(characters, tag.index, entry, tag.layering, tag.expression);
  }
}

Routine<> Exit(Handle<Characters> characters, Tag tag) {
  const Performer& performer = characters->performers[tag.index];
  // A fading exit goes before a rising one when the line holds both.
  if (const auto exit = FadingExitOf(tag); exit && performer.figure) {
    if (characters->IsWindowFace(tag.index)) characters->windowface.clear();
    co_await BustUpHide(characters, tag.index, *exit, tag.layering);
    // Somebody may have been called back while the exit ran. The look is forgotten only if the
    // slot is still empty, or the newcomer would lose theirs.
    if (!performer.figure) characters->InitCharaStateDic(tag.index, false);
  } else if (const auto rise = RisingExitOf(tag)) {
    co_await BustUpHide(characters, tag.index, *rise, tag.layering);
  }
}

}  // namespace

Routine<> PlayCharacterTag(Handle<Characters> characters, std::string line, bool fadeLooks) {
  if (const auto tag = ReadTag(characters->cast, line)) {
    Performer& performer = characters->performers[tag->index];
    // Somebody who is called back while leaving enters anew; the exit would otherwise take them away.
    if (performer.leaving && HasEntryWord(line)) performer.figure.Destroy();

    // `LookAfter` reads the old look before the exchange replaces it; `before` then tells whether
    // the body differs.
    const Look before = std::exchange(performer.look, characters->cast.LookAfter(tag->index, performer.look, line));
    // Recorded even when nobody is on stage, so that a later entry starts from here.
    performer.x = tag->x.value_or(performer.x);
    performer.y = tag->y.value_or(performer.y);
    if (performer.figure) {
      Animate(*characters, *tag);
      // A figure that is about to go is not rebuilt, but its new look stays recorded.
      if (!performer.look.SameBody(before) && !HasExitWord(line) && !performer.leaving) {
        const auto frames = fadeLooks ? std::optional(LookFadeFrames(*tag)) : std::nullopt;
        co_await BustUpChange(characters, tag->index, frames, tag->layering, tag->expression);
      }
    } else {
      co_await Enter(characters, *tag);
    }
    co_await Exit(characters, *tag);
  }
  // One frame passes even for a line that could not be read.
  co_await NextFrame();
}

}  // namespace orchard

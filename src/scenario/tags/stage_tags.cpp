/*
 * Turns the picture tags into calls on the stage. BeginTransition captures the old picture and
 * sets play.begintrans; while that is set, character tags start their changes without waiting, and
 * EndTransition clears it, starts the deferred routines and reveals the result. Waiting time
 * travels between tags in play.wait, which a later character tag uses up.
 */
#include "scenario/tags/stage_tags.h"

#include <algorithm>

#include "assets/files/file_search.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "stage/script/character_words.h"
#include "stage/script/tag_line.h"

namespace orchard::tag {
namespace {

// One hour. The limit also keeps the sum of two such times, 7,200,000 at most, well inside an int.
constexpr int kLongestTime = 3'600'000;

int Milliseconds(const std::string& line, std::string_view search) {
  // A missing or negative time becomes 0.
  return std::clamp(NumberAttribute(line, search).value_or(0), 0, kLongestTime);
}

// How long a character takes to slide in or out; 0 when it does not slide.
int SlideTime(const std::string& line) {
  if (!HasSlideWord(line)) return 0;
  // The slow word is tested first, so it wins when a line holds both.
  return SlideMilliseconds(Contains(line, "遅") ? Pace::kSlow : Contains(line, "速") ? Pace::kFast : Pace::kNormal);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the player outlives its tags.
Routine<> RevealByRule(TagPlayer& play, std::string rule, int time) {
  // A missing or unusable name is only logged; the transition still runs, with an empty rule, and
  // the steps after it are not lost.
  if (!FileSearch::IsSafeName(rule)) {
    log::Warning("the transition needs the name of a rule picture");
    rule.clear();
  }
  // Both objects are active only while the transition runs and are switched off again once it has
  // been awaited.
  play.stage->transition->Owner().SetActive(true);
  play.stage->alphaTransition->SetActive(true);
  co_await play.stage->transition->StartTransition(rule, kClear, time);
  play.stage->transition->Owner().SetActive(false);
  play.stage->alphaTransition->SetActive(false);
}

}  // namespace

Routine<> EyeCatch(TagPlayer& play, std::string) {
  // This is no coroutine, so the window is hidden as soon as the tag is called, before the
  // returned routine is awaited.
  play.messagescript->HideUnlessCentred();
  return play.stage->AiCatch();
}

Routine<> CacheClear(TagPlayer& play, std::string) { return play.stage->CacheClear(); }

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the player outlives its tags.
Routine<> BeginTransition(TagPlayer& play, std::string) {
  // The object is active just for the capture. The flag goes up only afterwards, so the tags that
  // follow change the stage with the old picture already taken.
  play.stage->transition->Owner().SetActive(true);
  co_await play.stage->transition->SetPrevRenderTexture();
  play.stage->transition->Owner().SetActive(false);
  play.begintrans = true;
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the player outlives its tags.
Routine<> EndTransition(TagPlayer& play, std::string line) {
  const int time = Milliseconds(line, " time");
  // Cleared before the deferred routines start, so they no longer run under an open transition.
  play.begintrans = false;
  if (Contains(line, " time")) play.stage->beginEndTransTime = time;
  // Stays set while the deferred routines are started and the rule picture is played, and is
  // cleared again on every path.
  PlayControls::universal = Contains(line, " universal");
  play.StartDeferredRoutines();
  if (PlayControls::universal && time != 0) co_await RevealByRule(play, Attribute(line, " rule").value_or(""), time);
  PlayControls::universal = false;
  // The pause counts from the end of the transition: a wait of 500 with a time of 1000 leaves 1500
  // in play.wait.
  if (Contains(line, " wait")) play.wait = Milliseconds(line, " wait") + time;
}

void Environment(TagPlayer& play, const std::string& line) {
  // The words do not exclude each other; a line with two of them starts two shakes.
  for (const char* shake : {"ガクガク", "ガクガク大", "カメラガクガク"}) {
    if (HasWord(line, shake)) play.stage->Start(play.stage->EnvAction(line, shake));
  }
  if (Contains(line, " カメラ移動")) play.stage->Start(play.stage->EnvAction(line, "カメラ移動"));
}

Routine<> Curtain(TagPlayer& play, std::string line) { return play.AwaitOnStage(play.stage->AllImageDelete(line)); }

Routine<> AllCharacters(TagPlayer& play, std::string line) {
  return play.AwaitOnStage(play.stage->CharaImageDelete(line));
}

Routine<> Still(TagPlayer& play, std::string line) { return play.AwaitOnStage(play.stage->EVFunc(line)); }

// Effect layers and cut-ins are started and reading goes on, whereas stills, scenery and the
// curtain are awaited.
void EffectLayer(TagPlayer& play, const std::string& line) { play.StartOnStage(play.stage->EFFunc(line)); }

void CutIn(TagPlayer& play, const std::string& line) { play.StartOnStage(play.stage->CutInFunc(line)); }

Routine<> Scenery(TagPlayer& play, std::string line) { return play.AwaitOnStage(play.stage->BGFunc(line)); }

Routine<> Icon(TagPlayer& play, std::string line) { return play.stage->IconFunc(line); }

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the player outlives its tags.
Routine<> CharacterTags(TagPlayer& play, std::string line) {
  // The characters are looked up once, so rewriting the line in the loop does not change who is
  // visited.
  for (const int index : play.stage->cast.TaggedIn(line)) {
    line = WithShowWord(line, index);
    play.StartOnStage(play.stage->CharaFunc(line));
    // Inside a transition all the characters change without pauses, and play.wait is kept for
    // later.
    if (play.begintrans) continue;
    const int slide = SlideTime(line);
    // A slide's own time replaces the pending wait, which is cleared either way. With 500 pending
    // and two characters that do not slide, the first waits 500 and the second 0.
    co_await PlayControls::Wait(slide > 0 ? slide : play.wait);
    play.wait = 0;
    co_await NextFrame();
    // Read from the line for each character, so this pause, unlike play.wait, repeats.
    co_await PlayControls::Wait(Milliseconds(line, " wait"));
    co_await NextFrame();
  }
}

}  // namespace orchard::tag

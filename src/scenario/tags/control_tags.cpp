/*
 * Carries out the tags that steer the play, in two halves. The Note functions only record into the
 * story or the reading state, while those that take a TagPlayer change PlayControls, the message
 * window and the waits. The halves meet in TextMode, which ignores its own line and applies the
 * style NoteTextMode recorded, so the note has to come first.
 */
#include "scenario/tags/control_tags.h"

#include <cmath>

#include "engine/base/html_color.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "scenario/controls/deferred_action.h"
#include "scenario/date/date_cut_in.h"
#include "stage/script/tag_line.h"

namespace orchard::tag {
namespace {

std::optional<Color> ColorAttribute(const std::string& line, std::string_view search) {
  return ParseHtmlColor(Attribute(line, search).value_or(""));
}

// Waits frame by frame for a key, and also ends when skip or forced auto is on, so an automatic
// play does not get stuck here.
Routine<> AwaitKey() {
  PlayControls::enterbreak = false;  // under the lock nothing could end this wait
  // Input is switched on for the wait, and the earlier setting is kept for afterwards.
  const bool couldInput = std::exchange(PlayControls::caninput, true);
  while (!PlayControls::enterkey && !PlayControls::skip && !PlayControls::forceauto) {
    DeferredAction::SkipEndAfterFunction();
    co_await NextFrame();
  }
  // Uses up the key press, so that the same press is not taken again by the next reader of
  // enterkey.
  PlayControls::enterkey = false;
  // Puts the earlier setting back, except under skip: if input was off and skip is on, it stays
  // on.
  PlayControls::caninput = couldInput || PlayControls::skip;
}

}  // namespace

void NoteRoute(StoryVariables& story, const std::string& line) {
  int& route = story.scenarioRoot;
  route = NumberAttribute(line, " value").value_or(route);
}

void NoteAutoOn(ReadingState& state, const std::string&) { state.forceauto = true; }

void NoteAutoOff(ReadingState& state, const std::string&) { state.forceauto = false; }

void NoteTextMode(ReadingState& state, const std::string& line) {
  const auto mode = NumberAttribute(line, "[textmode");
  // A missing number equals neither 0 nor 1, so such a tag, or one with 2, keeps the current
  // style.
  if (mode == 0 || mode == 1) state.textType = mode == 1 ? TextType::kCenter : TextType::kNormal;
}

void NoteFont(ReadingState& state, const std::string& line) {
  // Each attribute is optional and replaces only its own value, so a tag with just a size keeps
  // spacing and colours.
  TextSetup& next = state.next;
  next.fontsize = NumberAttribute(line, " size=").value_or(next.fontsize);
  const auto spacing = ParseFloat(Attribute(line, " linespacing=").value_or(""));
  // Infinity and NaN are numbers to a float parser but no usable spacing, so they are dropped.
  if (spacing && std::isfinite(*spacing)) next.lineSpacing = *spacing;
  next.textColor = ColorAttribute(line, " color=").value_or(next.textColor);
  if (const auto outline = ColorAttribute(line, " outlinecolor=")) next.textOutlineColor = outline;
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the player outlives its tags.
Routine<> DateCutIn(TagPlayer& play, std::string line) {
  // All three words must be there or the story's date stays untouched. A word without a readable
  // number counts as 0.
  if (!Contains(line, " month") || !Contains(line, " day") || !Contains(line, " times")) {
    co_return log::Warning("a date needs month, day and times");
  }
  StoryVariables& story = StoryVariables::current;
  story.date_month = NumberAttribute(line, " month").value_or(0);
  story.date_day = NumberAttribute(line, " day").value_or(0);
  story.date_time = NumberAttribute(line, " times").value_or(0);
  co_await ShowDateCutIn(play.DateCutIn);
}

void MessageOff(TagPlayer& play, const std::string&) { play.messagescript->HideUnlessCentred(); }

void MessageOn(TagPlayer& play, const std::string&) { play.messagescript->ShowUnlessCentred(); }

void AutoOn(TagPlayer& play, const std::string&) {
  PlayControls::forceauto = true;
  PlayControls::StopSkip();
  play.autoskipscript->AutoSkipShow();
}

void AutoOff(TagPlayer& play, const std::string&) {
  PlayControls::forceauto = false;
  play.autoskipscript->AutoSkipHide();
}

void EnterLock(TagPlayer&, const std::string&) { PlayControls::enterbreak = true; }

void EnterUnlock(TagPlayer&, const std::string&) { PlayControls::enterbreak = false; }

void TextMode(TagPlayer& play, const std::string&) {
  PlayControls::textType = play.state.textType;
  if (PlayControls::textType == TextType::kCenter) play.messagescript->MessageHide();
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the player outlives its tags.
Routine<> Pause(TagPlayer& play, std::string line) {
  if (Contains(line, " time")) {
    // Without a readable number the wait already pending in the player is used.
    play.wait = NumberAttribute(line, " time").value_or(play.wait);
    // Outside a transition, a time of 500 is waited here and play.wait drops to 0, so it is not
    // waited twice. Between the begin and end of a transition nothing waits, and the 500 stays in
    // play.wait for a later tag.
    if (!play.begintrans) {
      co_await PlayControls::Wait(std::exchange(play.wait, 0));
      play.stage->beginEndTransTime = -1;
      co_await NextFrame();
    }
  }
  // Independent of the time: a line with both waits out the time first, then asks for the key.
  if (HasWord(line, "keyinput")) co_await AwaitKey();
}

}  // namespace orchard::tag

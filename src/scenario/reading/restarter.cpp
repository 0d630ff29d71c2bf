/*
 * Starts the play and moves it to another place: quick load, select jump and rewind. Each move
 * asks the player first, then restores the story variables, and ends in `LoadScene`, which stops
 * the interpreter, clears the stage and reads on from a bookmark. A bookmark comes from the back
 * log or the quick slot, or is made by fast-forwarding a script to a line.
 */
#include "scenario/reading/restarter.h"

#include <algorithm>
#include <tuple>

#include "assets/audio/audio_manager.h"
#include "core/play/play_request.h"
#include "core/play/read_flags.h"
#include "core/player_names.h"
#include "engine/base/strings.h"
#include "scenario/back_log/entry_words.h"
#include "scenario/controls/questions.h"
#include "scenario/reading/fast_forward.h"
#include "scenario/script/script_source.h"
#include "ui/kit/sound.h"

namespace orchard {
namespace {

// A place in another server record's play would be reported as this one's.
bool BelongsToThisPlay(const Bookmark& place) { return place.line >= 0 && place.record == ScriptSource::Record().key; }

Bookmark FastForwardTo(const Script& script, int line) {
  return {.scenario = script.Name(),
          .line = line,
          .state = std::make_shared<ReadingState>(FastForward(script, line)),
          .choice = ReportedChoice()};
}

// From the top when the script lacks the label.
Bookmark FastForwardToLabel(const Script& script, std::optional<int> line, std::string_view label) {
  if (!line) log::Warning("{}: there is no label {}", script.Name(), label);
  // Reading begins on the line after the label.
  return FastForwardTo(script, line ? *line + 1 : 0);
}

void NoteInBackLog(std::string text) {
  PlayHistory::backlog.push_back({.text = std::move(text), .variables = StoryVariables::current});
}

}  // namespace

// A return from another screen goes before a replay label, and that before a line to skip to.
void Restarter::Begin() {
  Bookmark from{.scenario = ScriptSource::BeginOrResume()};
  // Taken out before the cases are told apart, so that a label is used up even when a return wins.
  const std::string label = std::exchange(PlayRequest::replayLabel, "");
  if (std::exchange(PlayRequest::advReturn, false)) {
    // Undoes the one that `Interrupt` added. This bookmark carries no state, unlike the two below.
    from.line = PlayRequest::advReturnLine - 1;
  } else if (!label.empty()) {
    const Script script = ScriptSource::Open(from.scenario);
    from = FastForwardToLabel(script, script.FindTrimmed(label), label);
  } else if (std::exchange(PlayRequest::skipToPointLineFlag, false)) {
    from = FastForwardTo(ScriptSource::Open(from.scenario), PlayRequest::skipToPointLine);
  }
  interpreter->ReadScript(std::move(from));
}

bool Restarter::CanQuickSave() const { return PlayRequest::isNormalPlay && interpreter->Here(); }

Routine<> Restarter::QuickSave() {
  if (!CanQuickSave()) co_return kit::PlaySound(kit::Sound::kError);
  // Filled before the question is asked, so the slot holds the place where the player asked to
  // save.
  const QuickSlot slot{interpreter->Here()->place, interpreter->Here()->variables, PlayerNames::playername};
  if (co_await AskOverPicture(question::quickSave)) PlayHistory::quick = slot;
}

bool Restarter::CanQuickLoad() {
  return PlayRequest::isNormalPlay && PlayHistory::quick && BelongsToThisPlay(PlayHistory::quick->place);
}

Routine<> Restarter::QuickLoad() {
  // In normal play a missing or foreign save is explained by a notice; in a replay only the error
  // sound is heard.
  if (PlayRequest::isNormalPlay && !CanQuickLoad()) {
    kit::PlaySound(kit::Sound::kError);
    co_await AskOverPicture(question::noQuickSave, true);
    co_return;
  }
  if (!CanQuickLoad()) co_return kit::PlaySound(kit::Sound::kError);
  if (!co_await AskOverPicture(question::quickLoad)) co_return;
  PlayerNames::playername = PlayHistory::quick->quickloadname;
  StoryVariables::current = PlayHistory::quick->variables;
  PlayHistory::InitBackLog();
  LoadScene(PlayHistory::quick->place);
}

bool Restarter::CanSelectJump() {
  const RegisteredJump& jump = StoryVariables::current.jump;
  // The flags are a comma-separated list and all must be set: "a,b" needs both a and b. An empty
  // list asks for nothing.
  const auto earned = [](const std::string& flag) { return ReadFlags::IsSet(ReadFlags::AlreadyRead_SelectJump, flag); };
  return PlayRequest::isNormalPlay && !jump.selJumpScenario.empty() &&
         (jump.selJumpFlag.empty() || std::ranges::all_of(Split(jump.selJumpFlag, ','), earned));
}

Routine<> Restarter::SelectJump() {
  if (!CanSelectJump()) co_return kit::PlaySound(kit::Sound::kError);
  StoryVariables& story = StoryVariables::current;
  // A copy, because `Drop` is called on the story's own jump before the scenario and label are
  // used.
  const RegisteredJump jump = story.jump;
  if (!co_await AskOverPicture(question::selectJump)) co_return;
  story.date_month = jump.selJump_date_month;
  story.date_day = jump.selJump_date_day;
  story.date_time = jump.selJump_date_time;
  story.jump.Drop();
  NoteInBackLog(kJumpEntry);
  const Script script = ScriptSource::Open(jump.selJumpScenario);
  // A label without the leading star is not looked up, and the jump goes to the top of the script.
  const auto line = jump.selJumpLabel.starts_with('*') ? script.FindLabel(jump.selJumpLabel) : std::nullopt;
  LoadScene(FastForwardToLabel(script, line, jump.selJumpLabel));
}

bool Restarter::CanRewindTo(const BackLogEntry& entry) { return BelongsToThisPlay(entry.place); }

Routine<> Restarter::BackScene(int entry) {
  const bool possible = CanRewindTo(PlayHistory::backlog.at(entry));
  kit::PlaySound(possible ? kit::Sound::kOk : kit::Sound::kError);
  if (possible && co_await question::Ask(question::rewind)) LoadBackScene(entry);
}

// Cuts the log back to just before the target and plays on from there, with the variables as they
// stood at that entry. Nothing happens when no entry fits.
void Restarter::LoadBackScene(int entry) {
  std::deque<BackLogEntry>& log = PlayHistory::backlog;
  const Bookmark asked = log.at(entry).place;
  if (asked.block < 0) return;
  // Where the play read that script more than once, the first reading at or after the place asked for.
  const auto order = [](const Bookmark& place) { return std::tie(place.block, place.inMacros); };
  // The script may have been read under another record, so both record and scenario are compared.
  const auto sameScript = [&](const Bookmark& place) {
    return place.line >= 0 && place.record == asked.record && place.scenario == asked.scenario;
  };
  size_t index =
      std::ranges::find_if(
          log, [&](const BackLogEntry& e) { return sameScript(e.place) && order(e.place) >= order(asked); }) -
      log.begin();
  if (index == log.size()) return;
  // The choice is offered again, and noted again once taken.
  const Bookmark& found = log[index].place;
  // The first text after a choice can carry the choice's own place. If entry 7 is the choice and 8
  // that text, asking for 8 steps back to 7, and the cut then removes both.
  if (index > 0 && sameScript(log[index - 1].place) && log[index - 1].place.line == found.line &&
      log[index - 1].place.inMacros == found.inMacros) {
    --index;
  }
  // Copied before the cut, since `resize` destroys the entry that `found` refers to.
  const BackLogEntry target = log[index];
  log.resize(index);
  StoryVariables::current = target.variables;
  NoteInBackLog(kRewindEntry);
  LoadScene(target.place);
}

// Clears the choices and the message window out of the way while the question stands, and puts
// them back afterwards. A notice has no answer and gives false.
Routine<bool> Restarter::AskOverPicture(std::string question, bool notice) {
  TagPlayer& play = *interpreter->tags;
  const bool windowWasShown = MessageWindow::show;
  const bool choicesWereShown = play.choices->IsShown();
  play.choices->SetShown(false);
  play.messagescript->HideUnlessCentred();
  bool yes = false;
  if (notice) {
    co_await question::Tell(std::move(question));
  } else {
    kit::PlaySound(kit::Sound::kOk);
    yes = co_await question::Ask(std::move(question));
  }
  play.choices->SetShown(choicesWereShown);
  // While a choice is open the window stays hidden, as `OfferChoices` left it.
  if (windowWasShown && !PlayControls::select) play.messagescript->ShowUnlessCentred();
  co_return yes;
}

// Listeners hear of the restart before anything is torn down. Input stays disabled until the
// interpreter has prepared the new place and begins to read.
void Restarter::LoadScene(Bookmark place) {
  restarting.Emit();
  interpreter->Stop();
  PlayControls::inputDisable = true;
  ReportedChoice() = place.choice;
  AudioManager::Instance().StopAllAudio();
  // Has to come before `Start`, or it would end the new routine as well.
  StopRoutines();
  Start(ClearAndRead(std::move(place)));
}

Routine<> Restarter::ClearAndRead(Bookmark place) {
  co_await interpreter->tags->stage->AllImageDelete(kCurtainLine);
  // Stays set while the interpreter restores the bookmark; `Play` clears it just before the first
  // line is read.
  PlayControls::skipToPoint = true;
  interpreter->ReadScript(std::move(place));
}

}  // namespace orchard

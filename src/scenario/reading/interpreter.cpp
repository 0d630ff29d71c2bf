#include "scenario/reading/interpreter.h"

#include "core/input_pause.h"
#include "core/play/read_flags.h"
#include "core/play/reader_settings.h"
#include "engine/base/log_context.h"
#include "engine/base/strings.h"
#include "scenario/back_log/entry_words.h"
#include "scenario/reading/play_exits.h"
#include "scenario/script/script_source.h"
#include "scenario/tags/commands.h"
#include "scenario/tags/sound_tags.h"
#include "scenario/tags/tag_order.h"
#include "stage/script/tag_line.h"

namespace orchard {
namespace {

constexpr size_t kBackLogLength = 999;
constexpr int kReportedChoices = 3;
constexpr float kChosenSeconds = 1;

// Marks the entry, and ends skip if it is new to the player. True when it was marked before.
bool MarkRead(ReadFlags::Table& table, const std::string& key) {
  const bool readBefore = std::exchange(table[key], 1) == 1;
  if (!readBefore && !ReaderSettings::forceskip) PlayControls::skipend = true;
  return readBefore;
}

// Gathers the tag lines up to the next text or choice; false when it met one.
bool GatherTagLines(const Script& script, int position, MacroStack& macros, std::vector<std::string>& lines) {
  for (; position < script.LineCount(); ++position) {
    const Script::Line& line = script[position];
    if (line.kind == LineKind::kSpeaker || line.kind == LineKind::kText) return false;
    if (line.kind != LineKind::kTags) continue;
    if (Contains(line.text, "[select]") || Contains(line.text, "[mapselect]")) return false;
    if (const auto body = macros.Enter(TagName(line.text))) {
      if (!GatherTagLines(*body, 0, macros, lines)) return false;
      macros.Leave();
    }
    lines.push_back(line.text);
  }
  return true;
}

// The line directly above a text block, whose tags prepare that text.
bool StandsAboveBlock(const Script& script, int line) {
  if (line + 1 >= script.LineCount()) return false;
  const LineKind next = script[line + 1].kind;
  return next == LineKind::kSpeaker || (next == LineKind::kText && script[line].kind != LineKind::kSpeaker);
}

// The first line of the block whose text begins at `line`: its speaker, when it has one.
int BlockStart(const Script& script, int line) {
  return line > 0 && script[line - 1].kind == LineKind::kSpeaker ? line - 1 : line;
}

// The first "[seladd" line between the text before this block, in file order, and the block.
std::optional<int> ChoiceBefore(const Script& script, int blockStart) {
  std::optional<int> found;
  for (int line = blockStart - 1; line >= 0 && script[line].kind != LineKind::kText; --line) {
    if (script[line].kind == LineKind::kTags && Contains(script[line].text, "[seladd")) found = line;
  }
  return found;
}

}  // namespace

void Interpreter::OnCreate() {
  tags->runMacro = [this](std::string macro) { return RunMacro(std::move(macro)); };
  tags->offerChoices = [this] { return OfferChoices(); };
}

void Interpreter::OnDestroy() { log::context.clear(); }

void Interpreter::ReadScript(Bookmark from) { Start(Play(std::move(from))); }

void Interpreter::Stop() {
  StopRoutines();
  tags->Reset();
  tags->choices->Clear();
  presenter->Reset();
  macros_ = {};
  PlayControls::enterkey = PlayControls::enterbreak = PlayControls::caninput = false;
}

Routine<> Interpreter::Play(Bookmark from) {
  tags->state.forceauto = PlayControls::forceauto;
  PlayControls::inputDisable = true;
  for (bool begun = false;;) {
    script_ = ScriptSource::Open(from.scenario);
    tags->script = script_.Name();
    tags->loadline = std::clamp(from.line, 0, script_.LineCount());
    PlayControls::textType = tags->state.textType = TextType::kNormal;
    co_await tags->stage->CacheClear();
    // What the resumed picture lacks is logged at the line where the play begins.
    log::context = script_.Name() + ":" + std::to_string(tags->loadline + 1);
    if (from.state) co_await Resume(*from.state);
    resumeInMacros_.assign(from.inMacros.begin(), from.inMacros.end());
    co_await LookAhead(script_, tags->loadline);
    PlayControls::skipToPoint = false;
    if (!std::exchange(begun, true)) PlayControls::inputDisable = false;

    co_await MultiReadScript(script_, tags->loadline);
    if (!tags->nextFile) break;
    from = {.scenario = *std::exchange(tags->nextFile, std::nullopt)};
  }
  if (!std::exchange(tags->leftScreen, true)) EndPlay();
}

Routine<> Interpreter::Resume(ReadingState state) {
  tags->state = state;
  PlayControls::textType = state.textType;
  PlayControls::forceauto = state.forceauto;
  tags->autoskipscript->AutoSkipHide();
  tags->stage->Restore(state.stage.picture);
  // Before the lines that follow, which may start other music.
  co_await tag::ResumeSounds(*tags);
}

// Both callers await it at once, and the script and the count outlive it in their frames.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Routine<> Interpreter::MultiReadScript(const Script& script, int& position) {
  while (!tags->IsOver()) {
    if (!tags->target.empty()) {
      if (!SeekTarget(script, position)) co_return;
      co_await LookAhead(script, position);
      co_await NextFrame();  // so that a loop without a text leaves the controls alive
    }
    if (position >= script.LineCount()) co_return;
    const Script::Line& line = script[position++];
    log::context = script_.Name() + ":" + std::to_string(tags->loadline);
    if ((line.kind == LineKind::kCommand || line.kind == LineKind::kTags) && StandsAboveBlock(script, position - 1)) {
      eve_ = Eve{&script, position - 1, std::make_shared<ReadingState>(tags->state), StoryVariables::current};
    }
    if (line.kind == LineKind::kCommand) {
      RunCommands(line.text, ReadScriptMode::kNormal);
    } else if (line.kind == LineKind::kTags) {
      presenter->EmptyTexts();
      co_await PlayTags(*tags, line.text);
    } else if (line.kind == LineKind::kSpeaker) {
      tags->state.next.speaker = ReadSpeakerLine(line.text);
    } else if (line.kind == LineKind::kText) {
      if (macros_.IsEmpty()) loadblock = line.blocksBefore;
      co_await ShowText(WithPlayerNames(script.BlockText(position - 1)), EntryForText(script, position - 1));
      if (!PlayControls::skip) co_await LookAhead(script, position);
      co_await NextFrame();
    }
    if (macros_.IsEmpty()) resumeInMacros_.clear();
  }
}

Routine<> Interpreter::RunMacro(std::string macro) {
  const auto body = macros_.Enter(macro);
  if (!body) co_return;
  const int resumePoint = TakeResumePoint();
  // Coming back into the middle of a macro, the bookmark's state already holds what its first lines did.
  if (resumePoint == 0) PlayControls::textType = tags->state.textType = TextType::kNormal;
  int& position = tags->macroLines.emplace_back(resumePoint);
  co_await MultiReadScript(*body, position);
  tags->macroLines.pop_back();
  macros_.Leave();
}

int Interpreter::TakeResumePoint() {
  if (resumeInMacros_.empty()) return 0;
  const int lines = resumeInMacros_.front();
  resumeInMacros_.pop_front();
  return lines;
}

// A label that a macro lacks is left for its caller to seek.
bool Interpreter::SeekTarget(const Script& script, int& position) {
  if (tags->target.starts_with('*')) {
    const auto label = script.FindLabel(tags->target, position);
    if (!label && macros_.IsEmpty()) log::Warning("there is no label {}", std::exchange(tags->target, ""));
    if (!label) return false;
    position = *label + 1;
  }
  tags->target.clear();
  return true;
}

Routine<> Interpreter::LookAhead(const Script& script, int position) {
  std::vector<std::string> lines;
  MacroStack macros;
  GatherTagLines(script, position, macros, lines);
  return tags->stage->CharaPreLoad(std::move(lines));
}

Routine<> Interpreter::ShowText(std::string text, BackLogEntry entry) {
  const TextSetup setup = tags->state.next;
  here_ = std::move(entry);
  here_->text = text;
  here_->name = setup.speaker ? setup.speaker->shownName : "";
  here_->voice = setup.voicedata;
  PlayHistory::backlog.push_back(*here_);
  tags->state.next = {};

  PlayControls::talkobjname = tags->state.talkobjname;
  PlayControls::lipSync = !text.starts_with("（");
  co_await presenter->Begin(setup);
  const bool readBefore = MarkRead(ReadFlags::AlreadyRead, ReadFlags::ReadFlagKey(script_.Name(), loadblock));
  co_await presenter->Present(std::move(text), readBefore);
  if (PlayHistory::backlog.size() > kBackLogLength) PlayHistory::backlog.pop_front();
  co_await NextFrame();
  PlayControls::enterkey = false;
}

Routine<> Interpreter::OfferChoices() {
  ChoiceSet& choices = *tags->choices;
  // Nobody could choose under forced auto, which ignores keys and pad.
  PlayControls::forceauto = tags->state.forceauto = false;
  here_ = EntryAt(choices.FirstLine(), tags->choicesInMacros);
  lastChoice_ = here_;
  eve_.reset();
  tags->messagescript->HideUnlessCentred();
  const int no = co_await choices.Offer();

  const InputPause pause;
  const Choice choice = choices.Choices()[no];
  if (choice.trustno) AddTrust(*choice.trustno, choice.trustadd);
  MarkRead(ReadFlags::AlreadyRead_Select, std::to_string(ReadFlags::NumberOf(script_.Name())) + "_" + choice.target);
  here_->name = kChoiceEntryName;
  here_->text = choices.BackLogText(no);
  PlayHistory::backlog.push_back(*here_);
  co_await Seconds(kChosenSeconds);

  choices.Clear();
  PlayControls::enterkey = false;
  if (no < kReportedChoices) ReportedChoice() = no + 1;
  tags->target = choice.target;
}

BackLogEntry Interpreter::EntryAt(int line, std::vector<int> inMacros,
                                  std::shared_ptr<const ReadingState> state) const {
  return {.place = {.record = ScriptSource::Record().key,
                    .scenario = script_.Name(),
                    .line = line,
                    .inMacros = std::move(inMacros),
                    .block = loadblock,
                    .state = state ? std::move(state) : std::make_shared<ReadingState>(tags->state),
                    .choice = ReportedChoice()},
          .variables = StoryVariables::current};
}

// Coming back, the tags directly above the block play again from the stage as it stood before them; the first text
// after a choice, in file order, offers the choice again.
BackLogEntry Interpreter::EntryForText(const Script& script, int line) {
  const int start = BlockStart(script, line);
  const std::optional<Eve> eve = std::exchange(eve_, std::nullopt);
  const bool replaysAbove = eve && eve->script == &script && eve->line == start - 1;
  const int resume = replaysAbove ? start - 1 : start;
  std::vector<int> inMacros = tags->InMacrosHere();
  const bool inMacro = !inMacros.empty();
  if (inMacro) inMacros.back() = resume;
  const std::optional<int> choice = !inMacro && loadblock > 0 ? ChoiceBefore(script, start) : std::nullopt;
  const int at = inMacro ? tags->loadline - 1 : choice.value_or(resume);
  if (choice && lastChoice_ && lastChoice_->place.scenario == script_.Name() && lastChoice_->place.inMacros.empty() &&
      lastChoice_->place.line == *choice) {
    BackLogEntry entry = *lastChoice_;
    entry.place.block = loadblock;
    return entry;
  }
  BackLogEntry entry = replaysAbove ? EntryAt(at, std::move(inMacros), eve->state) : EntryAt(at, std::move(inMacros));
  if (replaysAbove) entry.variables = eve->variables;
  return entry;
}

std::optional<int> Interpreter::FindAhead(const std::function<bool(const std::string&)>& holdsTag) const {
  for (int line = tags->loadline; line < script_.LineCount(); ++line) {
    if (script_[line].kind == LineKind::kTags && holdsTag(script_[line].text)) return line;
  }
  return std::nullopt;
}

}  // namespace orchard

/*
 * Searches a script line for the strings of one fixed table, from top to bottom, and runs the
 * handlers of each row whose string occurs in it. `PlayTags` plays a line: it records the line's
 * effects, acts, and waits for routines. `PassTags` walks the same table but only records, and
 * hands macro names to its callback. The order of the rows is therefore the order of effects in
 * both, and a row can end the line so that the rows below it are not tried.
 */
#include "scenario/tags/tag_order.h"

#include <algorithm>

#include "core/play/author_notes.h"
#include "engine/base/strings.h"
#include "scenario/script/macros.h"
#include "scenario/tags/control_tags.h"
#include "scenario/tags/flow_tags.h"
#include "scenario/tags/sound_tags.h"
#include "scenario/tags/stage_tags.h"
#include "stage/script/tag_line.h"

namespace orchard {
namespace {

using namespace tag;

// One row of the table. The search is a plain substring test on the whole line, so a short string
// also hits longer names: "[se" occurs in "[seladd" and "[select]". Those two rows must stay above
// it and end the line, or the sound handlers would run for choices.
struct Check {
  std::string_view search;
  // In every mode: keeps the reading state.
  void (*note)(ReadingState&, const std::string&) = nullptr;
  // In every mode: keeps the story's variables.
  void (*noteStory)(StoryVariables&, const std::string&) = nullptr;
  // In normal play: acts at once, or is waited for.
  void (*act)(TagPlayer&, const std::string&) = nullptr;
  Routine<> (*await)(TagPlayer&, std::string) = nullptr;
  // No later check sees the line.
  bool (*ends)(const std::string&) = nullptr;
};

// For rows that claim the line whatever else it holds.
bool Always(const std::string&) { return true; }

// Wraps a `StageRecord` method in a plain function of the type that `note` needs. The method is a
// template argument, so the table can stay constexpr.
template <auto note>
void OnStage(ReadingState& state, const std::string& line) {
  (state.stage.*note)(line);
}

// Hits each line that has an opening bracket. It serves tags whose names are not fixed here, such
// as those of macros, places and characters.
constexpr std::string_view kAnyTag = "[";

// For "[bgm a][ev b]" the macro row runs first, then the music row, which ends the line, so the
// "[ev" row never sees it. Moving a row or changing its `ends` changes what such mixed lines do.
constexpr Check kOrder[] = {
    {.search = "[stillreplayend]", .await = StillReplayEnd},
    {.search = "[replayend]", .await = ReplayEnd},
    {.search = "[movie ", .act = Movie},
    {.search = "[name_edit]", .act = NameEdit},
    {.search = "[peepend]", .act = PeepEnd},
    {.search = "[route_select]", .act = RouteSelect},
    {.search = "[aicatch]", .await = EyeCatch},
    {.search = "[clearvoice ", .note = NoteClearVoice, .await = ClearVoice},
    {.search = "[datecutin ", .await = DateCutIn},
    {.search = "[routechange ", .noteStory = NoteRoute},
    {.search = "[messageoff]", .act = MessageOff},
    {.search = "[messageon]", .act = MessageOn},
    {.search = "[autoon]", .note = NoteAutoOn, .act = AutoOn},
    {.search = "[autooff]", .note = NoteAutoOff, .act = AutoOff},
    {.search = "[enterlock]", .act = EnterLock},
    {.search = "[enterunlock]", .act = EnterUnlock},
    {.search = "[textmode=", .note = NoteTextMode, .act = TextMode},
    {.search = "[font ", .note = NoteFont},
    {.search = "[cacheclear]", .await = CacheClear},
    {.search = "[begintrans", .await = BeginTransition},
    {.search = "[endtrans", .await = EndTransition},
    {.search = kAnyTag, .await = Macro},
    {.search = "[seladd", .act = SelAdd, .ends = Always},
    {.search = "[mapinit ", .act = MapInit, .ends = Always},
    {.search = "[mapset ", .act = MapSet, .ends = Always},
    {.search = "[mapselect]", .await = MapSelect, .ends = Always},
    {.search = "[select]", .noteStory = NoteSelect, .await = Select, .ends = Always},
    {.search = "[next", .act = Next, .ends = [](const std::string& line) { return TagName(line) == "next"; }},
    {.search = "[env ", .note = OnStage<&StageRecord::NoteCamera>, .act = Environment, .ends = Always},
    {.search = "[allimage", .note = OnStage<&StageRecord::NoteCurtain>, .await = Curtain},
    {.search = "[charaimage", .note = OnStage<&StageRecord::NoteAllCharacters>, .await = AllCharacters},
    {.search = "[se", .note = NoteEffect, .act = Effect, .ends = NamesSoundOrStop},
    {.search = "[lse", .note = NoteLoopingEffect, .act = LoopingEffect, .ends = NamesSoundOrStop},
    {.search = "[bgm", .note = NoteMusic, .await = Music, .ends = Always},
    {.search = " voice", .note = NoteVoice, .ends = Always},
    {.search = " nextvoice", .note = NoteNextVoice, .ends = Always},
    {.search = "[ev", .note = OnStage<&StageRecord::NoteStill>, .await = Still},
    {.search = "[ef ", .note = OnStage<&StageRecord::NoteEffectLayer>, .act = EffectLayer},
    {.search = "[cutin ", .note = OnStage<&StageRecord::NoteCutIn>, .act = CutIn},
    {.search = kAnyTag, .note = OnStage<&StageRecord::NoteBackground>, .await = Scenery},
    {.search = "[icon ", .note = OnStage<&StageRecord::NoteIcon>, .await = Icon},
    {.search = "[wait ", .await = Pause},
    {.search = kAnyTag, .note = OnStage<&StageRecord::NoteCharacters>, .await = CharacterTags},
};

// Whether a check of `kOrder` reads the tag: by its name, or by a word that it seeks inside any tag, as in
// "[x nextvoice=NAME]".
bool IsReadInTheOrder(std::string_view tag, std::string_view name) {
  return std::ranges::any_of(kOrder, [tag, name](const Check& check) {
    std::string_view search = check.search;
    // These rows would make every tag count as known.
    if (search == kAnyTag) return false;
    if (!search.starts_with('[')) return Contains(tag, search);
    search.remove_prefix(1);
    // Cuts the search string down to a bare name, so "[textmode=" becomes "textmode" and can be
    // compared with the tag's whole name.
    while (!search.empty() && (search.back() == ' ' || search.back() == ']' || search.back() == '=')) {
      search.remove_suffix(1);
    }
    return search == name;
  });
}

// A tag that nothing reads: no tag of the engine, no macro, no character and no place. A play goes past it.
void NoteUnknownTags(const TagPlayer& play, const std::string& line) {
  for (size_t open = line.find('['); open != std::string::npos; open = line.find('[', open + 1)) {
    const size_t close = line.find(']', open);
    // A tag without a closing bracket runs to the end of the line.
    const std::string tag = line.substr(open, close == std::string::npos ? std::string::npos : close - open + 1);
    // For "[icon file=a]" the first delimiter is at 5, which leaves the 4 characters "icon".
    // Without a delimiter the count is huge and `substr` stops at the end.
    const std::string name = tag.substr(1, tag.find_first_of(" ]=", 1) - 1);
    if (name.empty() || name == "bg" || name == "macro" || name == "endmacro" || IsReadInTheOrder(tag, name)) continue;
    // Macros, characters and places have no search string of their own in the table, so their own
    // lookups are asked.
    if (!ParseMacro(name).empty() || !play.stage->cast.TaggedIn(tag).empty() ||
        !play.stage->tables->stages.FilesNamedIn(tag).empty()) {
      continue;
    }
    author_notes::Add(author_notes::Note::Kind::kUnknownTag, tag);
  }
}

}  // namespace

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the player outlives its tags.
Routine<> PlayTags(TagPlayer& play, std::string line) {
  // Otherwise the wait that an earlier line asked for would carry over to this one.
  play.wait = 0;
  if (author_notes::Listening()) NoteUnknownTags(play, line);
  for (const Check& check : kOrder) {
    if (!Contains(line, check.search)) continue;
    // Recording comes before the handlers, so the state already includes this row's effect while
    // an awaited routine is suspended.
    if (check.note) check.note(play.state, line);
    if (check.noteStory) check.noteStory(StoryVariables::current, line);
    if (check.act) check.act(play, line);
    if (check.await) co_await check.await(play, line);
    // Tested after each matching row: once a handler has set a next file or left the screen, the
    // rest of the line is dropped.
    if (play.IsOver() || (check.ends && check.ends(line))) co_return;
  }
}

// Never calls `act` or `await`, so nothing is shown and the call returns without suspending.
void PassTags(ReadingState& state, const std::string& line, const std::function<void(std::string_view)>& passMacro) {
  for (const Check& check : kOrder) {
    if (!Contains(line, check.search)) continue;
    if (check.note) check.note(state, line);
    if (check.noteStory) check.noteStory(StoryVariables::current, line);
    // The macro row is recognised by its handler. No row above it ends the line, so the callback
    // gets a name for each line with a bracket and must cope with names that are not macros.
    if (check.await == Macro) passMacro(TagName(line));
    if (check.ends && check.ends(line)) return;
  }
}

}  // namespace orchard

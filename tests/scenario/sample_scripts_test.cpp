/*
 * Plays the German scripts to their end and demands that going back to a text shows what playing
 * to it showed. Check loads a script, lets PlayThrough record a Visit at each text, then loads it
 * anew and hands the visits to GoBackTo from last to first. GoBackTo rewinds, reads on by one text
 * and quick loads, comparing a fresh Moment each time. AwaitText drives all of this: it answers
 * the choice, ends key waits and notices when the screen is left.
 */
#include <fmt/core.h>

#include <set>

#include "assets/audio/audio_manager.h"
#include "core/dialog/my_dialog.h"
#include "core/play/play_request.h"
#include "core/play/reader_settings.h"
#include "core/qarv_main_system.h"
#include "drive/rehearsal.h"
#include "drive/view.h"
#include "engine/base/strings.h"
#include "engine/scene/screens.h"
#include "engine/storage/resources.h"
#include "scenario/adv_manager.h"
#include "scenario/script/script_source.h"
#include "stage/characters/characters.h"
#include "stage/faces/change_face.h"
#include "stage/faces/overlay_parts.h"
#include "support/game_test.h"
#include "support/sample_scripts.h"

namespace orchard {
namespace {

// Longer than any fade or entry.
constexpr int kSettleFrames = 100;

// Faces count by their expression, since they blink.
void Describe(const Object& object, std::vector<std::string>& lines) {
  // An inactive object hides its whole subtree, so its children are not visited.
  if (!object.IsActive()) return;
  if (const auto* face = object.Get<ChangeFace>()) return lines.push_back(fmt::format("face {}", face->face_range));
  const auto* image = object.Get<Image>();
  // Images that are switched off, fully transparent or outside the view are left out, but their
  // children are still visited. Positions are rounded to whole units, so tiny differences do not
  // count.
  if (const Rect rect = object.WorldRect();
      image && image->IsEnabled() && image->color.a > 0 && !view::VisibleRect(object).Empty()) {
    lines.push_back(fmt::format("{} {} at {:.0f},{:.0f}", object.name, image->sprite ? image->sprite->name : "colour",
                                rect.min.x, rect.min.y));
  }
  for (const Object* child : object.Children()) Describe(*child, lines);
}

// A text appears in one field or the other, depending on the text mode, so only both together tell
// whether anything is shown.
std::string Words(const ADVManager& main) {
  return main.interpreter->presenter->maintext->text + main.interpreter->presenter->extratext->text;
}

// Plain strings make a moment easy to compare, to keep in a set and to read when a check fails.
std::vector<std::string> Moment(const ADVManager& main) {
  AudioManager& audio = AudioManager::Instance();
  std::vector<std::string> lines{main.interpreter->presenter->charaname->text, Words(main), audio.GetBGMName()};
  // A silent channel still adds an entry, so a loop playing on the wrong channel shows as a
  // difference.
  for (const SoundSource& loop : audio.lseArray) lines.emplace_back(loop.IsPlaying() ? "looping" : "");
  // Describe stops at a face and gives only its expression, so the cheeks are added here, along
  // with the name of the face.
  for (const Performer& performer : main.tags->stage->characters->performers) {
    const Handle<Object>& face = performer.figure.face;
    if (!face) continue;
    lines.push_back(fmt::format("{} {} {}", face->name, face->GetBelow<ChangeFace>()->face_range,
                                face->GetBelow<ChangeCheek>()->cheek_range));
  }
  Describe(*FindObject("Stage/RenderCanvas"), lines);
  Describe(*FindObject("Message/WindowFace"), lines);
  return lines;
}

QARVMainSystem::ScenarioStart GermanRecord(const server::Script& script, size_t route) {
  const auto german = [](const server::Text& text) { return text.translations[2]; };
  std::vector<server::Choice> choices = script.choices;
  // Works on a copy filled up with empty choices, so the indices 0 to 2 below exist even for a
  // script with fewer.
  choices.resize(3);
  QARVMainSystem::ScenarioStart record;
  record.scenarioID = fmt::format("{}_{}_de", script.id, route);
  record.route1ScenarioData = german(script.routes[route].script);
  record.choice1Item = german(choices[0].text);
  record.choice2Item = german(choices[1].text);
  record.choice3Item = german(choices[2].text);
  record.choice1ScenarioData = german(choices[0].script);
  record.choice2ScenarioData = german(choices[1].script);
  record.choice3ScenarioData = german(choices[2].script);
  record.afterChoiceScenarioData = german(script.after);
  return record;
}

// The languages of a script share their tags, so the longest stands for all.
class SampleScripts : public GameTest, public testing::WithParamInterface<int> {
 protected:
  static constexpr int kShares = 6;

  struct Visit {
    std::vector<std::string> moment;
    std::deque<BackLogEntry> backlog;  // which ends with this text
    QuickSlot slot;
    bool endsScreen = false;
  };

  SampleScripts() {
    StartAtHome();
    PrepareRehearsal(game);
    ReaderSettings::autoSpeed = 0;
    ReaderSettings::messageSpeed = 1;
    // Cleared last, so that the messages of the start are not held against the scripts.
    logLines.clear();
  }
  ~SampleScripts() override {
    // Keeps a share from passing because it hardly tested anything. The log check then rejects
    // each line that names a German script with a line number, such as "x_de:12", or that contains
    // "failed".
    EXPECT_GT(checked.size(), 20);
    EXPECT_THAT(logLines, testing::Each(testing::Not(testing::ContainsRegex("_de(:1)?:[0-9]|failed"))));
  }

  // Call it exactly once per script, as each call counts: share 2 takes scripts 2, 8, 14 and so
  // on. The order of the scripts must be the same in all shares, or some would be played twice and
  // others not at all.
  bool IsMyTurn() { return scripts++ % kShares == GetParam(); }

  // Plays the built-in script, or the held record for no name, once for each answer to its choice.
  void Check(const std::string& name) {
    // The number of answers is unknown until the choice appears. AwaitText then raises it, so a
    // script with three choices runs with answer 0, 1 and 2, and one without a choice runs once.
    for (answer = 0, answers = 1; answer < answers && !HasFailure(); ++answer) {
      Begin(name);
      const std::vector<Visit> visits = PlayThrough();
      Begin(name);
      AwaitText(0);
      for (size_t index = visits.size(); index-- > 0;) {
        // Moments already checked are skipped, such as the texts before the choice, which come up
        // again with each answer.
        if (checked.insert(visits[index].moment).second) GoBackTo(visits, index);
      }
    }
  }

 private:
  void Begin(const std::string& name) {
    // The request must be complete before the screen loads. Without a name the held record is
    // played, so the caller has to fill it first.
    PlayRequest::scenario = name;
    PlayRequest::playByName = !name.empty();
    PlayRequest::initbacklog = true;
    ScriptSource::isAtMap = false;
    main = LoadMain(game);
  }

  std::vector<Visit> PlayThrough() {
    std::vector<Visit> visits;
    for (;;) {
      for (; AwaitText(kSettleFrames); Advance()) {
        EXPECT_THAT(view::TextFaults(), testing::IsEmpty());
        // Taken before the quick save, whose dialog and extra frames could change what is seen.
        // The slot can be read only after Confirm has had it written.
        const auto moment = Moment(*main);
        Confirm(&ADVManager::Button_QuickSave);
        visits.push_back({moment, PlayHistory::backlog, PlayHistory::quick.value()});
      }
      // The text after this one belongs to another screen or does not exist, so GoBackTo must not
      // read on from here. The outer loop goes on only if the story returns to this screen.
      if (!visits.empty()) visits.back().endsScreen = true;
      if (!PlayRequest::advReturn) return visits;
      main = LoadMain(game);
    }
  }

  // Each way back starts from the stage of a later text, plays the tags above its text again, and the reading must go
  // on from there as it did at first.
  void GoBackTo(const std::vector<Visit>& visits, size_t index) {
    const Visit& visit = visits[index];
    SCOPED_TRACE(fmt::format("{}:{}", visit.slot.place.scenario, visit.slot.place.line + 1));
    // The recorded log ends with the wanted text, so its last index is the target wherever the
    // play stands now.
    PlayHistory::backlog = visit.backlog;
    main->restarter->LoadBackScene(std::ssize(visit.backlog) - 1);
    ExpectNext(visit, kSettleFrames, "rewound");
    if (!visit.endsScreen) {
      Advance();
      ExpectNext(visits[index + 1], kSettleFrames, "read on");
    }
    PlayHistory::quick = visit.slot;
    Confirm(&ADVManager::Button_QuickLoad);
    ExpectNext(visit, kSettleFrames, "loaded");
  }

  void ExpectNext(const Visit& visit, int frames, const char* how) {
    ASSERT_TRUE(AwaitText(frames)) << how;
    EXPECT_EQ(Moment(*main), visit.moment) << how;
  }

  bool TextWaits() const { return main->interpreter->presenter->messagewait->IsActive(); }

  // False when the screen is left instead.
  bool AwaitText(int framesMore) {
    game.Until([&] {
      // The handle is empty once the screen is gone, which ends the wait as well.
      if (!main || TextWaits()) return true;
      if (const std::string button = "SelectButton" + std::to_string(answer);
          PlayControls::select && game.CanTap(button)) {
        // Counted before the tap, while the choices are still on offer.
        answers = std::ssize(main->tags->choices->Choices());
        game.Tap(button);
      }
      // Pressed only while no words are shown; otherwise it could act on a text still being
      // written.
      PlayControls::enterkey = PlayControls::caninput && Words(*main).empty();  // ends a key wait
      return false;
    });
    if (main) game.Wait(framesMore);
    return static_cast<bool>(main);
  }

  void Advance() {
    PlayControls::enterkey = true;
    // Without this wait the next AwaitText could find the old text still waiting and take it for
    // the new one.
    game.Until([&] { return !TextWaits(); });
  }

  void Confirm(void (ADVManager::*handler)()) {
    (main.Get()->*handler)();
    game.Tap("Dialog/Yes");
    game.Until([] { return !MyDialog::shared->GetShowDialog(); });
    game.Wait(2);
  }

  Handle<ADVManager> main;
  std::set<std::vector<std::string>> checked;
  int scripts = 0;
  int answer = 0;
  int answers = 0;
};

TEST_P(SampleScripts, GoingBackToABuiltInTextShowsWhatPlayingToItShowed) {
  for (const std::string& path : resources::List(AssetType::kText, "scenario")) {
    // The ending is tested first, so other languages do not use up a turn.
    if (path.ends_with("_de") && IsMyTurn()) Check(FileName(path));
  }
}

TEST_P(SampleScripts, GoingBackToAServersTextShowsWhatPlayingToItShowed) {
  for (const server::Script* script : AllScripts(server.GetCatalogue())) {
    for (size_t route = 0; route < script->routes.size(); ++route) {
      // Each route takes a turn of its own, so the routes of one script may fall into different
      // shares.
      if (!IsMyTurn()) continue;
      QARVMainSystem::scenarioStart = GermanRecord(*script, route);
      Check("");
    }
  }
}

// The range must cover 0 to kShares - 1, or the scripts of the absent shares are never played.
INSTANTIATE_TEST_SUITE_P(InShares, SampleScripts, testing::Range(0, 6));

}  // namespace
}  // namespace orchard

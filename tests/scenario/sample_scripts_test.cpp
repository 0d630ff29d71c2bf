#include <fmt/core.h>

#include "assets/audio/audio_manager.h"
#include "core/dialog/my_dialog.h"
#include "core/play/play_request.h"
#include "core/play/reader_settings.h"
#include "drive/reader.h"
#include "drive/rehearsal.h"
#include "drive/view.h"
#include "engine/base/strings.h"
#include "engine/scene/screens.h"
#include "engine/storage/resources.h"
#include "scenario/adv_manager.h"
#include "stage/characters/characters.h"
#include "stage/faces/change_face.h"
#include "stage/faces/overlay_parts.h"
#include "support/game_test.h"

namespace orchard {
namespace {

// Longer than any fade or entry.
constexpr int kSettleFrames = 100;

// Faces count by their expression, since they blink.
void Describe(const Object& object, std::vector<std::string>& lines) {
  if (!object.IsActive()) return;
  if (const auto* face = object.Get<ChangeFace>()) return lines.push_back(fmt::format("face {}", face->face_range));
  const auto* image = object.Get<Image>();
  if (const Rect rect = object.WorldRect();
      image && image->IsEnabled() && image->color.a > 0 && !view::VisibleRect(object).Empty()) {
    lines.push_back(fmt::format("{} {} at {:.0f},{:.0f}", object.name, image->sprite ? image->sprite->name : "colour",
                                rect.min.x, rect.min.y));
  }
  for (const Object* child : object.Children()) Describe(*child, lines);
}

std::string Words(const ADVManager& main) {
  return main.interpreter->presenter->maintext->text + main.interpreter->presenter->extratext->text;
}

std::vector<std::string> Moment(const ADVManager& main) {
  AudioManager& audio = AudioManager::Instance();
  std::vector<std::string> lines{main.interpreter->presenter->charaname->text, Words(main), audio.GetBGMName()};
  for (const SoundSource& loop : audio.lseArray) lines.emplace_back(loop.IsPlaying() ? "looping" : "");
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

class SampleScripts : public GameTest, public testing::WithParamInterface<int> {
 protected:
  static constexpr int kShares = 4;

  // At every text, goes back to it and compares. Each next text is reached from the restored stage, so a fault of the
  // restoring shows there too.
  void Check(const std::string& script) {
    SCOPED_TRACE(script);
    PlayRequest::scenario = script;
    PlayRequest::playByName = PlayRequest::initbacklog = true;
    PlayRequest::advReturn = false;
    const Handle<ADVManager> main = LoadMain(game);
    for (; AwaitText(main); ++texts) {
      const auto played = Moment(*main);
      EXPECT_THAT(view::TextFaults(), testing::IsEmpty());
      texts % 2 == 0 ? main->restarter->LoadBackScene(std::ssize(PlayHistory::backlog) - 1) : SaveAndLoad();
      ASSERT_TRUE(AwaitText(main));
      ASSERT_EQ(Moment(*main), played);
      PlayControls::enterkey = true;
      game.Until([&] { return !main->interpreter->presenter->messagewait->IsActive(); });
    }
  }

  bool AwaitText(const Handle<ADVManager>& main) {
    game.Until([&] {
      if (!main || main->tags->leftScreen || main->interpreter->presenter->messagewait->IsActive()) return true;
      if (game.CanTap("SelectButton1")) game.Tap("SelectButton1");
      PlayControls::enterkey = PlayControls::caninput && Words(*main).empty();  // ends a key wait
      return false;
    });
    if (!main || main->tags->leftScreen) return false;
    game.Wait(kSettleFrames);
    return true;
  }

  int texts = 0;

  void SaveAndLoad() {
    for (const auto handler : {&ADVManager::Button_QuickSave, &ADVManager::Button_QuickLoad}) {
      (FindComponent<ADVManager>()->*handler)();
      game.Tap("Dialog/Yes");
      game.Until([] { return !MyDialog::shared->GetShowDialog(); });
      game.Wait(2);
    }
  }
};

TEST_P(SampleScripts, GoingBackToATextShowsWhatPlayingToItShowed) {
  StartAtHome();
  PrepareRehearsal(game);
  ReaderSettings::autoSpeed = 0;
  ReaderSettings::messageSpeed = 1;
  logLines.clear();
  int index = 0;
  for (const std::string& path : resources::List(AssetType::kText, "scenario")) {
    if (path.ends_with("_de") && index++ % kShares == GetParam()) Check(FileName(path));
  }
  EXPECT_GT(texts, 30);
  EXPECT_THAT(logLines, testing::Each(testing::Not(testing::ContainsRegex("_de:[0-9]|failed"))));
}

INSTANTIATE_TEST_SUITE_P(InShares, SampleScripts, testing::Range(0, 4));

}  // namespace
}  // namespace orchard

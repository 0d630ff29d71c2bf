#include "core/config.h"
#include "drive/view.h"
#include "engine/base/frame_time.h"
#include "engine/toolkit/scroll_view.h"
#include "support/scene_test.h"
#include "ui/dialog/dialog_layout.h"

namespace orchard {
namespace {

using enum MyDialog::POPSIZE;

Routine<> Record(Routine<bool> question, std::vector<bool>* answers) {
  answers->push_back(co_await std::move(question));
}

class Dialog : public SceneTest {
 protected:
  Task Ask(Routine<bool> question) { return caller.Start(Record(std::move(question), &answers)); }
  void Finish(const Task& task) {
    game.Until([&] { return task.Done(); });
  }

  MyDialog& dialog = CreateDialog();
  Component& caller = screen.AddChild("Caller").Add<Component>();
  std::vector<bool> answers;
};

TEST_F(Dialog, EachSizeHasItsPanelAndEndsAfterTheFade) {
  const std::pair<MyDialog::POPSIZE, std::string> cases[] = {
      {SS, "YesNoSmall"}, {S, "YesNo"}, {L, "YesNo"}, {LL, "YesNoLarge"}};
  for (const auto& [size, panel] : cases) {
    const Task task = Ask(dialog.ShowDialogYESNO("Send the letter?", "", size));
    game.Tap(panel + (size == S ? "/No" : "/Yes"));
    EXPECT_FALSE(task.Done());
    Finish(task);
    EXPECT_FALSE(dialog.GetShowDialog() || Config::upDateStop || game.Sees(panel));
  }
  EXPECT_THAT(answers, testing::ElementsAre(true, false, true, true));
}

TEST_F(Dialog, ASecondFormWaitsAndKeepsItsOwnAnswer) {
  Ask(dialog.ShowDialogYESNO("First"));
  const Task second = Ask(dialog.ShowDialogSURENO("Second", "", LL));
  game.UntilText("First");
  EXPECT_FALSE(game.SeesText("Second"));
  game.Tap("Yes");
  game.Tap("SureNo/No");
  Finish(second);
  EXPECT_THAT(answers, testing::ElementsAre(true, false));
}

TEST_F(Dialog, ItGoesWithItsCaller) {
  caller.Start(dialog.ShowDialogOK("Left behind"));
  game.UntilText("Left behind");
  Destroy(caller.Owner());
  EXPECT_FALSE(dialog.GetShowDialog() || game.SeesText("Left behind"));
}

TEST_F(Dialog, ALongTextOpensAtItsTopEachTime) {
  std::string text;
  for (int line = 0; line < 60; ++line) text += "Dear reader,\n";
  for (int round = 0; round < 2; ++round) {
    const Task task = caller.Start(dialog.ShowDialogCLOSE(text, "Terms", LL));
    game.UntilText("Terms");
    auto& view = *game.Find("TextView").Get<ScrollView>();
    EXPECT_EQ(view.VerticalPosition(), 1);
    EXPECT_THAT(view::TextFaults(), testing::IsEmpty());
    view.SetVerticalPosition(0);
    game.Tap("Close");
    Finish(task);
  }
}

TEST_F(Dialog, NoticesNeedNoButton) {
  Finish(caller.Start(dialog.ShowDialogNOTIFY("Connecting")));
  game.Wait(100);
  EXPECT_TRUE(dialog.GetShowDialog() && game.SeesText("Connecting"));
  Finish(caller.Start(dialog.HideDialogNOTIFY()));
  EXPECT_FALSE(dialog.GetShowDialog());

  const double start = frame::RealSeconds();
  Finish(caller.Start(dialog.ShowInterstitial()));
  EXPECT_NEAR(frame::RealSeconds() - start, 3.3, 0.15);
}

}  // namespace
}  // namespace orchard

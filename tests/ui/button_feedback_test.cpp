#include "core/config.h"
#include "engine/input/input.h"
#include "engine/toolkit/focus.h"
#include "support/scene_test.h"
#include "ui/buttons/button_highlight.h"
#include "ui/buttons/button_pictures.h"
#include "ui/buttons/button_states.h"
#include "ui/buttons/button_tap_event.h"
#include "ui/buttons/move_sound.h"
#include "ui/pad/change_cur.h"
#include "ui/pad/move_events.h"
#include "ui/pad/start_focus.h"

namespace orchard {
namespace {

using testing::ElementsAre;

// Two bare buttons, one above the other.
class TwoButtons : public SceneTest {
 protected:
  TwoButtons() { kit::soundPlayer = Hear; }

  static SpritePtr Square(float side) { return std::make_shared<Sprite>(Sprite{.size = {side, side}}); }
  void Hover(Vec2 world) {
    input::report::PointerMove(world);
    game.Wait();
  }

  std::vector<std::string> heard;
  const std::function<void(const std::string&)> Hear = [this](const std::string& what) { heard.push_back(what); };
  Button& upper = screen.AddChild("Upper", at::Size(200, 80)).Add<Button>();
  Button& lower = screen.AddChild("Lower", at::Centre(0, -200, 200, 80)).Add<Button>();
};

using ButtonFeedback = TwoButtons;
using PadFocus = TwoButtons;

TEST_F(ButtonFeedback, TheHighlightStaysWithTheFocusAndGoesWithTheButton) {
  auto& highlight = upper.Owner().Add<MyImageSpriteChangeButtonEvent>();
  highlight.ON = screen.AddChild("On");
  highlight.OFFs = {screen.AddChild("Off")};
  for (const bool focused : {false, true}) {
    if (focused) upper.Select();
    Hover({});
    EXPECT_TRUE(highlight.ON->IsActive() && !highlight.OFFs[0]->IsActive());
    Hover({300, 0});
    EXPECT_EQ(highlight.ON->IsActive(), focused);
  }
  upper.Owner().SetActive(false);
  EXPECT_TRUE(!highlight.ON->IsActive() && highlight.OFFs[0]->IsActive());
}

TEST_F(ButtonFeedback, PicturesAndSoundFollowTheFocus) {
  auto& picture = screen.AddChild("Picture", at::Size(1, 1)).Add<Image>();
  auto& swap = upper.Owner().Add<TargetImageSprigeChangeButtonEvent>();
  swap.targetImage = picture;
  swap.sprite_ON = Square(30);
  swap.sprite_OFF = Square(20);
  upper.Owner().Add<OnMovePlaySysSEButtonEvent>();
  upper.Select();
  game.Pad("Dup");
  EXPECT_EQ(picture.Owner().size.x, 30);
  game.Pad("Ddown");
  EXPECT_EQ(picture.Owner().size.x, 20);
  EXPECT_THAT(heard, ElementsAre("sysse_select"));
}

TEST_F(ButtonFeedback, ATapAreaActsOnTouchNotOnHover) {
  auto& tap = upper.Owner().Add<ButtonTapEvent>();
  tap.setLongTapFlag = [this](bool held) { Hear(held ? "held" : "released"); };
  tap.checkEnter = [this] { Hear("advance"); };
  tap.titlePushStart = [this] { Hear("start"); };
  Hover({});
  EXPECT_TRUE(heard.empty());
  game.Tap("Upper");
  game.Drag({360, 400}, {360, 640});
  EXPECT_THAT(heard, ElementsAre("start", "held", "advance", "released", "start"));
}

TEST_F(ButtonFeedback, ThePressedButtonOfAGroupIsDisabledAndTintsItsChildren) {
  auto& group = screen.Add<ButtonAutoInteractable>();
  group.buttons = {upper, lower};
  upper.Owner().Add<ButtonInteractableColorTintChildImage>();
  const auto& icon = upper.Owner().AddChild("Frame").AddChild("Icon").Add<Image>();
  for (Button* pressed : {&upper, &lower}) {
    group.AutoInteractable(pressed);
    game.Wait();
    EXPECT_EQ(icon.color, pressed == &upper ? upper.colors.disabled : upper.colors.normal);
  }
}

TEST_F(ButtonFeedback, AnImageFollowsItsSettingWhileThePadIsFree) {
  const auto& image = upper.Owner().Add<Image>();
  auto& follower = upper.Owner().Add<ChangeOnOffImage>();
  int setting = 1;
  follower.configonoff = [&] { return setting; };
  follower.on = Square(1);
  follower.off = Square(2);
  follower.isOn = false;
  for (const auto& [value, frozen, shown] : {std::tuple(1, false, follower.off),
                                             {0, true, follower.off},
                                             {0, false, follower.on},
                                             {2, false, follower.on}}) {
    setting = value;
    Config::upDateStop = frozen;
    game.Wait();
    EXPECT_EQ(image.sprite, shown) << value;
  }
}

TEST_F(PadFocus, OpposedDirectionsReadRightAndDownAndAreDeliveredOnce) {
  upper.navigation = Control::Navigation::kExplicit;
  auto& slider = upper.Owner().Add<MyButtonSliderEvent>();
  upper.Select();
  input::report::Stick(0, -0.6f);
  game.Wait();
  EXPECT_EQ(slider.GetMove(), (Vec2{-1, 0}));
  EXPECT_EQ(slider.GetMove(), Vec2{});
  for (const auto name : {"Dleft", "Dright", "Dup", "Ddown"}) input::report::PadButton(name, true);
  game.Wait();
  EXPECT_EQ(PadDirection(), (Vec2{1, -1}));
}

TEST_F(PadFocus, PageButtonsStopAtTheEnds) {
  int page = 0;
  auto& turner = upper.Owner().Add<ChangePageButtonEvent>();
  turner.sceneReplayRoom = {[&] { return page; }, [] { return 1; }, [&](int step) { page += step; }};
  turner.isRight = true;
  upper.Select();
  for (const auto name : {"Dright", "Dright", "Dleft"}) game.Pad(name);
  EXPECT_EQ(page, 1);
  turner.isLeft = true;
  for (const auto name : {"Dleft", "Dleft"}) game.Pad(name);
  EXPECT_EQ(page, 0);
}

TEST_F(PadFocus, ALostFocusReturnsToTheStartButton) {
  auto& keeper = screen.Add<SetFocusButton>();
  keeper.startfocus = lower;
  keeper.delay_second = 0.5f;
  game.Wait(3);
  game.Pad("Dup");
  EXPECT_EQ(focus::Current(), &upper.Owner());
  game.Wait(30);
  EXPECT_EQ(focus::Current(), &lower.Owner());
  game.TapAt({10, 10});
  game.Wait();
  EXPECT_EQ(focus::Current(), &lower.Owner());

  EXTRA::SetReturnFocus(0);
  screen.Add<EXTRA>().returnFocusButtons = {upper, lower};
  game.Wait();
  EXPECT_EQ(focus::Current(), &upper.Owner());
  EXPECT_EQ(EXTRA::returnfocus, -1);
}

TEST_F(PadFocus, TheCursorWrapsAndStepsEveryTenFrames) {
  auto& cursor = screen.Add<ChangeCur>();
  for (int i = 0; i < 3; ++i) cursor._curobject.emplace_back(screen.AddChild("Mark"));
  input::report::PadButton("Dup", true);
  for (const auto& [frames, item] : {std::pair(10, 0), {1, 2}, {9, 2}, {1, 1}}) {
    game.Wait(frames);
    EXPECT_EQ(cursor.GetFocus(), item);
  }
  EXPECT_TRUE(cursor._curobject[1]->IsActive() && !cursor._curobject[2]->IsActive());
  Config::upDateStop = true;
  game.Wait(25);
  Config::upDateStop = false;
  game.Wait();
  EXPECT_EQ(cursor.GetFocus(), 0);
  EXPECT_EQ(heard.size(), 3);
}

}  // namespace
}  // namespace orchard

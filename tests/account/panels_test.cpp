/*
 * Checks small pieces of a screen on a bare test screen: a panel that fades before a change of
 * screen, an overlay that closes itself, and the buttons that follow the message window. Screens
 * that a test moves to are registered with it first, and frames are then run until the change has
 * taken effect.
 */
#include "assets/panels/common_scene_script.h"
#include "assets/panels/panel_layout.h"
#include "engine/base/frame_time.h"
#include "engine/scene/screens.h"
#include "scenario/system_menu/system_menu_ios_android.h"
#include "support/scene_test.h"
#include "ui/frame/frame_manager.h"

namespace orchard {
namespace {

using ScreenPieces = SceneTest;

TEST_F(ScreenPieces, APanelFadesOutOnlyForAnotherScreenWhoseLoadRestoresTheFrameRate) {
  FrameManager::Instance();
  screens::Register({"Next", [](Object&) {}});
  const Panels panels = BuildPanels(screen, "");
  panels.LeaveFor("Scene");
  game.Wait(30);
  EXPECT_TRUE(panels.show.IsRunning());

  // Starts from a value other than 60, so that the 60 found afterwards can only have been set on
  // the way to the next screen.
  frame::targetRate = 30;
  panels.LeaveFor("Next");
  game.UntilScreen("Next");
  EXPECT_EQ(frame::targetRate, 60);
}

TEST_F(ScreenPieces, AnOverlayClosesOnceAndActivatesTheNamedScreen) {
  screens::Register({"Middle", [](Object&) {}});
  screens::Register({"Overlay", [](Object& overlay) { overlay.Add<CommonSceneScript>(); }});
  screens::Load("Middle", LoadMode::kAdditive);
  screens::Load("Overlay", LoadMode::kAdditive);
  game.Wait(3);
  screens::SetActive("Overlay");
  auto& closer = *FindComponent<CommonSceneScript>();
  closer.ActiveSceneClose("Middle");
  // The second call names a different screen and must be ignored. Three screens were loaded and
  // two remain, with the one from the first call active.
  closer.ActiveSceneClose("Scene");
  game.Wait(3);
  EXPECT_EQ(screens::ActiveName(), "Middle");
  EXPECT_EQ(screens::AllLoaded().size(), 2);
}

TEST_F(ScreenPieces, TheWindowButtonsFollowTheWindow) {
  auto& buttons = screen.Add<SystemMenu_iOSAndroid>();
  buttons.TextBOX_ON = screen.AddChild("On");
  buttons.TextBOX_OFF = screen.AddChild("Off");
  for (const bool shown : {true, false}) {
    MessageWindow::show = shown;
    game.Wait();
    EXPECT_EQ(buttons.TextBOX_OFF->IsActive(), shown);
    EXPECT_EQ(buttons.TextBOX_ON->IsActive(), !shown);
  }
}

}  // namespace
}  // namespace orchard

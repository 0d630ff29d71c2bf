/*
 * Builds the pad title with its start layer and its list layer, the logo screen that leads to the
 * opening movie, and the hand-over to the game's home. Both title layers share one TitlePushStart
 * on the screen: each builder stores its own objects there, so that one press can hide the first
 * layer and show the second. The list rows come from one table, whose order also gives the indices
 * that TitleCustomMoveButton works with.
 */
#include "account/pad_title/title_layout.h"

#include "account/pad_title/common_logo.h"
#include "account/pad_title/title_custom_move_button.h"
#include "account/pad_title/title_push_start.h"
#include "assets/flow/change_scene.h"
#include "assets/panels/panel_layout.h"
#include "core/qarv_main_system.h"
#include "engine/toolkit/focus.h"
#include "ui/hand_over/return_points.h"
#include "ui/kit/kit.h"
#include "ui/motion/auto_move.h"
#include "ui/motion/timed_switches.h"
#include "ui/pad/start_focus.h"

namespace orchard {
namespace {

constexpr Caption kEnter{"扉をひらく", "Open the door", "Die Tür öffnen", "Ouvrir la porte"};
constexpr Caption kGoHome{"ホームへ", "Back home", "Zur Startseite", "Retour à l’accueil"};

// The screen name serves twice: as the name of the row's object and as the screen to load.
struct Entry {
  const char* screen;
  const char* icon;
  Caption words;
};

// The order carries meaning beyond the display. The first four entries take their slide offsets
// from kSlideAway by index, and the first three play a system voice when chosen, so moving an
// entry changes both.
constexpr Entry kEntries[] = {
    {"CGmode", "photo_library", {"スチルアルバム", "Pictures", "Bilder", "Images"}},
    {"SceneReplayRoom", "auto_stories", {"シーン再生", "Scenes", "Szenen", "Scènes"}},
    {"MusicRoom", "music_note", {"音楽室", "Music", "Musik", "Musique"}},
    {"MovieRoom", "theaters", {"上映室", "Movies", "Filme", "Films"}},
    {"Logo", "play_circle", {"オープニング", "Opening", "Vorspann", "Générique"}},
    {"KanaName", "edit", {"名前入力", "Name in kana", "Name in Kana", "Nom en kana"}},
    {"Config_Main", "tune", {"設定", "Settings", "Einstellungen", "Réglages"}},
    {"Top", "logout", {"スタート画面", "Title screen", "Titelbildschirm", "Écran titre"}},
};

constexpr Vec2 kEntrySize{368, 80};
constexpr float kSlide = 48;
constexpr int kSecondsUntilMovie = 30;

// Both looks of an entry come from here and differ only in their colours, so that swapping one for
// the other shifts neither icon nor label.
Object& Look(Object& parent, std::string name, const Entry& entry, Color face, Color ink) {
  Object& look = kit::Shape(parent, std::move(name), at::Size(kEntrySize.x, kEntrySize.y), face,
                            {.radius = kit::kRound, .shadow = true})
                     .Owner();
  kit::Border(look, kit::kGold.WithAlpha(0.8f), 5, kit::kRound, 1.5f);
  kit::Icon(look, "Icon", entry.icon, at::MiddleLeft(28, 36, 36), ink);
  kit::Label(look, "Label", entry.words, at::Fill(80, 4, 24, 4), kit::kHeading.In(ink));
  return look;
}

// The highlight slides in from the left and back out. Its rail is placed so that its far end is `away`.
void Slides(Object& highlight, Object& plain, Vec2 away) {
  // For the first entry, away is (-223, 202) and rest is (-175, 202). The rail at (175, -202)
  // cancels the rest position, so the highlight ends at (0, 0) within the row and starts from
  // (-48, 0), which is kSlide to the left.
  const Vec2 rest = away + Vec2{kSlide, 0};
  highlight.Parent()->position = -rest;
  highlight.position = away;
  auto& move = highlight.Add<AutoMove>();
  move.endposx = static_cast<int>(rest.x);
  move.endposy = static_cast<int>(rest.y);
  move.time = 120;
  move.smoothStep = true;
  move._disableOnObject = plain;
}

void BuildEntries(Object& panel) {
  Object& column = kit::Column(panel, "Entries", at::TopLeft(kit::kMargin, 316, kEntrySize.x, 780), 10);
  auto& list = column.Add<TitleCustomMoveButton>();
  list.returnUIName = "Title2";
  list.returnShowType = "Show";
  for (int index = 0; const Entry& entry : kEntries) {
    Object& row = column.AddChild(entry.screen, at::Size(kEntrySize.x, kit::kTouch));
    Object& plain = Look(row, "Off", entry, kit::kPaper.WithAlpha(0.94f), kit::kInk);
    Object& highlight = Look(row.AddChild("Rail"), "On", entry, kit::kBlossom, kWhite);
    highlight.SetActive(false);
    // Later entries get no AutoMove, and MoveFocus then swaps their two looks without a slide.
    if (index < std::ssize(list.kSlideAway)) Slides(highlight, plain, list.kSlideAway[index]);
    // The pad is read by TitleCustomMoveButton itself, so the buttons stay out of the focus
    // navigation and serve touch. The index is captured by value because the loop goes on raising
    // it.
    kit::MakeButton(row, [&list, index] { list.Choose(index); }).navigation = Control::Navigation::kNone;
    // The three lists are parallel: the same index must lead to the highlight, the plain look and
    // the screen of one entry.
    list.on.emplace_back(highlight);
    list.off.emplace_back(plain);
    list.nextscene.emplace_back(entry.screen);
    ++index;
  }
}

void BuildListLayer(Object& layer, TitlePushStart& start) {
  kit::Picture(layer, "Host", "portrait/kaspar_festive", at::BottomRight(-120, -20, 560, 980));
  kit::Picture(layer, "Logo", "ui/logo", at::TopLeft(16, 48, 420, 244));
  const Panels panels = BuildPanels(layer, "Home");
  Object& panel = panels.show.Owner();
  BuildEntries(panel);

  auto& leave = layer.Add<TitlePushStart2>();
  leave.commonUI_show = panels.show;
  leave.commonUI_hide = panels.hide;
  leave.hideobj = panels.hide.Owner();
  const kit::Action goHome = [&leave] { leave.PushStart(); };
  // PushStart plays its own sound, so the button has none. The cancel action below runs the same
  // function and therefore sounds the same.
  kit::PrimaryButton(panel, "Home", kGoHome, goHome, at::BottomLeft(kit::kMargin, 56, kEntrySize.x, 96),
                     {.icon = "home", .sound = kit::Sound::kNone, .color = kit::kInk})
      .navigation = Control::Navigation::kNone;
  panel.Add<FocusTrap>().onCancel = goHome;
  start.Title2 = layer;
  start.Title2Show = panel;
  // The list stays hidden until TitlePushStart shows it, so its buttons cannot be used from the
  // start layer.
  layer.SetActive(false);
}

void BuildStartLayer(Object& layer, TitlePushStart& start) {
  auto& attract = layer.Add<CommonUI>();
  attract.automovie = true;
  attract.moviestarttime = kSecondsUntilMovie;
  Object& normal = layer.AddChild("Normal");
  kit::Picture(normal, "Logo", "ui/logo", at::TopCentre(40, 560, 325));
  Object& panel = BuildPanels(layer, "Movie").show.Owner();
  // The only button of this layer gets the focus, so the pad can press it straight away.
  panel.Add<SetFocusButton>().startfocus =
      kit::PrimaryButton(panel, "PushStart", kEnter, [&start] { start.PushStart(); }, at::BottomCentre(176, 464, 104),
                         {.icon = "vpn_key", .sound = kit::Sound::kNone});
  start.Title1 = layer;
  start.Title1Show = panel;
  start.CanvasCommonUI = attract;
}

}  // namespace

void BuildTitle(Object& screen) {
  auto& start = screen.Add<TitlePushStart>();
  start.sysvoice = "system_countdown_12";
  kit::Backdrop(screen, "backdrop/house_evening");
  BuildStartLayer(screen.AddChild("Title1"), start);
  BuildListLayer(screen.AddChild("Title2"), start);
  // This has to follow both builders, since they are what fills the handles Title1 and Title2.
  screen.Add<ReturnSelectUI>().returnUI = {start.Title1, start.Title2};
}

void BuildLogo(Object& screen) {
  constexpr int kFramesShown = 90;
  kit::Backdrop(screen);
  kit::Fading(kit::Picture(screen, "Logo", "ui/logo", at::Size(620, 360)).Owner(), kFramesShown / 3);
  Object& handOver = screen.AddChild("HandOver");
  // The object is switched off before CommonLogo joins it, so that its OnStart, which loads the
  // movie at once, waits for the timer to switch the object on after 90 frames.
  handOver.SetActive(false);
  handOver.Add<CommonLogo>().nextscene = "Title";
  auto& timer = screen.Add<ObjectActive>();
  timer.obj = {handOver};
  timer.delayframe = {kFramesShown};
}

void BuildHome(Object& screen) {
  kit::Backdrop(screen);
  // The tools lead to the pad title even on a device that has no account yet.
  screen.Add<ChangeScene2>().scene = QARVMainSystem::userToken.empty() ? "LanguageSelect" : "DownloadAssets";
}

}  // namespace orchard

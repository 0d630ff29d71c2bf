/*
 * Builds bars of buttons that follow the play by polling it: `MakeTool` and `ShowWhile` add an
 * `EveryFrame` callback that reads the state and sets colours or fading, so nobody has to tell the
 * bars of a change. Presses go the other way, through `Command`, which tidies up focus, key and
 * tray before it passes the action on to the manager. The reading bar has to be built before the
 * top bar, which looks up one of its buttons by name. The tray is made last, and `Command` finds
 * it at the press.
 */
#include "scenario/controls/toolbars.h"

#include <algorithm>

#include "core/play/play_request.h"
#include "engine/input/input.h"
#include "engine/toolkit/focus.h"
#include "scenario/controls/every_frame.h"
#include "scenario/system_menu/system_menu_ios_android.h"
#include "ui/kit/kit.h"

namespace orchard {
namespace {

constexpr Caption kLog{"ログ", "Log", "Verlauf", "Historique"};
constexpr Caption kAuto{"オート", "Auto", "Auto", "Auto"};
constexpr Caption kSkip{"早送り", "Skip", "Spulen", "Avance rapide"};
constexpr Caption kVoice{"ボイス", "Voice", "Stimme", "Voix"};
constexpr Caption kHide{"隠す", "Hide", "Verbergen", "Masquer"};
constexpr Caption kSkipToEnd{"最後まで", "To the end", "Zum Ende", "À la fin"};
constexpr Caption kSave{"クイックセーブ", "Quick save", "Schnell speichern", "Sauvegarde rapide"};
constexpr Caption kLoad{"クイックロード", "Quick load", "Schnell laden", "Chargement rapide"};
constexpr Caption kJump{"次の選択肢へ", "To the next choice", "Zur nächsten Wahl", "Au prochain choix"};
constexpr Caption kMute{"ミュート", "Mute", "Stumm", "Couper le son"};
constexpr Caption kGuide{"基本操作", "Controls", "Steuerung", "Commandes"};

constexpr float kToolWidth = 128;
// A tool's words may reach a little past its slot, over its neighbours' margins, rather than shrink.
constexpr Placement kToolWords = at::BottomCentre(6, kToolWidth + 28, 34);
constexpr float kTrayWidth = 384;
// An eighth per frame, so a full fade takes eight frames.
constexpr float kFadeStep = 0.125f;
// Frames after which the top bar shows, though the story has shown no text yet: by then its first picture is up.
constexpr int kLongestOpening = 24;
constexpr Color kUnavailable = kit::kFadedInk.WithAlpha(0.45f);
constexpr kit::ButtonOptions kSilent{.sound = kit::Sound::kNone};

using Test = std::function<bool()>;

// One button of a bar or of the tray. An empty `isOn` means that it never lights up, an empty
// `isAvailable` that only `forceauto` greys it.
struct Tool {
  std::string name;
  std::string_view icon;
  Caption words;
  kit::Action action;
  Test isOn;
  Test isAvailable;
  kit::Sound sound = kit::Sound::kNone;
};

// After a press the keys go back to the story, and that press does not also advance it.
kit::Action Command(ADVManager& manager, kit::Action action) {
  // `manager.tray` is read at the press, so a command may be made before the tray exists. The tray
  // is put away even if the manager then refuses the action. The action comes last, so that one
  // which opens the tray or moves the focus is not undone by this tidying.
  return [&manager, action = std::move(action)] {
    focus::Select(nullptr);
    input::Swallow("Circle");
    manager.tray->SetActive(false);
    if (manager.TakesCommands()) action();
  };
}

Button& MakeTool(Object& object, ADVManager& manager, const Tool& tool, const Placement& iconPlace,
                 const Placement& wordsPlace, const kit::Style& style) {
  Image& glow = kit::Shape(object, "Glow", at::Fill(4), kClear, {.radius = 16});
  Text& icon = kit::Icon(object, "Icon", tool.icon, iconPlace);
  Text& words = kit::Label(object, "Label", tool.words, wordsPlace, style);
  Button& button = kit::MakeButton(object, Command(manager, tool.action), tool.sound);
  // The callback keeps its own copy of `tool`, since the callers' lists are gone once the bars are
  // built. The rest is held by reference, as it belongs to the same object as the callback.
  object.Add<EveryFrame>([&glow, &icon, &words, &button, tool] {
    const bool on = tool.isOn && tool.isOn();
    const bool available = !PlayControls::forceauto && (!tool.isAvailable || tool.isAvailable());
    const bool touched = button.CurrentState() == Control::State::kPressed;
    // Being on wins: such a tool keeps its lit colours even while `forceauto` greys the others.
    // The grey is only a colour, and `Command` does not ask `isAvailable`.
    glow.color = on ? kit::kPetal : touched ? kit::kMist : kClear;
    icon.color = words.color = on ? kit::kBlossom : available ? kit::kInk : kUnavailable;
  });
  return button;
}

// Fades the object in while `wanted` holds, and out otherwise.
void ShowWhile(Object& object, Test wanted) {
  auto& group = object.Add<GroupAlpha>();
  group.alpha = 0;
  object.Add<EveryFrame>([&group, wanted = std::move(wanted)] {
    // `wanted` is called just once per run, which the frame counter in `BuildTopBar` relies on.
    // The object stops taking presses as soon as the test fails, while its picture still needs up
    // to eight frames to fade.
    group.blocksPointer = group.interactable = wanted();
    group.alpha = Clamp01(group.alpha + (group.interactable ? kFadeStep : -kFadeStep));
  });
}

Object& BuildTray(Object& canvas, ADVManager& manager) {
  const Tool tools[] = {
      {"QuickSave",
       "bookmark_border",
       kSave,
       [&] { manager.Button_QuickSave(); },
       {},
       [] { return PlayRequest::isNormalPlay; }},
      {"QuickLoad", "bookmarks", kLoad, [&] { manager.Button_QuickLoad(); }, {}, Restarter::CanQuickLoad},
      {"SelectJump", "call_split", kJump, [&] { manager.Button_SelectJump(); }, {}, Restarter::CanSelectJump},
      {"Mute", "volume_off", kMute, ADVManager::MutoOnOff, ADVManager::IsMuted},
      {"Guide", "help_outline", kGuide, [&] { manager.Button_KihonSousa(); }}};

  Object& tray = canvas.AddChild("Tray");
  // Closing needs no code of its own, because `Command` hides the tray before it runs the action;
  // the action only adds the sound.
  const kit::Action close = Command(manager, [] { kit::PlaySound(kit::Sound::kCancel); });
  tray.Add<FocusTrap>().onCancel = close;
  kit::MakeButton(tray.AddChild("Outside"), close, kit::Sound::kNone).navigation = Control::Navigation::kNone;
  // The height follows the list: five tools give five rows of `kTouch`, and 32 for the margins.
  Object& card = kit::Card(tray, "Panel", at::TopRight(24, 112, kTrayWidth, std::size(tools) * kit::kTouch + 32));
  kit::Border(card, kit::kGold.WithAlpha(0.55f), 8, 14, 1.5f);
  for (float top = kit::kGap; const Tool& tool : tools) {
    MakeTool(card.AddChild(tool.name, at::Top(top, kit::kTouch, kit::kGap)), manager, tool, at::MiddleLeft(20, 40, 40),
             at::Fill(80, 0, 8, 0), kit::kStrong);
    top += kit::kTouch;
  }
  tray.SetActive(false);
  return tray;
}

// Runs inside `Command`, which has just cleared the focus, so the first tool is selected to give
// the keys a place to start. The path is made of names given in `BuildTray` and has to change with
// them.
void OpenTray(const SystemMenu_iOSAndroid& buttons) {
  buttons.OpenSystemMenu();
  buttons.SystemMenu->Find("Panel/QuickSave")->Get<Button>()->Select();
}

// Back log, auto, skip and voice, then hide.
std::vector<Tool> ReadingTools(ADVManager& manager) {
  // Hide has to stay last, since `BuildCentredBar` drops the last entry, and `BuildTopBar` looks
  // it up by the name "TextBOX_OFF".
  return {{"Log", "history", kLog, [&] { manager.Button_BackLogChangeActive(); }},
          {"Auto",
           "play_circle_outline",
           kAuto,
           [&] { manager.advance->CheckAuto(true); },
           [] { return PlayControls::auto_ && !PlayControls::autoend; },
           {},
           kit::Sound::kChange},
          {"Skip",
           "fast_forward",
           kSkip,
           [&] { manager.advance->CheckSkip(true); },
           [] { return PlayControls::skip; },
           {},
           kit::Sound::kChange},
          {"Voice",
           "record_voice_over",
           kVoice,
           [&] { manager.interpreter->presenter->PlayVoice(); },
           {},
           [&] { return manager.interpreter->presenter->HasVoice(); }},
          {"TextBOX_OFF",
           "visibility_off",
           kHide,
           [&] { manager.Button_MessageWindowShowHide(); },
           {},
           {},
           kit::Sound::kCancel}};
}

}  // namespace

// Needs `manager.tags->messagescript` to be set already, because the buttons are also added to its
// `enableButtons`.
void BuildReadingBar(Object& window, ADVManager& manager) {
  Object& bar = kit::Row(window, "ReadingBar", at::Bottom(12, kit::kTouch), 0);
  for (const Tool& tool : ReadingTools(manager)) {
    // The slot keeps the room of a tool that is taken away.
    Object& slot = bar.AddChild("Slot", at::Size(kToolWidth, kit::kTouch));
    manager.tags->messagescript->enableButtons.emplace_back(MakeTool(slot.AddChild(tool.name), manager, tool,
                                                                     at::TopCentre(10, 36, 36), kToolWords,
                                                                     kit::kBody.Sized(22).Centred()));
  }
}

void BuildCentredBar(Object& canvas, ADVManager& manager) {
  std::vector<Tool> tools = ReadingTools(manager);
  tools.pop_back();  // there is no window to hide
  // Four tools are left, so the card is 4 * 128 = 512 wide, plus a gap on either side.
  const float width = static_cast<float>(tools.size()) * kToolWidth + 2 * kit::kGap;
  Object& bar = kit::Card(canvas, "CentredBar", at::BottomCentre(kit::kMargin, width, kit::kTouch + kit::kGap));
  ShowWhile(bar, [&] { return manager.TakesCommands() && PlayControls::textType == TextType::kCenter; });
  Object& row = kit::Row(bar, "Tools", at::Fill(kit::kGap, kit::kGap / 2, kit::kGap, kit::kGap / 2), 0);
  for (const Tool& tool : tools) {
    MakeTool(row.AddChild(tool.name, at::Size(kToolWidth, kit::kTouch)), manager, tool, at::TopCentre(10, 36, 36),
             kToolWords, kit::kBody.Sized(22).Centred());
  }
}

void BuildTopBar(Object& canvas, ADVManager& manager) {
  auto& buttons = canvas.Add<SystemMenu_iOSAndroid>();
  Object& bar = canvas.AddChild("TopBar", at::Top(kit::kGap, kit::kTouch, kit::kGap));
  // While the story is still coming the picture is dark, and the bar would fade in dark on dark: it waits for the
  // first text or choice, or for the picture to come.
  ShowWhile(bar, [&manager, waited = 0]() mutable {
    // Input or a choice fills the counter at once. Otherwise it grows by one per call, and the
    // 24th call is the first to pass. From then on it stays at 24, so a later pause in the text
    // does not hide the bar again.
    if (PlayControls::caninput || PlayControls::select) waited = kLongestOpening;
    waited = std::min(waited + 1, kLongestOpening);
    return waited == kLongestOpening && manager.TakesCommands() && !manager.IsPictureBare();
  });
  Object& skip = bar.AddChild("SkipToEnd", at::MiddleLeft(0, 232, kit::kTouch));
  Image& pill = kit::Shape(skip, "Pill", at::Fill(8), kit::kPaper, {.radius = kit::kRound, .shadow = true});
  kit::Label(pill.Owner(), "Label", kSkipToEnd, at::Fill(24, 0, 56, 0), kit::kStrong.Sized(24).Centred());
  kit::Icon(pill.Owner(), "Icon", "skip_next", at::MiddleRight(20, 36, 36));
  kit::MakeButton(skip, Command(manager, [&] { manager.SkipAPP(); })).targetGraphic = pill;
  kit::IconButton(bar, "More", "more_horiz", Command(manager, [&] { OpenTray(buttons); }),
                  at::MiddleRight(kit::kTouch, kit::kTouch, kit::kTouch));
  kit::IconButton(bar, "Menu", "menu", Command(manager, [&] { manager.Button_SystemMenuShow(); }),
                  at::MiddleRight(0, kit::kTouch, kit::kTouch), kSilent);

  Object& corner = canvas.AddChild("Corner", at::BottomRight(56, 32, kit::kTouch, kit::kTouch));
  // Tests `IsPictureBare` the other way round from the top bar, so the two are not wanted
  // together. The button calls the same toggle as the hide tool.
  ShowWhile(corner, [&] { return manager.TakesCommands() && manager.IsPictureBare(); });
  const kit::Action showWindow = Command(manager, [&] { manager.Button_MessageWindowShowHide(); });
  buttons.TextBOX_ON = kit::IconButton(corner, "TextBOX_ON", "visibility", showWindow, at::Fill()).Owner();
  // This is the hide tool of the reading bar, so that bar must already stand under this canvas.
  buttons.TextBOX_OFF = canvas.FindDeep("TextBOX_OFF");
  buttons.SystemMenu = manager.tray = BuildTray(canvas, manager);
}

}  // namespace orchard

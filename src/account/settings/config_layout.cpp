/*
 * Builds the settings screen: two pages of rows, the buttons that turn between them, and the
 * buttons for going back, resetting and applying. Each row is a focusable button with a control on
 * its right, and the control's component finds the row's MyButtonSliderEvent above it to read the
 * pad. Touch buttons call the same Move that the pad reaches through PadSetting, so both inputs
 * follow the same limits and raise the same change flag. The screen's commands go to a single
 * ConfigScreen.
 */
#include "account/settings/config_layout.h"

#include "account/settings/config_screen.h"
#include "account/settings/pad_controls.h"
#include "assets/panels/panel_layout.h"
#include "core/play/reader_settings.h"
#include "engine/storage/resources.h"
#include "engine/toolkit/focus.h"
#include "ui/buttons/button_states.h"
#include "ui/kit/kit.h"
#include "ui/kit/residents.h"
#include "ui/pad/start_focus.h"

namespace orchard {
namespace {

constexpr Caption kSettings{"設定", "Settings", "Einstellungen", "Réglages"};
constexpr Caption kReading{"メッセージ", "Reading", "Lesen", "Lecture"};
constexpr Caption kSound{"サウンド", "Sound", "Klang", "Son"};
constexpr Caption kSkipUnread{"未読も早送り", "Skip unread text", "Ungelesenes vorspulen",
                              "Avance rapide du texte non lu"};
constexpr Caption kFaceWindow{"顔ウィンドウ", "Speaker’s face", "Gesicht im Fenster", "Visage dans le cadre"};
constexpr Caption kStoryVoices{"物語のボイス", "Story voices", "Stimmen der Story", "Voix de l’histoire"};
constexpr Caption kSystemVoice{"システムボイス", "System voice", "Systemstimme", "Voix du système"};
constexpr Caption kOn{"オン", "On", "An", "Oui"};
constexpr Caption kOff{"オフ", "Off", "Aus", "Non"};
constexpr Caption kDefaults{"初期設定", "Defaults", "Standard", "Par défaut"};
constexpr Caption kApply{"適用する", "Apply", "Übernehmen", "Appliquer"};

// The settings and ConfigScreen play sounds themselves, depending on what a press achieved, so the
// buttons must stay silent or two sounds would overlap.
constexpr kit::ButtonOptions kSilent{.sound = kit::Sound::kNone};
constexpr float kControlWidth = 376;

// The pad has a button of its own for each of these, so its focus stays on the rows.
void ForTouch(Button& button) { button.navigation = Control::Navigation::kNone; }

// Returns the room for the row's control.
Object& Row(Object& rows, std::string name, std::string_view icon, const Caption& words, float height = 120) {
  Button& button = kit::CardButton(rows, std::move(name), {}, at::Top(0, height), kit::Sound::kNone);
  // Vertical navigation leaves left and right free to change the value of the focused row.
  button.navigation = Control::Navigation::kVertical;
  Object& row = button.Owner();
  // This must be on the row before a setting is added to its control, since AddSetting looks for
  // it upwards.
  row.Add<MyButtonSliderEvent>();
  kit::Icon(row, "Icon", icon, at::MiddleLeft(24, 36, 36), kit::kBlossom);
  // The right inset of 376 + 16 = 392 keeps long captions clear of the control.
  kit::Label(row, "Label", words, at::Fill(76, 8, kControlWidth + 16, 8), kit::kStrong.Sized(24));
  return row.AddChild("Control", at::MiddleRight(12, kControlWidth, height));
}

// Adds a setting and links it to its row's pad input. The object has to be inside a row already,
// because PadSetting::OnUpdate uses the link without a check.
template <typename Setting, typename... Args>
Setting& AddSetting(Object& object, const Args&... args) {
  auto& setting = object.Add<Setting>(args...);
  setting.mybutontslider = object.GetAbove<MyButtonSliderEvent>();
  return setting;
}

// The two arrows send the same steps of -1 and 1 for bars and for the voice chooser; what a step
// means is up to the setting's Move. They hold the setting by reference, so it must live as long
// as the buttons.
void Arrows(Object& room, PadSetting& setting, std::string_view less, std::string_view more) {
  ForTouch(kit::IconButton(
      room, "Less", less, [&setting] { setting.Move(-1); }, at::MiddleLeft(0, kit::kTouch, kit::kTouch), kSilent));
  ForTouch(kit::IconButton(
      room, "More", more, [&setting] { setting.Move(1); }, at::MiddleRight(0, kit::kTouch, kit::kTouch), kSilent));
}

void BarRow(Object& rows, const LevelSetting& level, float height = 120) {
  Object& room = Row(rows, level.name, level.icon, level.words, height);
  Object& track = kit::Shape(room, "Track", at::Size(184, 16), kit::kMist, {.radius = 8}).Owner();
  Object& bar = kit::Shape(track, "Bar", at::MiddleLeft(0, 183, 16), kit::kBlossom, {.radius = 8}).Owner();
  // The setting sits on the bar itself, because ConfigBar shows its level by resizing its own
  // object.
  Arrows(room, AddSetting<ConfigBar>(bar, level), "remove", "add");
}

ConfigOnOff& SwitchRow(Object& rows, std::string name, std::string_view icon, const Caption& words,
                       float height = 120) {
  Object& room = Row(rows, std::move(name), icon, words, height);
  auto& setting = AddSetting<ConfigOnOff>(room);
  // On is the left half, so that its step matches pressing left on the pad.
  for (const bool on : {true, false}) {
    // ConfigOnOff subtracts the step. From off, On gives 0 - (-1) = 1. Pressed again it would give
    // 2, which Move rejects, so the button for the current state does nothing.
    Button& side = kit::SecondaryButton(
        room, on ? "On" : "Off", on ? kOn : kOff, [&setting, on] { setting.Move(on ? -1 : 1); },
        on ? at::MiddleLeft(8, 172, kit::kTouch) : at::MiddleRight(8, 172, kit::kTouch), kSilent);
    ForTouch(side);
    kit::LabelOf(side).Owner().Place(at::Fill(60, 6, 20, 6));
    Object& socket =
        kit::Shape(side.Owner(), "Socket", at::MiddleLeft(20, 44, 44), kit::kPetal, {.radius = kit::kRound}).Owner();
    auto& mark = kit::Picture(socket, "Mark", SpritePtr(), at::Fill(2)).Owner().Add<ChangeOnOffImage>();
    // The mark asks for the value through a function rather than keeping a copy, so both halves
    // follow a change from the pad, a touch or a reset.
    mark.configonoff = [&setting] { return setting.GetValue(); };
    mark.on = resources::Sprite("icon/heart");
    mark.isOn = on;
  }
  return setting;
}

// The sprites are indexed by AudioSettings::sysvoiceCharaNo, so their order has to match its
// numbering, with the picture for any resident last. There must be at least sysvoiceCharaMax + 1
// of them, since the lookup by at() throws beyond the end.
void VoiceRow(Object& rows) {
  Object& room = Row(rows, "SystemVoice", "face", kSystemVoice, 192);
  auto& chooser = AddSetting<ConfigSystemVoice>(room);
  chooser.targetImage = kit::Picture(room, "Face", SpritePtr(), at::Size(152, 152));
  for (const kit::Resident& resident : kit::kResidents) {
    chooser.sprites.push_back(resources::Sprite(resident.Portrait("_icon")));
  }
  chooser.sprites.push_back(resources::Sprite("ui/any_resident"));
  Arrows(room, chooser, "chevron_left", "chevron_right");
}

// Returns the column for its rows.
Object& Page(Object& parent, std::string name, const Caption& title) {
  Object& page = parent.AddChild(std::move(name));
  // ConfigScreen finds the page to turn from through this component.
  page.Add<ConfigPage>();
  Object& ribbon = kit::Shape(page, "Ribbon", at::TopCentre(36, 400, 72), kit::kInk, {.radius = kit::kRound}).Owner();
  kit::Border(ribbon, kit::kGold, 5, kit::kRound, 1.5f);
  kit::Label(ribbon, "Title", title, at::Fill(), kit::kTitle.Sized(32).In(kWhite));
  return kit::Column(page, "Rows", at::Fill(kit::kMargin, 152, kit::kMargin, 160), 20);
}

Object& ReadingPage(Object& parent) {
  Object& rows = Page(parent, "Reading", kReading);
  for (const LevelSetting* level :
       {&levels::messageSpeed, &levels::messageTransparent, &levels::autoSpeed, &levels::skipSpeed}) {
    BarRow(rows, *level);
  }
  // Setting a flag makes the row switch that variable. It has to be set here, after creation, as
  // SwitchRow returns the setting without a target.
  SwitchRow(rows, "SkipUnread", "skip_next", kSkipUnread).flag = &ReaderSettings::forceskip;
  SwitchRow(rows, "FaceWindow", "portrait", kFaceWindow).flag = &ReaderSettings::faceON;
  // Page returned the column of rows, but the caller links and hides whole pages, hence the
  // parent.
  return *rows.Parent();
}

Object& SoundPage(Object& parent) {
  constexpr float kHeight = 136;
  Object& rows = Page(parent, "Sound", kSound);
  for (const LevelSetting* level : {&levels::bgm, &levels::se, &levels::voice}) BarRow(rows, *level, kHeight);
  // With no flag set, the switch works on the mixer level named by the group, here "ETCVolume".
  SwitchRow(rows, "StoryVoices", "forum", kStoryVoices, kHeight).VoiceGroup = "ETC";
  VoiceRow(rows);
  // Turn hides one page and shows its neighbour, so only one page may start visible.
  rows.Parent()->SetActive(false);
  return *rows.Parent();
}

void Link(Object& page, Object& other) {
  auto& links = *page.Get<ConfigPage>();
  // With two pages, left and right lead to the same neighbour. A third page would need separate
  // links for the two directions.
  links.ChangeUI_L = links.ChangeUI_R = other;
  page.Add<SetFocusButton>().startfocus = page.GetBelow<Button>();
}

}  // namespace

void BuildConfigMain(Object& screen) {
  // Over the story's menu, which waits behind it.
  screen.Add<Canvas>().sortOrder = kit::kPopUpOrder + 1;
  screen.Add<FocusTrap>();
  auto& config = screen.Add<ConfigScreen>();
  Object& page = kit::TitledPage(screen, kSettings, {}, "backdrop/library", 0.55f);
  CommonUI& panel = BuildPanels(screen, "Title").show;
  // Leave closes the screen through this panel, so it must be set before a command can run.
  config.commonUI = panel;
  ForTouch(kit::IconButton(
      panel.Owner(), "Back", "arrow_back", [&config] { config.Cancel(); },
      at::TopLeft(kit::kGap, 12, kit::kTouch, kit::kTouch), kSilent));

  Object& reading = ReadingPage(page);
  Object& sound = SoundPage(page);
  // Each page needs the other's object, so linking waits until both are built.
  Link(reading, sound);
  Link(sound, reading);
  ForTouch(kit::IconButton(
      page, "Previous", "chevron_left", [&config] { config.TurnLeft(); }, at::TopLeft(56, 28, kit::kTouch, kit::kTouch),
      kSilent));
  ForTouch(kit::IconButton(
      page, "Next", "chevron_right", [&config] { config.TurnRight(); }, at::TopRight(56, 28, kit::kTouch, kit::kTouch),
      kSilent));

  Object& buttons = kit::Row(page, "Buttons", at::Bottom(48, kit::kTouch));
  // Defaults and Apply run the same functions as Triangle and Circle in ConfigScreen, and the pad
  // uses those buttons instead of the focus.
  ForTouch(
      kit::SecondaryButton(buttons, "Defaults", kDefaults, [&config] { config.Reset(); }, kit::kButtonSize, kSilent));
  ForTouch(kit::PrimaryButton(buttons, "Apply", kApply, [&config] { config.Save(); }, kit::kButtonSize, kSilent));
}

}  // namespace orchard

/*
 * Runs the commands of the settings screen and undoes changes that were not applied. The controls
 * write straight to the live settings and raise Config::changeParam; BackUp has captured the
 * earlier values at creation, and SetBackUpConfig puts them back. While Config::upDateStop is set,
 * neither this screen nor the controls take input.
 */
#include "account/settings/config_screen.h"

#include "core/audio_settings.h"
#include "core/config.h"
#include "core/dialog/my_dialog.h"
#include "core/play/reader_settings.h"
#include "engine/base/scoped_flag.h"
#include "engine/input/input.h"
#include "engine/routine/waits.h"
#include "engine/toolkit/focus.h"
#include "ui/kit/sound.h"

namespace orchard {
namespace {

constexpr std::pair<std::string_view, void (ConfigScreen::*)()> kCommands[] = {
    {"Cross", &ConfigScreen::Cancel},
    {"Left Shoulder", &ConfigScreen::TurnLeft},
    {"Right Shoulder", &ConfigScreen::TurnRight},
    {"Triangle", &ConfigScreen::Reset},
    {"Circle", &ConfigScreen::Save}};

// The result holds a copy of the value but only a reference to the variable, which must therefore
// outlive it.
template <typename Value>
std::function<void()> Restorer(Value& live) {
  return [&live, kept = live] { live = kept; };
}

}  // namespace

void ConfigScreen::BackUp() {
  backups_ = {Restorer(AudioSettings::sysvoiceCharaNo),     Restorer(ReaderSettings::messageSpeed),
              Restorer(ReaderSettings::messageTransparent), Restorer(ReaderSettings::messageTextTransparent),
              Restorer(ReaderSettings::autoSpeed),          Restorer(ReaderSettings::skipSpeed),
              Restorer(ReaderSettings::forceskip),          Restorer(ReaderSettings::faceON)};
  // Mixer levels are reached by name, so they are kept in decibels. One that cannot be read is
  // kept as 0.
  for (const char* parameter : {"BGMVolume", "SEVolume", "VOICEVolume", "ETCVolume"}) {
    const float kept = AudioSettings::Mixer.Decibels(parameter).value_or(0);
    backups_.emplace_back([parameter, kept] { AudioSettings::Mixer.SetDecibels(parameter, kept); });
  }
}

void ConfigScreen::SetBackUpConfig() const {
  for (const auto& restore : backups_) restore();
}

// The clock check can take the screen away in the middle of anything.
void ConfigScreen::OnDestroy() {
  // A flag still raised here means that the changes were neither applied nor discarded.
  if (std::exchange(Config::changeParam, false)) SetBackUpConfig();
  Config::upDateStop = false;
}

void ConfigScreen::OnUpdate() {
  // Ask raises only the member flag; this line renews the shared stop each frame while the
  // question is open.
  if (forceUpDateStop_) Config::upDateStop = true;
  if (Config::upDateStop) return;
  // The early return above keeps `initConfig` raised during a question, so the controls can still
  // read the new values.
  Config::initConfig = false;
  for (const auto& [button, command] : kCommands) {
    if (input::ButtonDown(button)) return (this->*command)();
  }
}

void ConfigScreen::Turn(Handle<Object> ConfigPage::* neighbour) const {
  const ConfigPage& page = *FindComponent<ConfigPage>(Owner());
  kit::PlaySound(kit::Sound::kSelect);
  page.Owner().SetActive(false);
  (page.*neighbour)->SetActive(true);
}

void ConfigScreen::Cancel() {
  kit::PlaySound(kit::Sound::kCancel);
  if (!Config::changeParam) return Leave();
  Start(Ask("設定変更が保存されていません。\n変更内容を破棄しますが、よろしいですか？", [this] {
    SetBackUpConfig();
    Config::changeParam = false;
    Leave();
  }));
}

void ConfigScreen::Leave() const {
  Config::upDateStop = true;
  commonUI->ChangeUI(*commonUI->cancelUI.front());
}

void ConfigScreen::Reset() {
  kit::PlaySound(kit::Sound::kOk);
  Start(Ask("設定を初期化しますか？", [] {
    Config::InitConfig();
    Config::changeParam = true;
  }));
}

void ConfigScreen::Save() {
  kit::PlaySound(Config::changeParam ? kit::Sound::kOk : kit::Sound::kError);
  if (!Config::changeParam) return;
  // The player is told that the settings change, so they are kept for the next start too, from the moment of the YES:
  // the game may end while the dialog fades.
  Start(Ask(
      "設定を変更します。\nよろしいですか？",
      [this] {
        // The new backup makes the applied values the ones that a later discard returns to.
        BackUp();
        Config::SaveConfig();
        Config::changeParam = false;
      },
      When::kAtOnce));
}

Routine<> ConfigScreen::Ask(std::string question, std::function<void()> onYes, When when) {
  // The flag falls by itself when the routine ends, whichever answer was given.
  const ScopedFlag asking(forceUpDateStop_);
  const Handle<Object> focused = focus::Current();
  if (when == When::kAtOnce) {
    co_await MyDialog::shared->ShowDialogYESNO(std::move(question), std::move(onYes));
  } else if (co_await MyDialog::shared->ShowDialogYESNO(std::move(question))) {
    onYes();
  }
  // The controls get a frame to see `initConfig` before this screen clears it.
  co_await NextFrame();
  focus::Select(focused);
  Config::upDateStop = false;
}

}  // namespace orchard

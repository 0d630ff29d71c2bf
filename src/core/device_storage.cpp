/*
 * Watches for saves that the device refuses, tries them again and tells the player why. Tick
 * gathers the trouble of the preferences, the read flags and the kept acts, and hands its caller a
 * routine to run when there is something to tell. The checks and SaveOrWait show their dialog
 * themselves, within the flow that awaits them. All of them share `told`, so that Tick does not
 * repeat what a flow has just said.
 */
#include "core/device_storage.h"

#include "core/dialog/my_dialog.h"
#include "core/input_pause.h"
#include "core/play/read_flags.h"
#include "core/preference_keys.h"
#include "engine/base/frame_time.h"
#include "engine/base/log.h"

namespace orchard::DeviceStorage {
namespace {

constexpr double kRetrySeconds = 3;
// Read flags are handed to their writer as they are added, and waited for this often.
constexpr double kKeepSeconds = 0.5;

// Each says why, and on a line of its own what the player can do about it.
constexpr Caption kNoSpace{
    "端末の空き容量が足りないため、\nデータを保存できません。\n空き容量を増やしてください。",
    "The device has no space left, so the game cannot save.\nPlease free up some space.",
    "Auf dem Gerät ist kein Platz mehr frei, daher kann das Spiel nicht speichern.\nBitte schaffe etwas Platz.",
    "L’appareil n’a plus d’espace libre : le jeu ne peut pas enregistrer.\nLibérez un peu d’espace."};
constexpr Caption kNoPermission{
    "端末への書き込みが許可されていないため、\nデータを保存できません。\n端末の設定で書き込みを許可してください。",
    "The game is not allowed to write on this device, so it cannot save.\nPlease allow it in the device’s settings.",
    "Das Spiel darf auf diesem Gerät nicht schreiben, daher kann es nicht speichern.\nBitte erlaube es in den "
    "Einstellungen des Geräts.",
    "Le jeu n’a pas le droit d’écrire sur cet appareil : il ne peut pas enregistrer.\nAutorisez-le dans les réglages "
    "de l’appareil."};
constexpr Caption kReadOnly{
    "端末のストレージが読み取り専用のため、\nデータを保存できません。\n端末を再起動すると、直ることがあります。",
    "The device’s storage is read-only, so the game cannot save.\nRestarting the device may help.",
    "Der Speicher des Geräts ist schreibgeschützt, daher kann das Spiel nicht speichern.\nEin Neustart des Geräts kann "
    "helfen.",
    "Le stockage de l’appareil est en lecture seule : le jeu ne peut pas enregistrer.\nRedémarrer l’appareil peut "
    "aider."};
constexpr Caption kFileTooLarge{
    "ゲームが書き込めるファイルの大きさが\nシステムで制限されているため、\nデータを保存できません。\n制限を外してくださ"
    "い。",
    "The system limits the size of the files that the game may write, so it cannot save.\nPlease lift the limit.",
    "Das System begrenzt die Größe der Dateien, die das Spiel schreiben darf, daher kann es nicht speichern.\nBitte "
    "hebe die Grenze auf.",
    "Le système limite la taille des fichiers que le jeu peut écrire : il ne peut pas enregistrer.\nLevez cette "
    "limite."};
// Stands in for every trouble that has no text of its own.
constexpr Caption kCannotSave{"端末にデータを保存できません。\n端末を再起動すると、直ることがあります。",
                              "The game cannot save on this device.\nRestarting the device may help.",
                              "Das Spiel kann auf diesem Gerät nicht speichern.\nEin Neustart des Geräts kann helfen.",
                              "Le jeu ne peut pas enregistrer sur cet appareil.\nRedémarrer l’appareil peut aider."};
constexpr Caption kKeepsTrying{"保存できるまで、自動でくり返し試します。", "It keeps trying until it can.",
                               "Es versucht es weiter, bis es gelingt.",
                               "Il réessaie jusqu’à ce que ce soit possible."};

double lastRetry = 0;
double lastKeep = 0;
// True from the moment a trouble is told until Tick finds none left.
bool told = false;

// The reason comes first and `then` goes on the last line: in English, "no space left", "free up
// some space", "It keeps trying until it can."
std::string Told(prefs::Trouble trouble, const Caption& then) { return WhyNotSaved(trouble) + "\n" + then.Now(); }

// The flow that waits for this may have paused input, and without the resume the player could not
// tap OK. MyDialog::shared must exist by now.
Routine<> Tell(std::string text) {
  const InputResume resume;
  co_await MyDialog::shared->ShowDialogOK(std::move(text));
}

}  // namespace

std::string WhyNotSaved(prefs::Trouble trouble) {
  switch (trouble) {
    case prefs::Trouble::kNoSpace: return kNoSpace.Now();
    case prefs::Trouble::kNoPermission: return kNoPermission.Now();
    case prefs::Trouble::kReadOnly: return kReadOnly.Now();
    case prefs::Trouble::kFileTooLarge: return kFileTooLarge.Now();
    default: return kCannotSave.Now();
  }
}

void MarkTold() { told = true; }

std::optional<Routine<>> Tick() {
  const double now = frame::RealSeconds();
  if (now - lastKeep >= kKeepSeconds) {
    lastKeep = now;
    ReadFlags::KeepNow();
  } else {
    ReadFlags::Keep();
  }
  // One timer serves all three retries: after one at 6.0 seconds, the next comes in the first
  // frame at 9.0 or later.
  const bool retry = now - lastRetry >= kRetrySeconds;
  if (retry) {
    lastRetry = now;
    ReadFlags::Retry();
    KeptActs::Retry();
  }
  // The read flags and the kept acts are saved apart from the preferences, and must not be lost unsaid either.
  prefs::Trouble trouble = prefs::SaveTrouble();
  // The first trouble found is the one told, and the preferences go before the read flags and the
  // kept acts.
  if (trouble == prefs::Trouble::kNone) trouble = prefs::TroubleOf(ReadFlags::WriteError());
  if (trouble == prefs::Trouble::kNone) trouble = prefs::TroubleOf(KeptActs::WriteError());
  if (trouble == prefs::Trouble::kNone) {
    // Forgotten once everything is saved, so that a new trouble is told again.
    told = false;
    return std::nullopt;
  }
  // Stands before the return below, so that the preferences are retried even when the player has
  // been told or cannot be told yet.
  if (retry) prefs::Retry();
  // Before the first start the player has not chosen a language yet; the registration tells them itself.
  if (told || !MyDialog::shared || prefs::GetInt(keys::kFirstStartup) == 0) return std::nullopt;
  // Set before the routine runs; otherwise the next frame would return a second dialog for the
  // same trouble.
  told = true;
  log::Warning("The preferences cannot be saved; they wait in memory");
  return Tell(Told(trouble, kKeepsTrying));
}

Routine<bool> CheckCanSave(Caption refusal) {
  if (prefs::CanSave()) co_return true;
  // Set before the wait, since Tick goes on running while the dialog is up and would ask for one
  // of its own.
  told = true;
  co_await Tell(Told(prefs::SaveTrouble(), refusal));
  co_return false;
}

Routine<bool> CheckCanKeep(KeptActs::Act act, Caption refusal) {
  if (!co_await CheckCanSave(refusal)) co_return false;
  if (KeptActs::Keep(act)) co_return true;
  // Keep leaves the act in memory even when its write fails. It must go, or it would be sent later
  // although the player was refused here.
  KeptActs::Drop(act.key);
  told = true;
  co_await Tell(Told(prefs::TroubleOf(KeptActs::WriteError()), refusal));
  co_return false;
}

Routine<> SaveOrWait(Caption waiting) {
  // Leaves only when a save succeeds. Each failed round waits for the player's OK, so the loop
  // does not spin.
  while (!prefs::SaveNow()) {
    told = true;
    co_await Tell(Told(prefs::SaveTrouble(), waiting));
  }
}

}  // namespace orchard::DeviceStorage

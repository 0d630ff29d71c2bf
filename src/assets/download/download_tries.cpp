/*
 * Spaces the tries of a download and words the dialog that is shown when a round stops. For each
 * try of a file, DownloadAssrts::GetAssetsAsync waits for WaitBefore, calls Note as the request
 * leaves, and after a failure that is worth another try sleeps for PauseAfter. The only state is
 * the list of times in a RequestWindow; the other functions depend on their arguments and the
 * current language. FetchAll passes the trouble that ended a round to TroubleText.
 */
#include "assets/download/download_tries.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "assets/download/download_sizes.h"
#include "core/device_storage.h"
#include "core/language.h"

namespace orchard {
namespace {

// In seconds, like the times that WaitBefore and Note are given.
constexpr double kMinute = 60;

constexpr Caption kStopped{"ダウンロードが止まりました", "The download has stopped", "Der Download ist unterbrochen",
                           "Le téléchargement s’est arrêté"};
// Each takes the needed and the free space.
constexpr Caption kNoSpace{
    "空き容量が足りません。\nダウンロードには{}が必要ですが、\n空きは{}"
    "です。\n空きを作ってから、もう一度お試しください。",
    "There is not enough free space.\nThe download needs {},\nand {} is free.\nPlease make room and try again.",
    "Es ist nicht genug Speicher frei.\nDer Download braucht {},\nfrei sind nur {}.\nBitte schaffe Platz und versuche "
    "es noch einmal.",
    "L’espace libre ne suffit pas.\nLe téléchargement demande {},\net {} sont libres.\nFaites de la place, puis "
    "réessayez."};
// The system's limit on a file's size, or the file system's own: no room that the player makes would hold the file.
constexpr Caption kFileTooLarge{
    "ゲームが書き込めるファイルの大きさが\nシステムで制限されていて、\nダウンロードするファイルが\nその制限を超えていま"
    "す。\n"
    "制限を外してから、もう一度お試しください。",
    "The system limits the size of the files\nthat the game may write,\nand a file of the download is larger.\nPlease "
    "lift "
    "the limit and try again.",
    "Das System begrenzt die Größe der Dateien,\ndie das Spiel schreiben darf,\nund eine Datei des Downloads ist "
    "größer.\nBitte hebe die Grenze auf\nund versuche es noch einmal.",
    "Le système limite la taille des fichiers\nque le jeu peut écrire, et un fichier\ndu téléchargement est plus "
    "grand.\nLevez cette limite, puis réessayez."};
constexpr Caption kRefused{"サーバーがファイルの送信を断りました。\n時間をおいて、もう一度お試しください。",
                           "The server refused to send a file.\nPlease try again later.",
                           "Der Server verweigert eine Datei.\nBitte versuche es später noch einmal.",
                           "Le serveur refuse d’envoyer un fichier.\nVeuillez réessayer plus tard."};
constexpr Caption kIncomplete{"ファイルが途中までしか届きませんでした。\n時間をおいて、もう一度お試しください。",
                              "A file arrived incomplete.\nPlease try again later.",
                              "Eine Datei ist unvollständig angekommen.\nBitte versuche es später noch einmal.",
                              "Un fichier est arrivé incomplet.\nVeuillez réessayer plus tard."};
constexpr Caption kNoConnection{
    "サーバーにつながりません。\n通信できる場所で、もう一度お試しください。",
    "The server cannot be reached.\nPlease check the connection and try again.",
    "Der Server ist nicht erreichbar.\nBitte prüfe die Verbindung und versuche es noch einmal.",
    "Impossible de joindre le serveur.\nVérifiez la connexion, puis réessayez."};

}  // namespace

float PauseAfter(int failures, const DownloadPacing& pacing) {
  // With the default pacing, failures 1 to 5 give 1, 2, 4, 8 and 16 seconds, and the sixth gives
  // 32, which is cut to 30. The bound of 31 keeps the power at 2^30 or less, so that a long row of
  // failures cannot drive it to infinity.
  const float doubled = pacing.firstPause * std::exp2(static_cast<float>(std::min(failures, 31) - 1));
  return std::min(doubled, pacing.longestPause);
}

float RequestWindow::WaitBefore(double now, const DownloadPacing& pacing) const {
  // A limit of zero or less switches the spacing off, and leaving here also keeps the index below
  // within the list.
  if (pacing.requestsPerMinute <= 0 || std::ssize(times_) < pacing.requestsPerMinute) return 0;
  // Counted from the newest end: with 12 a minute and 12 times noted, the first at 100, a call at
  // 130 waits 30 seconds. An entry older than a minute gives a negative wait, which becomes 0.
  const double oldest = times_[times_.size() - static_cast<size_t>(pacing.requestsPerMinute)];
  return static_cast<float>(std::max(oldest + kMinute - now, 0.0));
}

void RequestWindow::Note(double now) {
  // Added before the old times are dropped, so the loop needs no check for an empty list: it stops
  // at this entry at the latest.
  times_.push_back(now);
  while (times_.front() <= now - kMinute) times_.pop_front();
}

std::string TroubleTitle() { return kStopped.Now(); }

std::string TroubleText(Trouble trouble, int64_t needed, int64_t free) {
  switch (trouble) {
    // The caption is picked while the game runs, hence fmt::runtime. Every translation must take
    // the needed size first and the free size second; a third placeholder would throw.
    case Trouble::kNoSpace: return fmt::format(fmt::runtime(kNoSpace.Now()), SizeText(needed), SizeText(free));
    case Trouble::kFileTooLarge: return kFileTooLarge.Now();
    case Trouble::kRefused: return kRefused.Now();
    case Trouble::kIncomplete: return kIncomplete.Now();
    // The three write troubles are turned back into the storage kinds from which WriteTrouble in
    // the download screen made them.
    case Trouble::kCannotWrite: return DeviceStorage::WhyNotSaved(prefs::Trouble::kOther);
    case Trouble::kNotAllowedToWrite: return DeviceStorage::WhyNotSaved(prefs::Trouble::kNoPermission);
    case Trouble::kReadOnly: return DeviceStorage::WhyNotSaved(prefs::Trouble::kReadOnly);
    default: return kNoConnection.Now();
  }
}

}  // namespace orchard

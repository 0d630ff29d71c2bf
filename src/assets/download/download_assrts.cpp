#include "assets/download/download_assrts.h"

#include <cerrno>
#include <cmath>
#include <numeric>
#include <set>

#include "assets/download/download_sizes.h"
#include "assets/files/s3_manager.h"
#include "assets/flow/steps.h"
#include "core/answers.h"
#include "core/application_manager.h"
#include "core/config.h"
#include "core/dialog/my_dialog.h"
#include "core/preference_keys.h"
#include "engine/base/frame_time.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/frame_loop.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/scene/screens.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "ui/motion/gauge_mask_script.h"

namespace orchard {

using QARVMainSystem::Assets;

namespace {

constexpr size_t kParallelDownloads = 10;
// Once a file has failed for long enough, a try that has stood still for this long is not waited for any more.
constexpr float kStallPastTheTime = 1;

std::string TimestampKey() { return keys::Timestamp(Config::LanguageCode()); }

steps::Step FetchAssetList(std::string timestamp) {
  Form form;
  if (!timestamp.empty()) form.Add("timestamp", timestamp);
  form.Add("platform", "android");
  return steps::Send("asset/get", form, OK_RETRY);
}

std::set<std::string> CacheFilesOf(const QARVMainSystem::AssetGet& list) {
  std::set<std::string> files;
  for (const Assets& asset : list.assets) files.insert(FileName(CacheFileOf(asset.assetID)));
  return files;
}

// The newest timestamp stored for another language: a download in it has left every file of its list whole in the
// cache, the files that every language shares among them. Empty when no other language has one.
std::string NewestOtherTimestamp(std::string_view language) {
  std::string newest;
  for (const char* other : {"ja", "en", "de", "fr"}) {
    if (other != language) newest = std::max(newest, prefs::GetString(keys::Timestamp(other)));
  }
  return newest;
}

// The server lists a file that every language shares with no language of its own.
bool IsShared(const Assets& asset) { return !asset.lang.IsAbsent() && asset.lang.empty(); }

// A shared file that a download in another language left whole, that has not changed since and that is not waiting
// for a repair: the first list of a new language need not fetch it again.
bool IsKeptFromAnotherLanguage(const Assets& asset, const std::set<std::string>& changedSince,
                               const RepairList& repairs) {
  const std::string file = CacheFileOf(asset.assetID);
  return IsShared(asset) && !changedSince.contains(FileName(file)) && !repairs.Holds(file) &&
         files::Size(file) == int64_t{asset.fileSize};
}

// What changed since the stored timestamp, and the damaged files that the whole list holds. Absent when the server
// did not answer. The first list of a language leaves out the shared files that another language's download keeps.
Routine<std::optional<QARVMainSystem::AssetGet>> FetchAssetLists() {
  const std::string language = Config::LanguageCode();
  const std::string timestamp = prefs::GetString(TimestampKey());
  const std::string other = timestamp.empty() ? NewestOtherTimestamp(language) : "";
  std::set<std::string> changedSinceOther;
  if (!other.empty()) {
    if (!co_await FetchAssetList(other)) co_return std::nullopt;
    changedSinceOther = CacheFilesOf(*QARVMainSystem::assetGet);
  }
  std::vector<Assets> again;
  if (RepairList().Concerns(language) && !timestamp.empty()) {
    if (!co_await FetchAssetList("")) co_return std::nullopt;
    const RepairList repairs;  // with what was found damaged while the list came
    for (const Assets& asset : QARVMainSystem::assetGet->assets) {
      if (repairs.Holds(CacheFileOf(asset.assetID))) again.push_back(asset);
    }
    RepairList::Listed(language, CacheFilesOf(*QARVMainSystem::assetGet));
  }
  if (!co_await FetchAssetList(timestamp)) co_return std::nullopt;
  QARVMainSystem::AssetGet list = *QARVMainSystem::assetGet;
  if (timestamp.empty()) RepairList::Listed(language, CacheFilesOf(list));
  if (!other.empty()) {
    const RepairList repairs;
    const size_t kept = std::erase_if(
        list.assets, [&](const Assets& asset) { return IsKeptFromAnotherLanguage(asset, changedSinceOther, repairs); });
    if (kept > 0) log::Info("{} files that every language shares are already here, and are not fetched again", kept);
    // Nothing is missing: the list is as complete as one whose files were all fetched.
    if (kept > 0 && list.assets.empty()) {
      prefs::SetString(TimestampKey(), list.timestamp);
      prefs::Save();
    }
  }
  const std::set<std::string> changed = CacheFilesOf(list);
  for (const Assets& asset : again) {
    if (!changed.contains(FileName(CacheFileOf(asset.assetID)))) list.assets.push_back(asset);
  }
  co_return list;
}

bool IsRefused(const Assets& asset) {
  if (url::MayOpen(asset.fileURL)) return false;
  log::Error("The asset \"{}\" is skipped: its address is no web address", std::string(asset.assetID));
  return true;
}

int64_t FreeSpace() { return files::FreeSpace(CacheFolder()).value_or(INT64_MAX); }

// What keeps the cache from taking any file, whatever room the disk reports; a full disk is told by its sizes.
Trouble WriteTrouble() {
  switch (prefs::TroubleOf(files::WriteError(CacheFolder()))) {
    case prefs::Trouble::kNoPermission: return Trouble::kNotAllowedToWrite;
    case prefs::Trouble::kReadOnly: return Trouble::kReadOnly;
    case prefs::Trouble::kFileTooLarge: return Trouble::kFileTooLarge;
    case prefs::Trouble::kOther: return Trouble::kCannotWrite;
    default: return Trouble::kNone;
  }
}

}  // namespace

void DownloadAssrts::OnCreate() { downloadLayer->SetActive(false); }

void DownloadAssrts::OnStart() {
  S3Manager::Instance();
  PrepareCache();
  Start(APIAccess());
}

Routine<> DownloadAssrts::APIAccess() {
  const InputPause pause;
  ApplicationManager& application = ApplicationManager::Instance();
  application.StopTimeCheck();
  co_await application.TimeCheckRoutine();
  co_await NextFrame();
  if (application.isStop) co_return;

  const steps::Version version = co_await steps::CheckVersion();
  if (version == steps::Version::kOutdated) {
    screens::Load("DownloadAssets");
    co_return;
  }
  std::optional<QARVMainSystem::AssetGet> list;
  if (version == steps::Version::kAccepted) list = co_await FetchAssetLists();
  if (!list) {
    screens::LoadAsync("Top");
  } else if (list->assets.empty()) {
    screens::LoadAsync("Loading");
  } else {
    SetInputEnabled(true);
    co_await DownloadList(*list);
  }
}

Routine<> DownloadAssrts::DownloadList(QARVMainSystem::AssetGet list) {
  assets = list.assets;
  const bool whole = std::erase_if(assets, IsRefused) == 0;
  // A download that stopped part way has left files of this list whole; the player is asked for the rest only.
  record.emplace(Config::LanguageCode() + " " + list.timestamp);
  std::erase_if(assets,
                [&](const Assets& asset) { return record->HasWhole(CacheFileOf(asset.assetID), asset.fileSize); });
  if (!assets.empty()) {
    for (const Assets& asset : assets) fileSize_total += asset.fileSize;
    downloadLayer->SetActive(true);
    if (!co_await MyDialog::shared->ShowDialogYESNO(SizeQuestion(fileSize_total), "Download file",
                                                    MyDialog::POPSIZE::SS, {34, 1, 36, 1})) {
      co_return RequestQuit();
    }
    loadingLayer->SetActive(true);
    if (!co_await FetchAll()) {
      screens::LoadAsync("Top");
      co_return;
    }
  }
  record->Finish();
  // With the old timestamp, the next visit is offered what was skipped again.
  if (whole) prefs::SetString(TimestampKey(), list.timestamp);
  prefs::Save();
  screens::LoadAsync("Loading");
}

Routine<bool> DownloadAssrts::FetchAll() {
  requestWindows.assign(assets.size(), {});
  downloaded_bytes.assign(assets.size(), 0);
  while (true) {
    std::vector<size_t> missing;
    for (size_t no = 0; no < assets.size(); ++no) {
      if (record->HasWhole(CacheFileOf(assets[no].assetID), assets[no].fileSize)) {
        downloaded_bytes[no] = assets[no].fileSize;
      } else {
        missing.push_back(no);
      }
    }
    ShowProgress();
    // Said at once, before a byte is fetched.
    Trouble stopped = WriteTrouble();
    if (stopped == Trouble::kNone) {
      stopped = FreeSpace() < BytesMissing() ? Trouble::kNoSpace : co_await StartGetObjectRoutine(std::move(missing));
    }
    if (stopped == Trouble::kNone) co_return true;
    if (!co_await MyDialog::shared->ShowDialogRETRY(TroubleText(stopped, BytesMissing(), FreeSpace()),
                                                    TroubleTitle())) {
      co_return false;
    }
  }
}

Routine<Trouble> DownloadAssrts::StartGetObjectRoutine(std::vector<size_t> missing) {
  endCount = 0;
  givingUp = false;
  trouble = Trouble::kNone;
  size_t next = 0;
  for (; endCount < next || (next < missing.size() && !givingUp); co_await NextFrame()) {
    if (next < missing.size() && next - endCount < kParallelDownloads && !givingUp)
      Start(GetAssetsAsync(missing[next++]));
    ShowProgress();
  }
  ShowProgress();
  co_return trouble;
}

Routine<> DownloadAssrts::GetAssetsAsync(size_t no) {
  RequestWindow& window = requestWindows[no];
  double failingSince = -1;
  for (int failures = 1;; ++failures) {
    co_await RealSeconds(window.WaitBefore(frame::RealSeconds(), pacing));
    const double started = frame::RealSeconds();
    window.Note(started);
    const Trouble failure = co_await TryOnce(no, failingSince < 0 ? INFINITY : failingSince + pacing.giveUpAfter);
    if (failure == Trouble::kNone) break;

    if (failingSince < 0) failingSince = started;
    const float failing = static_cast<float>(frame::RealSeconds() - failingSince);
    // Trying again would meet the same answer, or the same limit.
    const bool lasting = failure == Trouble::kRefused || failure == Trouble::kFileTooLarge;
    if (!lasting && failing >= pacing.giveUpAfter) givingUp = true;
    if (lasting || givingUp) {
      trouble = std::max(trouble, failure);
      break;
    }
    // The last try comes when the time is up, so that the player hears of the first failure within that time.
    const double resume = frame::RealSeconds() + std::min(PauseAfter(failures, pacing), pacing.giveUpAfter - failing);
    co_await Until([this, resume] { return givingUp || frame::RealSeconds() >= resume; });
    if (givingUp) {
      trouble = std::max(trouble, failure);
      break;
    }
  }
  ++endCount;
}

Routine<Trouble> DownloadAssrts::TryOnce(size_t no, double timeUp) {
  const Assets& asset = assets[no];
  const std::string file = CacheFileOf(asset.assetID);
  const std::string passing = PassingFileOf(file);
  HttpTransfer transfer = http::Send(HttpRequest::Download(asset.fileURL, passing));
  bool abandoned = false;
  for (float stalled = 0; !transfer.Done(); co_await NextFrame()) {
    const int64_t before = std::exchange(downloaded_bytes[no], transfer.DownloadedBytes());
    stalled = downloaded_bytes[no] > before ? 0 : stalled + frame::Delta();
    const bool late = stalled >= kStallPastTheTime && frame::RealSeconds() >= timeUp;
    abandoned = stalled >= pacing.stallSeconds || late || downloaded_bytes[no] > asset.fileSize;
    if (abandoned) transfer.Abort();
  }
  const HttpResponse& response = transfer.Response();
  // The server sent part of the file and then ended, whether it said so or broke the connection.
  const int64_t arrived = transfer.DownloadedBytes();
  const bool cutShort = !abandoned && !response.IsHttpError() && arrived > 0 && arrived < asset.fileSize;
  const std::optional<int64_t> size = response.Ok() ? files::Size(passing) : std::nullopt;
  const bool whole = size == asset.fileSize;
  if (whole && files::Move(passing, file)) {
    downloaded_bytes[no] = asset.fileSize;
    record->Add(file);
    RepairList::Repaired(file);
    co_return Trouble::kNone;
  }
  downloaded_bytes[no] = 0;
  files::Delete(passing);
  if (whole) {
    log::Warning("Download {} cannot be stored under its cache name", no + 1);
  } else if (size) {
    log::Warning("Download {} brought {} bytes instead of {}", no + 1, *size, int64_t{asset.fileSize});
  } else {
    log::Warning("Download {} failed with status {}. {}", no + 1, response.status, response.error);
  }
  if (response.status >= 400 && response.status < 500) co_return Trouble::kRefused;
  // Whatever room the disk reports, and however often it is tried.
  if (response.storeError == EFBIG) co_return Trouble::kFileTooLarge;
  // A disk that takes no more bytes may still report room: a limit on the file's size, or a quota.
  const bool unstored = whole || response.unstored;
  if (unstored || FreeSpace() < asset.fileSize) {
    const Trouble cannot = WriteTrouble();
    co_return cannot == Trouble::kNone ? Trouble::kNoSpace : cannot;
  }
  co_return cutShort ? Trouble::kIncomplete : Trouble::kNoConnection;
}

int64_t DownloadAssrts::BytesMissing() const {
  int64_t missing = 0;
  for (size_t no = 0; no < assets.size(); ++no) {
    if (downloaded_bytes[no] < assets[no].fileSize) missing += assets[no].fileSize;
  }
  return missing;
}

void DownloadAssrts::ShowProgress() {
  const int64_t received = std::reduce(downloaded_bytes.begin(), downloaded_bytes.end());
  gaugeMaskScript->value = ShareReceived(received, fileSize_total);
  text->text = ProgressLine(received, fileSize_total);
}

}  // namespace orchard

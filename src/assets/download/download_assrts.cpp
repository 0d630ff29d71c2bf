#include "assets/download/download_assrts.h"

#include <numeric>

#include "assets/download/asset_cache.h"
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
#include "engine/frame_loop.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/scene/screens.h"
#include "engine/storage/preferences.h"
#include "engine/text/text.h"
#include "ui/motion/gauge_mask_script.h"

namespace orchard {

using QARVMainSystem::Assets;

namespace {

constexpr size_t kParallelDownloads = 10;
constexpr float kStallSeconds = 20;
constexpr float kSecondsBetweenAttempts = 1;

std::string TimestampKey() { return keys::Timestamp(Config::LanguageCode()); }

steps::Step FetchAssetList() {
  Form form;
  if (const std::string timestamp = prefs::GetString(TimestampKey()); !timestamp.empty()) {
    form.Add("timestamp", timestamp);
  }
  form.Add("platform", "android");
  return steps::Send("asset/get", form);
}

bool IsRefused(const Assets& asset) {
  if (url::MayOpen(asset.fileURL)) return false;
  log::Error("The asset \"{}\" is skipped: its address is no web address", std::string(asset.assetID));
  return true;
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
  } else if (version != steps::Version::kAccepted || !co_await FetchAssetList()) {
    screens::LoadAsync("Top");
  } else if (QARVMainSystem::assetGet->assets.empty()) {
    screens::LoadAsync("Loading");
  } else {
    SetInputEnabled(true);
    co_await DownloadList(*QARVMainSystem::assetGet);
  }
}

Routine<> DownloadAssrts::DownloadList(QARVMainSystem::AssetGet list) {
  std::vector<Assets> queue = list.assets;
  const bool whole = std::erase_if(queue, IsRefused) == 0;
  for (const Assets& asset : queue) fileSize_total += asset.fileSize;

  downloadLayer->SetActive(true);
  if (!co_await MyDialog::shared->ShowDialogYESNO(SizeQuestion(fileSize_total), "Download file", MyDialog::POPSIZE::SS,
                                                  {34, 1, 36, 1})) {
    co_return RequestQuit();
  }
  loadingLayer->SetActive(true);
  co_await StartGetObjectRoutine(std::move(queue));
  // With the old timestamp, the next visit is offered what was skipped again.
  if (whole) prefs::SetString(TimestampKey(), list.timestamp);
  prefs::Save();
  screens::LoadAsync("Loading");
}

Routine<> DownloadAssrts::StartGetObjectRoutine(std::vector<Assets> queue) {
  downloaded_bytes.assign(queue.size(), 0);
  for (size_t next = 0; endCount < queue.size(); co_await NextFrame()) {
    if (next < queue.size() && next - endCount < kParallelDownloads) {
      Start(GetAssetsAsync(queue[next].fileURL, CacheFileOf(queue[next].assetID), next));
      ++next;
    }
    ShowProgress();
  }
  ShowProgress();
}

Routine<> DownloadAssrts::GetAssetsAsync(std::string url, std::string file, size_t no) {
  while (true) {
    HttpTransfer transfer = http::Send(HttpRequest::Download(url, file));
    for (float stalled = 0; !transfer.Done(); co_await NextFrame()) {
      const int64_t before = std::exchange(downloaded_bytes[no], transfer.DownloadedBytes());
      stalled = downloaded_bytes[no] > before ? 0 : stalled + frame::Delta();
      if (stalled >= kStallSeconds) transfer.Abort();
    }
    const HttpResponse& response = transfer.Response();
    downloaded_bytes[no] = response.Ok() ? transfer.DownloadedBytes() : 0;
    if (response.Ok()) break;
    log::Warning("Download {} failed with status {} and is tried again. {}", no + 1, response.status, response.error);
    co_await RealSeconds(kSecondsBetweenAttempts);
  }
  ++endCount;
}

void DownloadAssrts::ShowProgress() {
  const int64_t received = std::reduce(downloaded_bytes.begin(), downloaded_bytes.end());
  gaugeMaskScript->value = ShareReceived(received, fileSize_total);
  text->text = ProgressLine(received, fileSize_total);
}

}  // namespace orchard

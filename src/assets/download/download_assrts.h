// Brings the asset cache up to date, then goes on to "Loading".
#pragma once

#include <vector>

#include "assets/flow/progress_screen.h"
#include "core/records/account.h"

namespace orchard {

class DownloadAssrts : public ProgressScreen {
 public:
  Handle<Object> downloadLayer;  // shown from the size question on
  Handle<Object> loadingLayer;   // shown while files arrive

 private:
  void OnCreate() override;
  void OnStart() override;

  Routine<> APIAccess();
  Routine<> DownloadList(QARVMainSystem::AssetGet list);
  // Starts the downloads and shows their progress until all are in the cache.
  Routine<> StartGetObjectRoutine(std::vector<QARVMainSystem::Assets> queue);
  // Tries until the file is whole.
  Routine<> GetAssetsAsync(std::string url, std::string file, size_t no);
  void ShowProgress();

  size_t endCount = 0;
  int64_t fileSize_total = 0;
  std::vector<int64_t> downloaded_bytes;  // of each download's present attempt
};

}  // namespace orchard

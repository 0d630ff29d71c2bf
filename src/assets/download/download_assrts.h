// Brings the asset cache up to date, then goes on to "Loading".
#pragma once

#include <optional>
#include <vector>

#include "assets/download/asset_cache.h"
#include "assets/download/download_tries.h"
#include "assets/flow/progress_screen.h"
#include "core/records/account.h"

namespace orchard {

class DownloadAssrts : public ProgressScreen {
 public:
  Handle<Object> downloadLayer;  // shown from the size question on
  Handle<Object> loadingLayer;   // shown while files arrive

  // Tests shorten it.
  static inline DownloadPacing pacing;

 private:
  void OnCreate() override;
  void OnStart() override;

  Routine<> APIAccess();
  // Asks the player about what is not yet whole, and fetches it.
  Routine<> DownloadList(QARVMainSystem::AssetGet list);
  // False when the player gives up after a trouble.
  Routine<bool> FetchAll();
  // One round over the files that are not yet whole, ten at a time. Ends when each is whole or has given up, and
  // tells why not all are whole.
  Routine<Trouble> StartGetObjectRoutine(std::vector<size_t> missing);
  // Tries until the file is whole, the server refuses it, or it has failed for long enough.
  Routine<> GetAssetsAsync(size_t no);
  // One request. The file is stored under its cache name only when it is as long as the list says. After `timeUp`, a
  // request that stands still is given up at once.
  Routine<Trouble> TryOnce(size_t no, double timeUp);
  int64_t BytesMissing() const;
  void ShowProgress();

  std::vector<QARVMainSystem::Assets> assets;
  std::optional<DownloadRecord> record;
  std::vector<RequestWindow> requestWindows;  // one per file, over all rounds
  size_t endCount = 0;                        // downloads of the round that have ended
  // A file has failed for long enough: the round starts no more files and takes no more tries.
  bool givingUp = false;
  Trouble trouble = Trouble::kNone;
  int64_t fileSize_total = 0;
  std::vector<int64_t> downloaded_bytes;  // of each file: its present try, or its size once it is whole
};

}  // namespace orchard

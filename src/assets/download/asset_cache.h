// Where downloaded assets are kept.
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace orchard {

std::string CacheFolder();
// Whether the file lies in the cache, where downloads are kept.
bool IsInCache(const std::string& path);
// Creates the folder, and sweeps out the unfinished files of a run that was killed.
void PrepareCache();
// The file of a listed asset: its id without a final "_android", ciphered.
std::string CacheFileOf(std::string_view assetID);
// Where a download of that file lies until it is known to be whole. The sweep of `PrepareCache` takes it too.
std::string PassingFileOf(const std::string& cacheFile);

// A downloaded file that cannot be opened, or that holds a damaged asset: it is deleted, and the asset lists of every
// language are asked for from the start again, so that the next download brings it back. Other files are left alone.
void ForgetDamagedDownload(const std::string& path);

// The files of one asset list that are already whole in the cache. It lasts, beside them, until that list is complete,
// so that a later attempt fetches only the rest: a file stored for an earlier list may be out of date, however whole it
// looks.
class DownloadRecord {
 public:
  // `list` names the list, by its language and timestamp. The record of any other list is forgotten.
  explicit DownloadRecord(std::string list);

  // Stored for this list, and of the listed size.
  bool HasWhole(const std::string& cacheFile, int64_t size) const;
  void Add(const std::string& cacheFile);
  // The list is complete.
  void Finish();

 private:
  void Save() const;

  std::string list_;
  std::set<std::string> files_;
};

}  // namespace orchard

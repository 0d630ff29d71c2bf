// Where downloaded assets are kept.
#pragma once

#include <cstdint>
#include <map>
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

// A downloaded file that cannot be opened, that holds a damaged asset or whose list cannot be read: it is deleted, and
// the next download brings it back; one that a download of this run brought back for that, and that is damaged again,
// only once it changes on the server. Other files are left alone.
void ForgetDamagedDownload(const std::string& path);

// The downloaded files that were found damaged and deleted. The next download of each language fetches those of them
// that its whole list holds, beside what is new, so that a repair fetches only what is damaged. It lies in the cache
// beside them.
class RepairList {
 public:
  RepairList();

  // Whether a download in the language is to look for damaged files in its whole list.
  bool Concerns(std::string_view language) const;
  bool Holds(const std::string& cacheFile) const;
  // Each changes the list as it lies in the cache now.
  // The whole list of the language names these files; the others are none of its concern.
  static void Listed(std::string_view language, const std::set<std::string>& cacheFiles);
  // The file is whole again, for every language.
  static void Repaired(const std::string& cacheFile);
  // False when it cannot be kept.
  static bool Add(const std::string& cacheFile);

 private:
  bool Save() const;

  std::map<std::string, std::set<std::string>> languagesOf_;  // a file's name to the languages still to look for it
  bool writable_ = true;
};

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

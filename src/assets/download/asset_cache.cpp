#include "assets/download/asset_cache.h"

#include <algorithm>
#include <optional>
#include <set>

#include "assets/files/encrypt_decrypt.h"
#include "core/preference_keys.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"

namespace orchard {
namespace {

constexpr std::string_view kPassing = ".partial-";

constexpr std::string_view kLanguages[] = {"ja", "en", "de", "fr"};

// Dotted, so that they never meet a cache name, which is Base64.
std::string RecordFile() { return CacheFolder() + "/.download-record"; }
std::string RepairFile() { return CacheFolder() + "/.repairs"; }

// The noted files that a download of this run has fetched again. One of them that is damaged once more is damaged as
// the server holds it: noted again, it would be fetched, and found damaged, at every start.
std::set<std::string>& FetchedAgain() {
  static std::set<std::string> names;
  return names;
}

}  // namespace

std::string CacheFolder() { return folders::Data() + "/Cache"; }

bool IsInCache(const std::string& path) { return path.starts_with(CacheFolder() + "/"); }

void PrepareCache() {
  files::CreateFolder(CacheFolder());
  for (const std::string& file : files::List(CacheFolder())) {
    if (FileName(file).starts_with(kPassing)) files::Delete(file);
  }
}

std::string CacheFileOf(std::string_view assetID) {
  constexpr std::string_view kPlatform = "_android";
  if (assetID.ends_with(kPlatform)) assetID.remove_suffix(kPlatform.size());
  return CacheFolder() + "/" + Encrypt_Decrypt::EncryptionString(assetID);
}

std::string PassingFileOf(const std::string& cacheFile) {
  return CacheFolder() + "/" + std::string(kPassing) + FileName(cacheFile);
}

void ForgetDamagedDownload(const std::string& path) {
  if (!IsInCache(path) || !files::Exists(path)) return;
  if (FetchedAgain().contains(FileName(path))) {
    // Without a note: a download fetches it again once it changes on the server, and the shipped copy serves until
    // then.
    log::Warning(
        "The downloaded file {} is damaged as the server holds it; it is deleted, and downloaded again once it "
        "changes there",
        path);
    files::Delete(path);
    return;
  }
  // Noted before the file goes: a file deleted while nothing says so would never be fetched again.
  if (!RepairList::Add(path)) {
    // Without the note, every list is asked for from the start.
    for (const char* key : keys::kTimestamps) prefs::DeleteKey(key);
    if (!prefs::SaveNow()) {
      return log::Warning("The downloaded file {} is damaged; it stays until the device can save", path);
    }
  }
  log::Warning("The downloaded file {} is damaged; it is deleted and will be downloaded again", path);
  files::Delete(path);
}

RepairList::RepairList() {
  const std::optional<std::string> text = files::Read(RepairFile());
  // One that lies there but cannot be read is never written over: the files it names would be forgotten.
  writable_ = text || !files::Exists(RepairFile());
  for (const std::string& line : SplitLines(text.value_or(""))) {
    std::vector<std::string> words = Split(line, ' ');
    if (words.size() < 2) continue;
    languagesOf_[words.front()].insert(words.begin() + 1, words.end());
  }
}

bool RepairList::Concerns(std::string_view language) const {
  return std::ranges::any_of(languagesOf_,
                             [&](const auto& entry) { return entry.second.contains(std::string(language)); });
}

bool RepairList::Holds(const std::string& cacheFile) const { return languagesOf_.contains(FileName(cacheFile)); }

void RepairList::Listed(std::string_view language, const std::set<std::string>& cacheFiles) {
  RepairList list;
  bool changed = false;
  for (auto entry = list.languagesOf_.begin(); entry != list.languagesOf_.end();) {
    if (!cacheFiles.contains(entry->first) && entry->second.erase(std::string(language))) changed = true;
    entry = entry->second.empty() ? list.languagesOf_.erase(entry) : std::next(entry);
  }
  if (changed) list.Save();
}

void RepairList::Repaired(const std::string& cacheFile) {
  RepairList list;
  if (!list.languagesOf_.erase(FileName(cacheFile))) return;
  FetchedAgain().insert(FileName(cacheFile));
  list.Save();
}

bool RepairList::Add(const std::string& cacheFile) {
  RepairList list;
  list.languagesOf_[FileName(cacheFile)] = {std::begin(kLanguages), std::end(kLanguages)};
  return list.Save();
}

bool RepairList::Save() const {
  if (!writable_) return false;
  if (languagesOf_.empty()) return files::Delete(RepairFile());
  std::string text;
  for (const auto& [file, languages] : languagesOf_) {
    text += file;
    for (const std::string& language : languages) text += " " + language;
    text += "\n";
  }
  return files::Write(RepairFile(), text);
}

DownloadRecord::DownloadRecord(std::string list) : list_(std::move(list)) {
  const std::vector<std::string> lines = SplitLines(files::Read(RecordFile()).value_or(""));
  if (lines.empty() || lines.front() != list_) return;
  files_.insert(lines.begin() + 1, lines.end());
}

bool DownloadRecord::HasWhole(const std::string& cacheFile, int64_t size) const {
  return files_.contains(FileName(cacheFile)) && files::Size(cacheFile) == size;
}

void DownloadRecord::Add(const std::string& cacheFile) {
  files_.insert(FileName(cacheFile));
  Save();
}

void DownloadRecord::Finish() {
  files_.clear();
  files::Delete(RecordFile());
}

void DownloadRecord::Save() const {
  std::string text = list_ + "\n";
  for (const std::string& file : files_) text += file + "\n";
  files::Write(RecordFile(), text);
}

}  // namespace orchard

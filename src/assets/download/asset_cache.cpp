#include "assets/download/asset_cache.h"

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

// Dotted, so that it never meets a cache name, which is Base64.
std::string RecordFile() { return CacheFolder() + "/.download-record"; }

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
  // The timestamps go first: a file deleted while they stay would never be fetched again.
  for (const char* key : keys::kTimestamps) prefs::DeleteKey(key);
  if (!prefs::SaveNow()) {
    return log::Warning("The downloaded file {} is damaged; it stays until the device can save", path);
  }
  log::Warning("The downloaded file {} is damaged; it is deleted and will be downloaded again", path);
  files::Delete(path);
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

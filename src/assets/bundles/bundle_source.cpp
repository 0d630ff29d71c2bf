/*
 * Finds the file behind a bundle's name, opens it, and remembers which open bundles came from
 * downloads. The lookups return a BundleFile without opening anything, and OpenBundle takes that
 * result, empty or not. A bundle opened from the cache is noted with its path through a weak
 * pointer, so the note does not keep it alive. DownloadedFileOf searches these notes, which is how
 * the registry tells downloads from shipped bundles.
 */
#include "assets/bundles/bundle_source.h"

#include <algorithm>

#include "assets/download/asset_cache.h"
#include "assets/files/encrypt_decrypt.h"
#include "assets/files/file_search.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"

namespace orchard {
namespace {

// The bundles opened from downloads, while they live.
[[clang::no_destroy]] std::vector<std::pair<std::weak_ptr<Bundle>, std::string>> downloaded;

}  // namespace

std::optional<BundleFile> FindCachedBundle(const std::string& name) {
  if (!FileSearch::IsSafeName(name)) return std::nullopt;
  // The plain name wins when both files exist.
  for (const std::string& candidate : {name, Encrypt_Decrypt::EncryptionString(name)}) {
    if (const auto path = FileSearch::FindFile(candidate)) return BundleFile{candidate, *path};
  }
  return std::nullopt;
}

std::optional<BundleFile> FindBundle(const std::string& name, const std::string& shippedSuffix) {
  const auto cached = FindCachedBundle(name);
  return cached ? cached : ShippedBundle(name, shippedSuffix);
}

std::optional<BundleFile> ShippedBundle(const std::string& name, const std::string& suffix) {
  const auto path = files::SafeJoin(folders::Streaming(), name);
  // The path is not checked for existence; a missing file shows only when it is opened.
  return path ? std::optional(BundleFile{name, *path + suffix}) : std::nullopt;
}

BundlePtr OpenBundle(const std::optional<BundleFile>& file) {
  if (!file) return nullptr;
  BundlePtr bundle = Bundle::Open(file->path);
  if (!bundle) {
    ForgetDamagedDownload(file->path);
  } else if (IsInCache(file->path)) {
    // Notes of bundles that are gone are dropped here, so the list does not grow with each
    // reopening.
    std::erase_if(downloaded, [](const auto& entry) { return entry.first.expired(); });
    downloaded.emplace_back(bundle, file->path);
  }
  return bundle;
}

std::optional<std::string> DownloadedFileOf(const BundlePtr& bundle) {
  const auto found = std::ranges::find_if(downloaded, [&](const auto& entry) { return entry.first.lock() == bundle; });
  // An expired note locks to null and would match a null bundle, hence the second test.
  return found == downloaded.end() || !bundle ? std::nullopt : std::optional(found->second);
}

}  // namespace orchard

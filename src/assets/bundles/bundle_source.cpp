#include "assets/bundles/bundle_source.h"

#include "assets/download/asset_cache.h"
#include "assets/files/encrypt_decrypt.h"
#include "assets/files/file_search.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"

namespace orchard {

std::optional<BundleFile> FindCachedBundle(const std::string& name) {
  if (!FileSearch::IsSafeName(name)) return std::nullopt;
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
  return path ? std::optional(BundleFile{name, *path + suffix}) : std::nullopt;
}

BundlePtr OpenBundle(const std::optional<BundleFile>& file) {
  if (!file) return nullptr;
  BundlePtr bundle = Bundle::Open(file->path);
  if (!bundle) ForgetDamagedDownload(file->path);
  return bundle;
}

}  // namespace orchard

#include "assets/download/asset_cache.h"

#include "assets/files/encrypt_decrypt.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"

namespace orchard {

std::string CacheFolder() { return folders::Data() + "/Cache"; }

void PrepareCache() {
  files::CreateFolder(CacheFolder());
  for (const std::string& file : files::List(CacheFolder())) {
    if (FileName(file).starts_with(".partial-")) files::Delete(file);
  }
}

std::string CacheFileOf(std::string_view assetID) {
  constexpr std::string_view kPlatform = "_android";
  if (assetID.ends_with(kPlatform)) assetID.remove_suffix(kPlatform.size());
  return CacheFolder() + "/" + Encrypt_Decrypt::EncryptionString(assetID);
}

}  // namespace orchard

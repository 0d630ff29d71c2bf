#include "assets/download/asset_cache.h"

#include "assets/files/encrypt_decrypt.h"
#include "engine/storage/folders.h"

namespace orchard {

std::string CacheFolder() { return folders::Data() + "/Cache"; }

std::string CacheFileOf(std::string_view assetID) {
  constexpr std::string_view kPlatform = "_android";
  if (assetID.ends_with(kPlatform)) assetID.remove_suffix(kPlatform.size());
  return CacheFolder() + "/" + Encrypt_Decrypt::EncryptionString(assetID);
}

}  // namespace orchard

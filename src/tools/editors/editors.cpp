/*
 * Deciphers item text in one call, taking key and vector from the settings and keeping nothing
 * between calls.
 */
#include "tools/editors/editors.h"

#include "core/settings.h"
#include "engine/base/cipher.h"

namespace orchard::tools {

std::optional<std::string> ItemManager::Aes256CBCDecode(std::string_view input) {
  return cipher::DecryptAes128Cbc(input, settings.itemCipherKey, settings.itemCipherIV, cipher::Padding::kZeros);
}

}  // namespace orchard::tools

/*
 * Keeps the language type and its stored preference in step, and converts between types and codes.
 */
#include "core/config.h"

#include <array>

#include "core/preference_keys.h"

namespace orchard {
namespace {

// Indexed by the language type, so the order must follow `kGerman` to `kJapanese`.
constexpr std::array<std::string_view, 4> kCodes{"de", "fr", "en", "ja"};

}  // namespace

void Config::LoadConfig() {
  languageType = prefs::GetInt(keys::kLanguageType, kEnglish);
  prefs::Save();
}

void Config::SetLanguageType(int type) {
  languageType = type;
  prefs::SetInt(keys::kLanguageType, type);
  prefs::Save();
}

std::string Config::GetLanguage() {
  const std::string code = LanguageCode();
  return code.empty() ? "" : "_" + code;
}

std::string Config::LanguageCode() {
  return languageType >= kGerman && languageType <= kJapanese ? std::string(kCodes[languageType]) : "";
}

int Config::LanguageTypeOf(std::string_view code) {
  // Stops before Japanese, which needs no comparison because it is also the result for an unknown
  // code.
  for (int type = kGerman; type < kJapanese; ++type) {
    if (kCodes[type] == code) return type;
  }
  return kJapanese;
}

}  // namespace orchard

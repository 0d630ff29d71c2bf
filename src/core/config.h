// The player's language, and the flags that the settings screens share.
#pragma once

#include <string>

namespace orchard {

struct Config {
  static constexpr int kGerman = 0;
  static constexpr int kFrench = 1;
  static constexpr int kEnglish = 2;
  static constexpr int kJapanese = 3;

  static inline int languageType = kEnglish;
  // The settings screen holds changes that are neither saved nor discarded.
  static inline bool changeParam = false;
  // The defaults were just applied, so the setting controls read their values again.
  static inline bool initConfig = false;
  // While set, the pad-driven screens ignore input.
  static inline bool upDateStop = false;

  static void LoadConfig();
  // Applies the default volumes and reader settings.
  static void InitConfig();
  // Applies those that the player has stored.
  static void LoadConfig_QARV();
  // Stores every value that the story's settings screen changes, as the player has applied them.
  static void SaveConfig();
  static void SetLanguageType(int type);
  // "_de", "_fr", "_en" or "_ja"; empty for an unknown type.
  static std::string GetLanguage();
  // The same without the underscore, as requests send it.
  static std::string LanguageCode();
  // The type for such a code; Japanese for an unknown one.
  static int LanguageTypeOf(std::string_view code);
};

}  // namespace orchard

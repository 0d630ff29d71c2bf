// Short texts that the screens themselves carry, in the four languages.
#pragma once

#include "core/config.h"

namespace orchard {

struct Caption {
  const char* ja;
  const char* en;
  const char* de;
  const char* fr;

  // In the player's language.
  std::string Now() const {
    switch (Config::languageType) {
      case Config::kEnglish: return en;
      case Config::kGerman: return de;
      case Config::kFrench: return fr;
      default: return ja;
    }
  }
};

}  // namespace orchard

// The name and the description that the header gives each page.
#pragma once

#include <string_view>
#include <vector>

#include "core/language.h"
#include "core/records/system_texts.h"

namespace orchard {

struct PagePlate {
  const char* name;
  std::vector<std::string_view> screens;
  Caption title;
  SystemLanguage SystemTextItem_ETC::* description = nullptr;
  // The page does without the status line and the description.
  bool nameOnly = false;
};

const std::vector<PagePlate>& PagePlates();
// Null for a page without a plate.
const PagePlate* PlateOf(std::string_view screen);

}  // namespace orchard

// A list of help topics, each of which opens its text in a pop-up.
#pragma once

#include "core/records/system_texts.h"
#include "engine/toolkit/scroll_view.h"
#include "ui/kit/page.h"

namespace orchard {

struct HelpTopic {
  // Also the name of its row.
  std::string key;
  std::string_view icon;
  const SystemLanguage& entry;
  // When set, the row does this instead of opening its text.
  kit::Action open = {};
};

// The pop-up is "HelpText", with "Title", "Text" and "Close".
kit::PopUpParts ShowHelpText(Object& page, const SystemLanguage& entry);

// The list is "Topics".
ScrollView& BuildHelpTopics(Object& page, const Placement& place, const std::vector<HelpTopic>& topics);

}  // namespace orchard

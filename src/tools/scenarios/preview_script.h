// Turns a scenario record into the script that previews it.
#pragma once

#include "tools/authoring/scenario_records.h"

namespace orchard::tools {

// What was typed, with an empty line added wherever a text is followed directly by a label, a tag, a command or a
// speaker, so that each of those is carried out and not shown as words of the text.
std::string Carried(std::string_view typed);

// The texts go in carried, each followed by the empty line that ends it. An option without a body is left out.
std::string PreviewScript(ScenarioFields scenario);

}  // namespace orchard::tools

// Turns a scenario record into the script that previews it.
#pragma once

#include "tools/authoring/scenario_records.h"

namespace orchard::tools {

// The texts go in as they are, each followed by the empty line that ends it. An option without a body is left out.
std::string PreviewScript(ScenarioFields scenario);

}  // namespace orchard::tools

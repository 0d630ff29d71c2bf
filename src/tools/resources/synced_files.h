// What the resource sync keeps in the data folder: the resources, and the stamp and dates of the last complete run.
#pragma once

#include "engine/storage/json.h"

namespace orchard::tools::synced {

bool HasStamp(const std::string& stamp);
void StoreStamps(const std::string& stamp, const std::string& dates);

// Those of the server's names whose date is new or unknown, less those that may not be stored.
std::vector<std::string> ChangedNames(const std::vector<std::string>& names, const Json& dates);
// Under the name, in its folders.
bool Store(const std::string& name, std::string_view bytes);

}  // namespace orchard::tools::synced

// Where downloaded assets are kept.
#pragma once

#include <string>

namespace orchard {

std::string CacheFolder();
// Creates the folder, and sweeps out the unfinished files of a run that was killed.
void PrepareCache();
// The file of a listed asset: its id without a final "_android", ciphered.
std::string CacheFileOf(std::string_view assetID);

}  // namespace orchard

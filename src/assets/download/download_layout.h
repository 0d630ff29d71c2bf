// The screen "DownloadAssets".
#pragma once

#include "engine/scene/object.h"

namespace orchard {

void BuildDownloadAssets(Object& screen);

}  // namespace orchard

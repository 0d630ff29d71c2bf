// Makes what the download has brought available.
#pragma once

#include "engine/scene/component.h"

namespace orchard {

// Closes the bundles and atlases and starts to open them anew. Those loads belong to `owner`, and go on after this.
Routine<> ReopenAssets(Handle<Component> owner);
bool AreAssetsOpen();

}  // namespace orchard

// Readies the game for the tools, which start without its loading sequence.
#pragma once

#include "engine/scene/component.h"

namespace orchard::tools {

class ToolIndex : public Component {
  static inline bool assetsOpened = false;

  void OnStart() override;
  // Previews can then show whatever this device has downloaded.
  Routine<> OpenAssets();
};

}  // namespace orchard::tools

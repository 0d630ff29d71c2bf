/*
 * Listens for loaded screens from its start on, and then turns on vertical sync with a target of
 * 60.
 */
#include "ui/frame/frame_manager.h"

#include "core/persistent_service.h"
#include "engine/base/frame_time.h"
#include "engine/scene/screens.h"

namespace orchard {

FrameManager& FrameManager::Instance() { return PersistentService(mInstance, "FrameManager"); }

void FrameManager::OnStart() {
  screens::loaded.Connect(*this, [](const std::string&, LoadMode) {
    // The active screen decides, not the loaded one.
    if (screens::ActiveName() == "Room") return;
    frame::verticalSync = true;
    frame::targetRate = 60;
  });
}

}  // namespace orchard

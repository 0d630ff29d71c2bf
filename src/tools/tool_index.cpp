/*
 * Ends test plays whenever a tool index starts, and reopens the assets once per process.
 */
#include "tools/tool_index.h"

#include "assets/loading/reopen_assets.h"
#include "core/input_pause.h"
#include "core/play/test_play.h"
#include "tools/prototype/pages.h"

namespace orchard::tools {

void ToolIndex::OnStart() {
  EndTestPlays();
  TestWebRequest::LeftThePrototype();
  // exchange returns the old flag, so later starts skip this.
  if (!std::exchange(assetsOpened, true)) Start(OpenAssets());
}

Routine<> ToolIndex::OpenAssets() {
  const InputPause pause;
  co_await ReopenAssets(this);
  co_await Until(AreAssetsOpen);
}

}  // namespace orchard::tools

/*
 * Queues a fast-forward for the next play and fills in texts on developer pages. Both
 * StartJumpToLine overloads end in Jump, which leaves the target in PlayRequest and PlayControls
 * before it loads "Main".
 */
#include "tools/script_test/developer_aids.h"

#include <algorithm>

#include "assets/audio/audio_manager.h"
#include "core/play/play_controls.h"
#include "core/play/play_request.h"
#include "engine/base/device.h"
#include "engine/base/strings.h"
#include "engine/scene/screens.h"

namespace orchard::tools {

void JumpToLine::StartJumpToLine(const Text& text) {
  // Typed as an editor counts lines, from 1; the engine counts them from 0.
  if (const auto line = ParseInt(text.text)) StartJumpToLine(*line);
}

void JumpToLine::StartJumpToLine(int line) { Start(Jump(std::max(line, 1) - 1)); }

Routine<> JumpToLine::Jump(int line) {
  co_await AudioManager::Instance().StopBGM(0);
  PlayControls::skipToPoint = true;
  PlayRequest::skipToPointLine = line;
  PlayRequest::skipToPointLineFlag = true;
  screens::Load("Main");
}

void GetIDTest::OnStart() { Owner().Get<Text>()->text = "ANDROID_ID = android_id\nandroidId = " + device::Id(); }

void EditorAutoChangeFont::OnStart() {
  for (const Object* below : Owner().Descendants()) {
    if (Text* text = below->Get<Text>()) text->font = font;
  }
}

}  // namespace orchard::tools

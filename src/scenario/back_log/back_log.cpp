/*
 * Rebuilds a scrolling list from the play history each time it is enabled. The list stays
 * transparent until the next fixed update has moved the scroll bar.
 */
#include "scenario/back_log/back_log.h"

#include "assets/audio/audio_manager.h"
#include "core/play/play_controls.h"
#include "engine/graphics/canvas.h"
#include "engine/text/text.h"
#include "scenario/back_log/entry_words.h"

namespace orchard {

void BackLog::OnEnable() {
  PlayControls::StopSkipAndAuto();
  Owner().Get<GroupAlpha>()->alpha = 0;
  root->DestroyChildren();
  for (const BackLogEntry& entry : PlayHistory::backlog) {
    Object& row = rowTemplate(*root, "Node" + std::to_string(root->ChildCount()));
    row.Find("name")->Get<Text>()->text = ShownName(entry);
    row.Find("text")->Get<Text>()->text = ShownText(entry);
    row.Find("voice")->SetActive(!entry.voice.file.empty());
    // The handler keeps its own copies of file and name, so it does not depend on the entry
    // staying in the history.
    row.Find("voice")->Get<Button>()->onClick.Connect([this, file = entry.voice.file, name = entry.name] {
      Start(AudioManager::Instance().PlayVoice(file, name, 0));
    });
  }
  scrollbarInit = true;
}

void BackLog::OnFixedUpdate() {
  // Taking the flag makes this run once per showing, and later scrolling is left alone.
  if (!std::exchange(scrollbarInit, false)) return;
  Owner().Get<GroupAlpha>()->alpha = 1;
  scrollbar->SetValue(0);
}

}  // namespace orchard

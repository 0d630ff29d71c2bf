/*
 * Shows the OK dialog and sets the input gate around it as the caller chose.
 */
#include "core/dialog/tell.h"

#include <optional>

#include "core/dialog/my_dialog.h"
#include "core/input_pause.h"
#include "engine/routine/waits.h"

namespace orchard {

Routine<> TellOK(std::string text, GateDuringOK gate) {
  std::optional<InputResume> resume;
  if (gate != GateDuringOK::Untouched) resume.emplace();
  co_await MyDialog::shared->ShowDialogOK(std::move(text));
  if (gate != GateDuringOK::OnAfter) co_return;
  co_await NextFrame();
  // `resume` is still alive, so this also decides how the gate stays after it.
  SetInputEnabled(true);
}

}  // namespace orchard

// Takes the wait notice down when its routine is cut short, as by a change of screen; it would block all input.
#pragma once

#include "core/dialog/my_dialog.h"

namespace orchard {

class NoticeGuard {
 public:
  NoticeGuard() = default;
  NoticeGuard(const NoticeGuard&) = delete;
  ~NoticeGuard() {
    if (MyDialog::shared) MyDialog::shared->Start(MyDialog::shared->HideDialogNOTIFY());
  }
};

}  // namespace orchard

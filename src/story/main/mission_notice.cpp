#include "story/main/mission_notice.h"

#include "engine/routine/waits.h"
#include "story/common/due_pop_ups.h"

namespace orchard {

Routine<> MissionNotice::Tell() {
  announcement->SetActive(false);
  co_await ShowDueTip();
  const Handle<Object> gain = OpenDueGain();
  co_await Until([&gain] { return !gain; });
  announcement->SetActive(true);
}

}  // namespace orchard

// The comments on the stress check just sent, its hearts and its memo.
#pragma once

#include "features/stress_check/check_report.h"

namespace orchard {

class StressCheckResult : public MemoWriter {
 public:
  Handle<Text> resultText;

 private:
  void OnStart() override;
  Routine<> ShowNotices(int hearts);
};

}  // namespace orchard

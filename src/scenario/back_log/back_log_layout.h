// The look of the back-log window.
#pragma once

#include "scenario/back_log/back_log_window.h"

namespace orchard {

// Built closed. `close` is what its corner button and "Cross" do.
BackLogWindow& BuildBackLog(Object& parent, std::function<void()> close);

}  // namespace orchard

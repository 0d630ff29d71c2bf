// The macros that are being expanded, one inside the other.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "scenario/script/macros.h"
#include "scenario/script/script.h"

namespace orchard {

class MacroStack {
 public:
  // The body to read, after which `Leave` is due. Absent for a name that is no macro, and where it would never end.
  std::optional<Script> Enter(std::string_view macro) {
    const std::string body = ParseMacro(macro);
    if (body.empty()) return std::nullopt;
    if (open_.size() >= kDeepest || std::ranges::count(open_, macro) > 0) {
      log::Warning("macro \"{}\" is nested too deeply", macro);
      return std::nullopt;
    }
    return Script(open_.emplace_back(macro), body);
  }
  void Leave() { open_.pop_back(); }
  bool IsEmpty() const { return open_.empty(); }

 private:
  static constexpr size_t kDeepest = 16;

  std::vector<std::string> open_;
};

}  // namespace orchard

// All that declaring a record needs. Reading and writing records is in record.h.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Lists a record's fields, in the order in which they are written. Each name is the JSON key, less a final "_".
//
//   struct Stage {
//     MaybeText stageID;
//     std::optional<int> stage;
//     ORCHARD_RECORD(stageID, stage)
//   };
#define ORCHARD_RECORD(...)                                \
  static constexpr const char* kFieldNames = #__VA_ARGS__; \
  void VisitFields(auto& visit) { visit(__VA_ARGS__); }    \
  void VisitFields(auto& visit) const { visit(__VA_ARGS__); }

namespace orchard {

// A text or a list that may be absent (missing, or null). An absent one reads as empty, so only code that cares about
// the difference has to ask.
template <typename Value>
class Maybe : public Value {
 public:
  using Value::Value;
  Maybe() : absent_(true) {}
  Maybe(Value value) : Value(std::move(value)) {}

  bool IsAbsent() const { return absent_ && this->empty(); }

 private:
  bool absent_ = false;
};

using MaybeText = Maybe<std::string>;
template <typename Item>
using MaybeList = Maybe<std::vector<Item>>;

}  // namespace orchard

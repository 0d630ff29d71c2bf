// Ties the controls of a form to the fields of a record, which must outlive it.
#pragma once

#include <limits>

#include "engine/storage/record_fields.h"
#include "engine/toolkit/drop_down.h"
#include "engine/toolkit/input_field.h"

namespace orchard::tools {

// The numbers that a field takes.
struct NumberRange {
  int least = std::numeric_limits<int>::min();
  int most = std::numeric_limits<int>::max();
};
inline constexpr NumberRange kAnyNumber{};
inline constexpr NumberRange kNoNegative{.least = 0};

class RecordForm {
 public:
  // What each control holds, as it was typed.
  using Contents = std::vector<std::string>;

  using Range = NumberRange;

  // `label` names the field to the author.
  void Bind(InputField& field, MaybeText& text, const std::string& label = {});
  // A text without a figure reads as 0.
  void Bind(InputField& field, int& number, const std::string& label = {}, Range range = kAnyNumber);
  // As above, but a field left empty stays without a number, and one without a number shows empty.
  void Bind(InputField& field, std::optional<int>& number, const std::string& label = {}, Range range = kAnyNumber);
  void Bind(DropDown& choice, int& index);

  // A number field that cannot be saved as it stands.
  struct Refusal {
    enum Why { kOutOfRange, kNotWhole, kFullWidth };
    std::string label;
    std::string typed;
    Why why;
    Range range;
  };
  // The first number field that holds a whole number outside its range, or figures that are no whole number.
  std::optional<Refusal> Refused() const;

  // From the record to the controls.
  void Show() const;
  // From the controls to the record.
  void Read() const;

  Contents Remember() const;
  void Restore(const Contents& contents) const;

 private:
  // A control or a field, seen as a text.
  struct Value {
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
  };
  struct Binding {
    Value control;
    Value field;
    // Set for the number fields.
    std::optional<std::string> numberLabel;
    Range range;
  };

  static Value ValueOf(InputField& field);
  static Value ValueOf(int& number);
  static Value ValueOf(std::optional<int>& number);

  std::vector<Binding> bindings_;
};

}  // namespace orchard::tools

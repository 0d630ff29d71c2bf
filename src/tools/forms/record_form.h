// Ties the controls of a form to the fields of a record, which must outlive it.
#pragma once

#include "engine/storage/record_fields.h"
#include "engine/toolkit/drop_down.h"
#include "engine/toolkit/input_field.h"

namespace orchard::tools {

class RecordForm {
 public:
  // What each control holds, as it was typed.
  using Contents = std::vector<std::string>;

  // `label` names the field to the author.
  void Bind(InputField& field, MaybeText& text, const std::string& label = {});
  // A text without a figure reads as 0.
  void Bind(InputField& field, int& number, const std::string& label = {});
  void Bind(DropDown& choice, int& index);

  // A number field that cannot be saved as it stands.
  struct Refusal {
    enum Why { kTooLarge, kNotWhole };
    std::string label;
    std::string typed;
    Why why;
  };
  // The first number field that holds a whole number too large for it, or figures that are no whole number.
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
  };

  static Value ValueOf(InputField& field);
  static Value ValueOf(int& number);

  std::vector<Binding> bindings_;
};

}  // namespace orchard::tools

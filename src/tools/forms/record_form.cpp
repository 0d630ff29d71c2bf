#include "tools/forms/record_form.h"

#include "engine/base/strings.h"

namespace orchard::tools {

RecordForm::Value RecordForm::ValueOf(InputField& field) {
  return {[&field] { return field.Value(); }, [&field](const std::string& text) { field.SetValue(text); }};
}

RecordForm::Value RecordForm::ValueOf(int& number) {
  return {[&number] { return std::to_string(number); },
          [&number](const std::string& text) { number = ParseInt(text).value_or(0); }};
}

void RecordForm::Bind(InputField& field, MaybeText& text) {
  const Value stored{[&text]() -> std::string { return text; }, [&text](const std::string& typed) { text = typed; }};
  bindings_.push_back({ValueOf(field), stored});
}

void RecordForm::Bind(InputField& field, int& number) { bindings_.push_back({ValueOf(field), ValueOf(number)}); }

void RecordForm::Bind(DropDown& choice, int& index) {
  const Value chosen{[&choice] { return std::to_string(choice.Index()); },
                     [&choice](const std::string& text) { choice.SetIndex(ParseInt(text).value_or(0)); }};
  bindings_.push_back({chosen, ValueOf(index)});
}

void RecordForm::Show() const {
  for (const auto& [control, field] : bindings_) control.set(field.get());
}

void RecordForm::Read() const {
  for (const auto& [control, field] : bindings_) field.set(control.get());
}

RecordForm::Contents RecordForm::Remember() const {
  Contents contents;
  for (const Binding& binding : bindings_) contents.push_back(binding.control.get());
  return contents;
}

void RecordForm::Restore(const Contents& contents) const {
  for (size_t i = 0; i < contents.size(); ++i) bindings_.at(i).control.set(contents[i]);
}

}  // namespace orchard::tools
